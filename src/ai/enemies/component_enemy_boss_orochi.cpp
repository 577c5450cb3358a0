/*
 * Supplies the boss's planner lists and times its footsteps. OnAgentActivate clears the step
 * clock, and LateUpdate sounds a step once that clock has passed and the boss is walking or
 * running.
 */
#include "ai/enemies/component_enemy_boss_orochi.h"

#include "core/agent.h"
#include "platform/game_time.h"
#include "platform/random.h"

namespace sk {

namespace {
constexpr E_GOAPAction kActions[] = {
    E_GOAPAction::gotoMeleeRange, E_GOAPAction::combatMoveForward, E_GOAPAction::lookatTarget,
    E_GOAPAction::attackBoss,     E_GOAPAction::attackMeleeOnce,   E_GOAPAction::playAnim,
    E_GOAPAction::injuryOrochi,   E_GOAPAction::death,
};
constexpr E_GOAPGoals kGoals[] = {
    E_GOAPGoals::E_COMBAT_MOVE_FORWARD,
    E_GOAPGoals::E_LOOK_AT_TARGET,
    E_GOAPGoals::E_KILL_TARGET,
    E_GOAPGoals::E_REACT_TO_DAMAGE,
};
}  // namespace

std::span<const E_GOAPAction> ComponentEnemyBossOrochi::Actions() const { return kActions; }
std::span<const E_GOAPGoals> ComponentEnemyBossOrochi::Goals() const { return kGoals; }

void ComponentEnemyBossOrochi::OnAgentActivate(SceneNode* spawn) {
  // The base call writes the spawn state; only the step clock is added here.
  ComponentEnemy::OnAgentActivate(spawn);
  StepTime = 0;
}

void ComponentEnemyBossOrochi::LateUpdate() {
  if (!Owner) return;
  const float now = Time::TimeSinceLevelLoad();
  if (StepTime >= now) return;
  const E_MotionType motion = Owner->BlackBoard.MotionType;
  // Returns without moving StepTime, so a boss that sets off after a pause can step at once.
  if (motion != E_MotionType::Run && motion != E_MotionType::Walk) return;
  Owner->SoundPlayStep();
  // The new time counts from now, not from the old StepTime, so a long frame gives one step and no
  // burst of late ones.
  StepTime = now + (motion == E_MotionType::Run ? Random::Range(0.25f, 0.28f) : Random::Range(0.4f, 0.43f));
}

}  // namespace sk
