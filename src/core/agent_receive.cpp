// The receive operations: how blows, pushes, arrows and hazards change an actor.
#include <algorithm>

#include "core/agent.h"
#include "core/i_camera_behaviour.h"
#include "core/i_combat_effects_manager.h"
#include "core/i_full_screen_ads.h"
#include "core/i_game.h"
#include "core/i_mission.h"
#include "core/i_player.h"
#include "core/i_sound_data_manager.h"
#include "core/i_sprite_effects_manager.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {

namespace {

constexpr float kBigBloodDamage = 15;
constexpr int kDeathsPerInterstitial = 3;
constexpr float kMeleeFadeDelay = 3;
constexpr float kFarFadeDelay = 15;  // arrows and the environment

// Without a game object this is false, and damage stays unscaled.
bool IsEasy() {
  IGame* game = IGame::Instance();
  return game && game->GameDifficulty() == E_GameDifficulty::Easy;
}
bool IsPlayerAgent(const Agent* a) { return a && a->IsPlayer(); }
// Effects of a blow face against the attacker's facing.
Vec3 AgainstAttacker(const Agent* attacker) { return attacker ? -attacker->Forward() : Vec3{}; }
void AddStatistic(IGame::E_Statistic s) {
  if (IGame* game = IGame::Instance()) game->AddToStatistic(s, 1);
}
ICombatEffectsManager* Effects() { return ICombatEffectsManager::Instance(); }

}  // namespace

void Agent::AddHitFact() {
  if (Memory) Memory->AddFact(E_EventTypes::Hit, 1);
}

// Only the hero's blows lengthen the streak. Callers run this before RewardKill, so the killing
// blow already counts in the reward factor.
void Agent::AddPlayerHit(Agent* attacker) {
  if (!IsPlayerAgent(attacker)) return;
  if (IGame* game = IGame::Instance()) game->SetHits(game->Hits() + 1);
}

// Score and coins for the hero; the factor grows with the hit streak.
void Agent::RewardKill(Agent* attacker, float scoreBase) {
  if (!IsPlayerAgent(attacker)) return;
  IGame* game = IGame::Instance();
  if (game) game->SetScore(game->Score() + Experience);
  const int hits = game ? game->Hits() : 0;
  // With 5 hits in the streak and a base of 1.5 the factor is 5 * 0.1 + 1.5 = 2.0.
  if (IPlayer* player = IPlayer::Instance()) player->AddExperience(Experience, hits * 0.1f + scoreBase);
}

void Agent::CountPlayerDeath() {
  if (!IsPlayer()) return;
  // Deaths one and two stop here; the third goes on to the ad and restarts the count, even when no
  // ad service exists.
  if (++gebermeSayisi < kDeathsPerInterstitial) return;
  if (IFullScreenAds* ads = IFullScreenAds::Instance()) ads->reklamiGosterButton();
  gebermeSayisi = 0;
}

void Agent::StartFadeout(float delay) { StartRoutine(Fadeout(delay)); }

// An unguarded melee blow. The blackboard gets the attacker, weapon and push before any event is
// set, so that whoever answers the event finds the data of this blow. Actors already dead are left
// alone, which keeps one death from being rewarded twice.
void Agent::ApplyDamage(Agent* attacker, E_WeaponType byWeapon, float damage, float hitMomentum) {
  if (!IsAlive()) return;
  if (IsPlayerAgent(attacker)) {
    AddPlayerHit(attacker);
    // Easy helps the hero both ways: a blow of 10 counts as 12 when he deals it and as 8 when he
    // takes it.
    if (IsEasy()) damage *= 1.2f;
  }
  if (IsPlayer() && IsEasy()) damage *= 0.8f;

  sk::BlackBoard& bb = BlackBoard;
  bb.Attacker = attacker;
  bb.AttackerWeapon = byWeapon;
  bb.Impuls = attacker ? attacker->Forward() * hitMomentum : Vec3{};

  // A blow to an actor lying on the ground kills whatever its damage, with a higher reward base
  // than a normal kill. It returns early, so no hit fact is added and no ordinary blood effect
  // plays.
  if (IsKnockedDown()) {
    bb.Health = 0;
    bb.DamageType = E_DamageType::InKnockdown;
    SetEvent(E_EventTypes::Died);
    if (ICombatEffectsManager* fx = Effects()) fx->PlayCriticalEffect(Position(), AgainstAttacker(attacker));
    StartFadeout(kMeleeFadeDelay);
    if (ISoundDataManager* sounds = ISoundDataManager::Instance()) SoundPlay(sounds->FatalitySound());
    RewardKill(attacker, 1.5f);
    return;
  }

  // The floor at 0 keeps overkill from leaving negative health; exactly 0 already takes the death
  // branch below.
  bb.Health = std::max(0.0f, bb.Health - damage);
  bb.DamageType = E_DamageType::Front;
  AddHitFact();
  if (bb.Health > 0) {
    SetEvent(E_EventTypes::Hit);
    if (ISpriteEffectsManager* sprites = ISpriteEffectsManager::Instance()) sprites->CreateBlood(Node());
  } else {
    SetEvent(E_EventTypes::Died);
    StartFadeout(kMeleeFadeDelay);
    CountPlayerDeath();
    RewardKill(attacker, 1.0f);
  }
  if (ICombatEffectsManager* fx = Effects()) {
    // Compares the damage after the difficulty scaling: a blow of 13 by the hero on Easy becomes
    // 15.6 and gets the big effect.
    if (damage >= kBigBloodDamage)
      fx->PlayBloodBigEffect(Position(), AgainstAttacker(attacker));
    else
      fx->PlayBloodEffect(Position(), AgainstAttacker(attacker));
  }
}

