/*
 * Holds the player's combo table and answers the player's clip queries. BuildAttacks loads one rig
 * of trail nodes and turns each table row into an attack record, and SetupClips uses the same rows
 * to set layers and speeds, so a stroke is described in one place. Combo code can read the rows
 * through AttackTable, while GetFirstAttackAnim serves the finishing blow alone. The rig lives in
 * the scene, outside the records, and OnDestroy removes it.
 */
#include "anim/anim_set_player.h"

#include "platform/clips/clip_player.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr E_CriticalHitType V = E_CriticalHitType::Vertical;
constexpr E_CriticalHitType H = E_CriticalHitType::Horizontal;
constexpr E_CriticalHitType N = E_CriticalHitType::None;
constexpr bool o = false, K = true, B = true, I = true, S = true;

// clip, trail, speed, move distance, hit, move start, move end, attack end, damage, angle,
// momentum, critical, critical factor, area knockdown, break block, impulse, slow motion.
const std::array<AnimSetPlayer::AttackRow, AnimSetPlayer::kAttackCount> kAttacks = {{
    {"attackX", "trail_X", 0.9f, 0.6f, 0.23f, 0.05f, 0.366f, 0.366f, 3, 15, 0.6f, V, 0.2f, o, o, o, o},
    {"attackXX", "trail_XX", 0.8f, 0.6f, 0.22f, 0.15f, 0.35f, 0.4f, 5, 15, 0.6f, V, 0.25f, o, o, o, o},
    {"attackXXX", "trail_XXX", 0.8f, 0.7f, 0.25f, 0.2f, 0.3f, 0.366f, 10, 45, 0.75f, H, 0.3f, o, o, o, o},
    {"attackXXXX", "trail_XXXX", 0.8f, 0.8f, 0.28f, 0.22f, 0.35f, 0.366f, 12, 90, 0.8f, H, 0.5f, o, o, I, o},
    {"attackXXXXX", "trail_XXXXX", 0.8f, 0.8f, 0.3f, 0.15f, 0.35f, 0.366f, 16, 45, 1.5f, V, 0.6f, o, o, I, S},
    {"attackO", "trail_O", 1.2f, 0.7f, 0.38f, 0.3f, 0.4f, 0.45f, 6, 45, 0.8f, H, 0.1f, o, B, o, o},
    {"attackOO", "trail_OO", 1.5f, 0.7f, 0.34f, 0.1f, 0.35f, 0.4f, 10, 45, 0.8f, V, 0.15f, o, B, o, o},
    {"attackOOO", "trail_OOO", 1.1f, 1.0f, 0.5f, 0.36f, 0.55f, 0.6f, 15, 15, 1.0f, N, 0.0f, o, B, o, o},
    {"attackOOOX", "trail_OOOX", 1.0f, 1.0f, 0.45f, 0.15f, 0.45f, 0.533f, 20, 45, 0.5f, V, 0.8f, o, B, o, o},
    {"attackOOOXX", "trail_OOOXX", 1.4f, 1.0f, 0.51f, 0.15f, 0.6f, 0.7f, 25, 20, 1.8f, V, 1.0f, o, B, I, S},
    {"attackXO", "trail_XO", 1.0f, 0.85f, 0.45f, 0.1f, 0.8f, 0.833f, 15, 25, 0.8f, N, 0.0f, o, o, o, o},
    {"attackXOO", "trail_XOO", 1.2f, 0.8f, 0.45f, 0.2f, 0.5f, 0.55f, 20, 15, 0.8f, N, 0.0f, o, o, o, o},
    {"attackXOOX", "trail_XOOX", 1.2f, 0.7f, 0.4f, 0.3f, 0.7f, 0.8f, 20, 180, 1.0f, V, 0.8f, o, o, I, o},
    {"attackXOOXX", "trail_XOOXX", 1.2f, 1.5f, 0.35f, 0.1f, 0.3f, 0.48f, 25, 20, 1.5f, V, 1.0f, o, o, I, S},
    {"attackXXO", "trail_XXO", 1.0f, 0.7f, 0.3f, 0.15f, 0.4f, 0.6f, 15, 90, 1.0f, N, 0.0f, K, o, I, S},
    {"attackXXOX", "trail_XXOX", 1.2f, 1.0f, 0.41f, 0.11f, 0.55f, 0.6f, 20, 15, 0.7f, V, 1.0f, o, o, I, o},
    {"attackXXOXX", "trail_XXOXX", 1.3f, 1.0f, 0.5f, 0.1f, 0.4f, 0.6f, 20, 180, 1.2f, N, 0.0f, K, o, I, S},
    {"attackOOX", "trail_OOX", 1.0f, 0.8f, 0.45f, 0.25f, 0.5f, 0.66f, 15, 25, 0.7f, V, 1.2f, o, o, I, S},
    {"attackOOXO", "trail_OOXX", 1.0f, 0.7f, 0.6f, 0.2f, 0.6f, 0.7f, 20, 45, 0.7f, V, 1.4f, o, o, o, o},
    {"attackOOXOO", "trail_OOXXX", 1.3f, 1.0f, 0.45f, 0.05f, 0.65f, 1.03f, 25, 30, 1.5f, V, 1.6f, o, o, I, S},
    {"attackOX", "trail_OX", 1.1f, 0.7f, 0.25f, 0.15f, 0.44f, 0.45f, 20, 25, 0.8f, V, 0.4f, o, o, I, S},
    {"attackOXO", "trail_OXO", 1.2f, 1.0f, 0.35f, 0.25f, 0.4f, 0.55f, 20, 90, 1.0f, H, 0.5f, o, o, I, o},
    {"attackOXOX", "trail_OXOO", 1.0f, 1.0f, 0.35f, 0.15f, 0.3f, 0.5f, 20, 180, 1.2f, H, 0.7f, o, o, I, o},
    {"attackOXOXO", "trail_OXOOO", 1.0f, 1.0f, 0.35f, 0.15f, 0.5f, 1.1f, 25, 180, 1.8f, H, 0.9f, o, o, I, S},
}};
}  // namespace

