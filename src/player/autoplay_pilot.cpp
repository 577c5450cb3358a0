#include "player/autoplay_pilot.h"

#include <algorithm>

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/scene_node.h"
#include "player/component_player.h"
#include "player/player.h"
#include "world/game.h"
#include "world/game_zone.h"
#include "world/load_next_level.h"
#include "world/mission.h"

#include <cstring>

namespace sk {

namespace {
constexpr float kStrikeDistance = 2.6f;  // closer than this, stop and strike; the planner closes the rest
constexpr float kRollHealth = 0.5f;    // share of health under which a blow makes the pilot roll
constexpr float kRollGap = 1.5f;
constexpr float kStuckWindow = 1.5f;   // seconds of walking without getting 0.5 m further
constexpr float kThreatReach = 1.0f;   // metres beyond an enemy's weapon range at which its stroke is a threat

// Perfect presses faster than the strokes (so chains buffer) and rolls out of nearly every stroke.
const AutoplayPilot::Skill kSkills[] = {
    {0.2f, 0.8f, 0.0f, 1.0f, true},     // Perfect
    {0.2f, 0.55f, 0.05f, 0.8f, true},   // Average
    {0.45f, 0.1f, 0.3f, 0.0f, false},   // Poor
};
}  // namespace

const AutoplayPilot::Skill& AutoplayPilot::SkillOf(E_Skill skill) {
  const int i = static_cast<int>(skill);
  return kSkills[i >= 0 && i < 3 ? i : 0];
}

bool AutoplayPilot::ParseSkill(const char* text, E_Skill& out) {
  static const char* const names[] = {"perfect", "average", "poor"};
  for (int i = 0; i < 3; ++i)
    if (text && std::strcmp(text, names[i]) == 0) {
      out = static_cast<E_Skill>(i);
      return true;
    }
  return false;
}

AutoplayPilot::AutoplayPilot(E_Skill skill, uint64_t seed)
    : skill_(&SkillOf(skill)), random_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

float AutoplayPilot::Draw() {
  // splitmix64: the pilot's own draws leave the game's sequence as it would be without it.
  uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

const void* AutoplayPilot::IncomingStroke(const Agent& enemy, const Agent& hero) const {
  if (Distance(enemy.Position(), hero.Position()) > enemy.BlackBoard.WeaponRange + kThreatReach) return nullptr;
  for (const AgentAction* a : enemy.BlackBoard.m_ActiveActions) {
    const bool stroke = a->Type == AgentAction::E_Type::E_ATTACK || a->Type == AgentAction::E_Type::E_ATTACK_WHIRL ||
                        a->Type == AgentAction::E_Type::E_ATTACK_ROLL;
    if (!stroke || !a->IsActive()) continue;
    if (a->Type == AgentAction::E_Type::E_ATTACK && static_cast<const AgentActionAttack*>(a)->AttackPhaseDone) continue;
    return a;
  }
  return nullptr;
}

void AutoplayPilot::Press(Input& in, E_VirtualButton button) {
  in.SetVirtualButton(button, true);
  pressed_[static_cast<int>(button)] = true;
  ++presses_;
}

void AutoplayPilot::Steer(Input& in, const ComponentPlayer& player, Vec3 world) {
  world.y = 0;
  // The hero turns the stick by the camera's yaw; turn the wanted direction back.
  const Vec3 stick = Quat::Euler(0, -player.CameraYaw(), 0) * world.Normalized();
  in.SetVirtualAxis(E_VirtualAxis::Horizontal, stick.x);
  in.SetVirtualAxis(E_VirtualAxis::Vertical, stick.z);
}

const Agent* AutoplayPilot::NearestEnemy(const ComponentPlayer& player) const {
  Mission* mission = Mission::Instance();
  GameZoneBaze* zone = mission ? mission->CurrentGameZone : nullptr;
  if (!zone || !player.Agent()) return nullptr;
  const Vec3 from = player.Agent()->Position();
  const Agent* best = nullptr;
  float bestSqr = 0;
  for (const Handle<Agent>& h : zone->Enemies()) {
    const Agent* e = h.Get();
    if (!e || !e->IsAlive()) continue;
    const float d = (e->Position() - from).SqrMagnitude();
    if (!best || d < bestSqr) {
      best = e;
      bestSqr = d;
    }
  }
  return best;
}

void AutoplayPilot::BeforeFrame(Engine& engine, int64_t frame) { BeforeFrame(frame, engine.System<Input>()); }

void AutoplayPilot::BeforeFrame(int64_t, Input& in) {
  // Last frame's presses end now, so the next press is a fresh edge.
  for (int i = 0; i < kVirtualButtonCount; ++i)
    if (pressed_[i]) {
      in.SetVirtualButton(static_cast<E_VirtualButton>(i), false);
      pressed_[i] = false;
    }
  presses_ = 0;
  in.SetVirtualAxis(E_VirtualAxis::Horizontal, 0);
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 0);

  const float now = Time::TimeSinceStart();
  ComponentPlayer* player = Player::Instance();
  Agent* hero = player ? player->Agent() : nullptr;
  if (!hero || !hero->IsAlive()) {
    // Score screens and comics wait for "Continue".
    if (!hero && now >= nextContinue_) {
      Press(in, E_VirtualButton::Continue);
      nextContinue_ = now + 2;
    }
    lastHealth_ = -1;
    return;
  }

  const BlackBoard& bb = hero->BlackBoard;
  const bool hurt = lastHealth_ >= 0 && bb.Health < lastHealth_;
  lastHealth_ = bb.Health;
  const Agent* enemy = NearestEnemy(*player);

  // Half-second windows of standing still, as a distracted player does.
  if (now >= nextHesitationCheck_) {
    nextHesitationCheck_ = now + 0.5f;
    if (Draw() < skill_->hesitation) hesitateUntil_ = now + 0.5f;
  }
  if (enemy && now < hesitateUntil_) return;
  // A stroke coming: judged once, rolled out of by the skill's share.
  const void* stroke = enemy ? IncomingStroke(*enemy, *hero) : nullptr;
  if (!stroke) {
    lastStroke_ = nullptr;  // pooled actions come back: a later stroke may have the same address
  } else if (stroke != lastStroke_) {
    lastStroke_ = stroke;
    if (Draw() < skill_->dodgeChance && now >= nextRoll_ && enemy) {
      const Vec3 away = hero->Position() - enemy->Position();
      // Sideways, out of the arc but still in reach, so the answer can follow the enemy's stroke.
      Steer(in, *player, Cross(Vec3::Up(), away) * (Draw() < 0.5f ? 1.0f : -1.0f) + away * 0.3f);
      Press(in, E_VirtualButton::Dodge);
      nextRoll_ = now + 0.6f;
      return;
    }
  }
  if (skill_->backsOffHurt && hurt && bb.Health < kRollHealth * bb.RealMaxHealth() && now >= nextRoll_) {
    if (enemy) Steer(in, *player, hero->Position() - enemy->Position());
    Press(in, E_VirtualButton::Dodge);
    nextRoll_ = now + kRollGap;
    return;
  }
  if (player->InUseMode() && !enemy) {
    if (now >= nextUse_) {
      Press(in, E_VirtualButton::Use);
      nextUse_ = now + 0.5f;
    }
    return;
  }
  if (enemy) {
    Fight(in, *player, *enemy, now);
    return;
  }
  Travel(in, *player, now);
}

void AutoplayPilot::Fight(Input& in, ComponentPlayer& player, const Agent& enemy, float now) {
  const Vec3 to = enemy.Position() - player.Agent()->Position();
  if (to.Magnitude() > kStrikeDistance) {
    Steer(in, player, to);
    return;
  }
  if (now < nextStrike_ || !(player.CouldAddnewOrder() || player.CouldBufferNewOrder())) return;
  // Walk through the combos the sword allows, one chain each, in table order.
  const Game* game = Game::Instance();
  const int sword = game ? game->EffectiveSwordLevel() : 1;
  int owned = 0;
  for (const ComponentPlayer::Combo& c : player.PlayerComboAttacks)
    if (static_cast<int>(c.SwordLevel) <= sword) ++owned;
  if (owned == 0) owned = 1;
  const size_t step = player.ComboProgress.size() % ComponentPlayer::kMaxComboLength;
  if (step == 0 && !player.ComboProgress.empty()) ++chain_;
  // A guard is broken by the O chain (its strokes break blocks): a skilled pilot starts one
  // against an enemy that blocks, instead of striking into the guard.
  if (step == 0 && enemy.IsBlocking() && Draw() < skill_->guardBreakChance) chain_ = 1;
  const ComponentPlayer::Combo& combo = player.PlayerComboAttacks[static_cast<size_t>(chain_ % owned)];
  const E_AttackType type = combo.ComboSteps[step].AttackType;
  Press(in, type == E_AttackType::O ? E_VirtualButton::AttackO : E_VirtualButton::AttackX);
  nextStrike_ = now + skill_->strikeGap;
}

bool AutoplayPilot::Travel(Input& in, ComponentPlayer& player, float now) {
  Mission* mission = Mission::Instance();
  if (!mission || !mission->CurrentGameZone) return false;  // the mission has not started yet
  const int index = mission->GameZoneIndex();
  const SceneNode* goal = nullptr;
  if (index >= 0 && static_cast<size_t>(index) + 1 < mission->GameZones.size()) {
    if (GameZoneBaze* next = mission->GameZones[static_cast<size_t>(index) + 1].Get()) goal = next->NodePtr();
  } else if (auto* zone = dynamic_cast<GameZone*>(mission->CurrentGameZone)) {
    if (const Component* exit = zone->LoadNextLevel.Get()) goal = exit->NodePtr();
  }
  if (!goal) return false;
  const Vec3 here = player.Agent()->Position();
  Vec3 to = goal->Position() - here;
  to.y = 0;
  const float distance = to.Magnitude();
  if (distance < 0.3f) return false;
  if ((goal->Position() - travelGoal_).Magnitude() > 1 || distance < bestDistance_ - 1) {
    travelGoal_ = goal->Position();
    bestDistance_ = distance;
    escapes_ = 0;
  }
  // A wall in the way: walk sideways for a moment, then try again; stuck again, the other way
  // and further, so a corner does not hold it.
  if (now >= stuckCheck_) {
    if ((here - stuckFrom_).Magnitude() < 0.5f) {
      ++escapes_;
      sidestepUntil_ = now + static_cast<float>(std::min(escapes_, 4));
    }
    stuckFrom_ = here;
    stuckCheck_ = now + kStuckWindow;
  }
  if (now < sidestepUntil_) to = Cross(escapes_ % 2 == 1 ? Vec3::Up() : -Vec3::Up(), to);
  Steer(in, player, to);
  return true;
}

}  // namespace sk