// The actor was guarding. Three outcomes are tried in order: the blow came past the guard, it
// broke the guard, or it was caught. Only the first costs health, and DamageType tells the later
// reaction which kind it was.
void Agent::ApplyBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage, bool breakBlock) {
  sk::BlackBoard& bb = BlackBoard;
  bb.Attacker = attacker;
  bb.AttackerWeapon = byWeapon;
  SetEvent(E_EventTypes::HitBlocked);

  const Vec3 attackerForward = attacker ? attacker->Forward() : Vec3{};
  // Two actors face to face give about -1, so the guard covers only blows at or below -0.1. A
  // missing attacker gives 0 and therefore counts as past the guard. A blow of 10 leaves health 5
  // at 1, and health 0.5 at 0.5.
  if (Dot(attackerForward, Forward()) > -0.1f) {
    // From the side or from behind, past the guard: it hurts but never kills, and never lifts
    // an actor that is already below 1 back up to it.
    bb.Health = std::max(std::min(1.0f, bb.Health), bb.Health - damage);
    bb.DamageType = E_DamageType::BreakBlock;
    if (ICombatEffectsManager* fx = Effects()) fx->PlayBloodEffect(Position(), AgainstAttacker(attacker));
    if (ISpriteEffectsManager* sprites = ISpriteEffectsManager::Instance()) sprites->CreateBlood(Node());
    return;
  }
  if (breakBlock) {
    bb.DamageType = E_DamageType::BreakBlock;
    if (IsPlayerAgent(attacker)) AddStatistic(IGame::E_Statistic::NumberOfBreakBlocks);
    if (ICombatEffectsManager* fx = Effects()) fx->PlayBlockBreakEffect(Position(), AgainstAttacker(attacker));
    return;
  }
  bb.DamageType = E_DamageType::Front;
  if (IsPlayerAgent(attacker)) AddStatistic(IGame::E_Statistic::NumberOfBlockedHits);
  if (ICombatEffectsManager* fx = Effects()) fx->PlayBlockHitEffect(ChestPosition(), AgainstAttacker(attacker));
}

// Costs no health and sets no event: the actor gains berserk and rage by its own block modifiers,
// and the hero's statistic counts a blocked hit.
void Agent::ReceiveHitCompletelyBlocked(Agent* attacker) {
  if (ICombatEffectsManager* fx = Effects()) fx->PlayBlockHitEffect(ChestPosition(), AgainstAttacker(attacker));
  // Unclamped on purpose: the next combat-setting update clamps them.
  BlackBoard.Berserk += BlackBoard.BerserkBlockModificator;
  BlackBoard.Rage += BlackBoard.RageBlockModificator;
  if (IsPlayerAgent(attacker)) AddStatistic(IGame::E_Statistic::NumberOfBlockedHits);
}

E_DeadBodyType Agent::ChooseDeadBody(const Agent* attacker, E_CriticalHitType type) const {
  if (type == E_CriticalHitType::Horizontal) {
    const int r = Random::Range(0, 100);
    // Of the rolled numbers, 0 to 32 give Legs, 33 to 65 Beheaded and the rest HalfBody, about a
    // third each.
    if (r <= 32) return E_DeadBodyType::Legs;
    if (r <= 65) return E_DeadBodyType::Beheaded;
    return E_DeadBodyType::HalfBody;
  }
  // Near 0 the attacker looks across the victim's facing, a blow from the side; near 1 or -1 it
  // comes from behind or from the front. A missing attacker gives 0 and so SliceLeftRight.
  const float d = Dot(Forward(), attacker ? attacker->Forward() : Vec3{});
  return d > -0.5f && d < 0.5f ? E_DeadBodyType::SliceLeftRight : E_DeadBodyType::SliceFrontBack;
}