// Lends the constant table without a copy. Row i describes the same stroke as AttackData[i], so
// reordering rows moves the records with them.
const std::array<AnimSetPlayer::AttackRow, AnimSetPlayer::kAttackCount>& AnimSetPlayer::AttackTable() {
  return kAttacks;
}

AnimSetPlayer::AnimSetPlayer() = default;
AnimSetPlayer::~AnimSetPlayer() = default;

// Clearing the handle alone would leave the rig in the scene, so it is destroyed first. With no
// rig or no current engine that step is skipped, and the handle is cleared either way.
void AnimSetPlayer::OnDestroy() {
  if (SceneNode* rig = Trails.Get())
    if (Engine* e = Engine::Current()) e->Destroy(rig);
  Trails.Reset();
}

// Trails are optional. If there is no engine or the rig can't be loaded, rig stays null, one
// message is logged, and the records are still built with null trails.
void AnimSetPlayer::BuildAttacks() {
  SceneNode* rig = nullptr;
  if (Engine* e = Engine::Current()) rig = e->Res().Instantiate(kTrailRig);
  if (rig) {
    rig->SetActive(true);
    Trails = rig->Handle();
  } else {
    Log("%s: the trail rig \"%s\" could not be loaded; attacks play without trails", Node().Name().c_str(), kTrailRig);
  }

  // The finishing blow stands outside the table and has no trail. It moves from 0.2 to 0.6, hits
  // after the move at 0.65, and ends at 1.0. Slow motion is the only flag set.
  AttackKnockdown = std::make_unique<AnimAttackData>("attackKnockdown", nullptr, 1.5f, 0.65f, 0.2f, 0.6f, 1.0f, 20.0f,
                                                     0.0f, 0.0f, E_CriticalHitType::None, 0.0f, false, false, false,
                                                     true);
  for (int i = 0; i < kAttackCount; ++i) {
    const AttackRow& r = kAttacks[static_cast<size_t>(i)];
    // Trail names come from their own column because they can't be derived from the clip:
    // attackOOXO uses trail_OOXX, and attackOXOX uses trail_OXOO.
    SceneNode* trail = rig ? rig->Find(r.trail) : nullptr;
    // Checking rig as well keeps a failed load to its single message instead of one more for each
    // row.
    if (rig && !trail) Log("%s: trail \"%s\" of \"%s\" is missing", kTrailRig, r.trail, r.clip);
    // The row lists the hit before the move times and the constructor takes them in the same
    // order. For attackX that is a move from 0.05 to 0.366 with the hit at 0.23. The row's speed
    // is left out here because SetupClips applies it to the clip.
    AttackData[static_cast<size_t>(i)] = std::make_unique<AnimAttackData>(
        r.clip, trail, r.moveDistance, r.hitTime, r.moveStart, r.moveEnd, r.attackEnd, r.damage, r.angle, r.momentum,
        r.critical, r.criticalFactor, r.knockdown, r.breakBlock, r.impuls, r.sloMotion);
  }
}

void AnimSetPlayer::SetupClips(ClipPlayer& player) {
  player.SetWrapMode(E_WrapMode::Once);
  SetLayer(player,
           {"idle", "idleSword", "run", "runSword", "walk", "walkSword", "showSword", "hideSword", "showSwordRun",
            "hidSwordRun", "useLever"},
           0);
  SetLayer(player, {"injuryFrontSword", "injuryBackSword", "evadeSword", "attackKnockdown"}, 1);
  // Strokes share layer 1 with the injury, evade and finishing clips. Layer and speed come from
  // the row, so a new row needs no edit here.
  for (const AttackRow& r : kAttacks) {
    SetLayer(player, {r.clip}, 1);
    SetSpeed(player, r.clip, r.speed);
  }
  SetLayer(player, {"deathBack", "deathFront"}, 2);
  SetSpeed(player, "injuryFrontSword", 0.9f);
  SetSpeed(player, "injuryBackSword", 0.9f);
}

// Any posture other than NotInHands counts as drawn, so a state between sheathed and drawn would
// already use the sword clips. GetMoveAnim applies the same test.
std::string_view AnimSetPlayer::GetIdleAnim(E_WeaponType, E_WeaponState posture) {
  return posture != E_WeaponState::NotInHands ? "idleSword" : "idle";
}
std::string_view AnimSetPlayer::GetIdleActionAnim(E_WeaponType, E_WeaponState) { return "idle"; }
// Direction is ignored, so the player has no sideways or backward clips, and any motion but Walk
// is a run.
std::string_view AnimSetPlayer::GetMoveAnim(E_MotionType motion, E_MoveType, E_WeaponType, E_WeaponState posture) {
  bool drawn = posture != E_WeaponState::NotInHands;
  if (motion == E_MotionType::Walk) return drawn ? "walkSword" : "walk";
  return drawn ? "runSword" : "run";
}
std::string_view AnimSetPlayer::GetRotateAnim(E_MotionType, E_RotationType) { return {}; }
std::string_view AnimSetPlayer::GetRollAnim(E_WeaponType, E_WeaponState) { return "evadeSword"; }
std::string_view AnimSetPlayer::GetBlockAnim(E_BlockState, E_WeaponType) { return {}; }
std::string_view AnimSetPlayer::GetKnockdowAnim(E_KnockdownState, E_WeaponType) { return {}; }
std::string_view AnimSetPlayer::GetShowWeaponAnim(E_WeaponType) { return "showSwordRun"; }
std::string_view AnimSetPlayer::GetHideWeaponAnim(E_WeaponType) { return "hidSwordRun"; }
// The interaction type is ignored. An object without its own case gets idle, so the caller always
// has a name to play.
std::string_view AnimSetPlayer::GetUseAnim(E_InteractionObjects object, E_InteractionType) {
  switch (object) {
    case E_InteractionObjects::UseLever: return "useLever";
    case E_InteractionObjects::UseExperience: return "attackJump";
    default: return "idle";
  }
}
// Player strokes come with their record from the combo table; only the finishing blow is looked up.
AnimAttackData* AnimSetPlayer::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  return type == E_AttackType::Fatality ? AttackKnockdown.get() : nullptr;
}
AnimAttackData* AnimSetPlayer::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
// Only Back selects the rear clip; every other damage type counts as a hit from the front.
// GetDeathAnim splits the same way.
std::string_view AnimSetPlayer::GetInjuryAnim(E_WeaponType, E_DamageType damage) {
  return damage == E_DamageType::Back ? "injuryBackSword" : "injuryFrontSword";
}
std::string_view AnimSetPlayer::GetDeathAnim(E_WeaponType, E_DamageType damage) {
  return damage == E_DamageType::Back ? "deathBack" : "deathFront";
}

}  // namespace sk