// Kills outright, with no Died event and no fade: the mission is asked for a dead body and the
// actor is returned at once.
void Agent::ReceiveCriticalHit(Agent* attacker, E_CriticalHitType type, bool /*effectOnly*/) {
  if (IsPlayerAgent(attacker)) {
    AddPlayerHit(attacker);
    RewardKill(attacker, 1.5f);
    AddStatistic(IGame::E_Statistic::NumberOfCriticals);
  }
  BlackBoard.SetStop(true);
  BlackBoard.Health = 0;
  const E_DeadBodyType body = ChooseDeadBody(attacker, type);
  IMission* mission = IMission::Instance();
  // The dead body is requested from this actor and the effect reads its position, so both come
  // before ReturnHuman gives the actor back.
  if (mission) mission->GetDeadBody(*this, body);
  if (ICombatEffectsManager* fx = Effects()) fx->PlayCriticalEffect(Position(), AgainstAttacker(attacker));
  if (mission) mission->ReturnHuman(Node());
}

void Agent::ReceiveKnockDown(Agent* attacker, Vec3 impuls) {
  // Refused pushes leave before the hit streak and the statistics are touched, so only knockdowns
  // that take effect are counted.
  if (!IsAlive() || !BlackBoard.KnockDown) return;
  if (IsPlayerAgent(attacker)) {
    AddPlayerHit(attacker);
    AddStatistic(IGame::E_Statistic::NumberOfKnockdowns);
  }
  BlackBoard.Attacker = attacker;
  BlackBoard.Impuls = impuls;
  SetEvent(E_EventTypes::Knockdown);
  if (ICombatEffectsManager* fx = Effects()) fx->PlayKnockdownEffect(Position(), AgainstAttacker(attacker));
}

// A push without damage: health is untouched, yet the actor reacts as to a hit from the front,
// with no weapon named.
void Agent::ReceiveImpuls(Agent* attacker, Vec3 impuls) {
  BlackBoard.Attacker = attacker;
  BlackBoard.AttackerWeapon = E_WeaponType::None;
  BlackBoard.Impuls = impuls;
  BlackBoard.DamageType = E_DamageType::Front;
  AddHitFact();
  SetEvent(E_EventTypes::Hit);
}

void Agent::ReceiveRangeDamage(Agent* attacker, float damage, Vec3 impuls) {
  sk::BlackBoard& bb = BlackBoard;
  bb.DamageType = E_DamageType::Front;
  bb.Attacker = attacker;
  bb.AttackerWeapon = E_WeaponType::Bow;
  bb.Impuls = impuls;
  // Applies whoever is struck, not just the hero: on Easy an arrow of 10 takes 8.
  if (IsEasy()) damage *= 0.8f;
  bb.Health = std::max(0.0f, bb.Health - damage);
  AddHitFact();
  AnswerFarHarm(impuls);
}

void Agent::ReceiveEnviromentDamage(float damage, Vec3 impuls) {
  sk::BlackBoard& bb = BlackBoard;
  bb.DamageType = E_DamageType::Enviroment;
  // No one is to blame for a hazard, so the attacker of an earlier blow must not linger here.
  bb.Attacker.Reset();
  bb.AttackerWeapon = E_WeaponType::None;
  bb.Impuls = impuls;
  // Easy halves hazards for every actor: 10 takes 5.
  bb.Health = std::max(0.0f, bb.Health - (IsEasy() ? damage * 0.5f : damage));
  AddHitFact();
  if (IsPlayer())
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) camera->PlayCameraAnim("shakeCombo3", false, false);
  AnswerFarHarm(impuls);
}

// Shared ending for arrows and hazards. Callers must have lowered Health first, since its value
// alone decides between a hit and a death. The blood follows the push, as there may be no attacker
// to take a direction from.
void Agent::AnswerFarHarm(Vec3 impuls) {
  if (BlackBoard.Health > 0) {
    SetEvent(E_EventTypes::Hit);
    if (ISpriteEffectsManager* sprites = ISpriteEffectsManager::Instance()) sprites->CreateBlood(Node());
  } else {
    SetEvent(E_EventTypes::Died);
    StartFadeout(kFarFadeDelay);
  }
  if (ICombatEffectsManager* fx = Effects()) fx->PlayBloodEffect(Position(), impuls);
}

}  // namespace sk
