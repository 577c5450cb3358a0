// A swordsman taken from the test level's pool near the hero sees it, plans, draws its sword,
// closes in, circles and strikes, through its own eyes, goals, planner actions and animation
// states; an enemy the camera does not see notices nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/enemies/component_enemy.h"
#include "ai/enemies/sensor_eyes.h"
#include "ai/goap_goal.h"
#include "ai/planner_trace.h"
#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_weapon_show.h"
#include "core/i_action_handler.h"
#include "core/i_world_state.h"
#include "level_fixture.h"
#include "support/planner_trace_lines.h"
#include "world/game_zone_baze.h"

namespace sk {
namespace {

using T = AgentAction::E_Type;

// What the swordsman's body was asked to do, copied at the moment it was asked.
struct Asked {
  T type;
  float distance;  // to the hero, then
  E_MoveType move = E_MoveType::None;
  bool show = false;
  E_AttackType attack = E_AttackType::None;
  bool hasTarget = false, hit = true, phaseDone = true;
  Vec3 dir;
};

class Recorder final : public IActionHandler {
 public:
  void HandleAction(AgentAction* a) override {
    Asked r{a->Type, Distance(self->Position(), hero->Position())};
    if (a->Type == T::E_COMBAT_MOVE) r.move = static_cast<AgentActioCombatMove*>(a)->MoveType;
    if (a->Type == T::E_WEAPON_SHOW) r.show = static_cast<AgentActionWeaponShow*>(a)->Show;
    if (a->Type == T::E_ATTACK) {
      auto* at = static_cast<AgentActionAttack*>(a);
      r.attack = at->AttackType;
      r.hasTarget = at->Target.IsValid();
      r.hit = at->Hit;
      r.phaseDone = at->AttackPhaseDone;
      r.dir = at->AttackDir;
    }
    asked.push_back(r);
  }
  int First(T type, int from = 0) const {
    for (int i = from; i < static_cast<int>(asked.size()); ++i)
      if (asked[static_cast<size_t>(i)].type == type) return i;
    return -1;
  }
  Agent* self = nullptr;
  Agent* hero = nullptr;
  std::vector<Asked> asked;
};

class EnemyFightTest : public test::TestLevel {
 protected:
  ~EnemyFightTest() override { PlannerTrace::SetSink(nullptr); }
  Agent* Hero() { return mission->PlayerAgent(); }
  Agent* Spawn(E_EnemyType type, Vec3 at, float yaw) {
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
    SceneNode* e = mission->GetHuman(type, spawn);
    if (!e) return nullptr;
    Agent* a = e->GetComponent<Agent>();
    mission->CurrentGameZone->AddEnemy(a);
    return a;
  }
  template <class F>
  bool RunUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  static bool Is(Agent& a, E_PropKey k) { return a.WorldState->GetBool(k); }
};

TEST_F(EnemyFightTest, PooledSwordsmanSeesTheHeroDrawsClosesInCirclesAndStrikes) {
  Load();
  Agent* hero = Hero();
  ASSERT_NE(hero, nullptr);
  test::PlannerTraceLines trace;
  PlannerTrace::SetSink(&trace);
  // Five metres ahead of the hero, facing it, in front of the camera.
  Agent* sword = Spawn(E_EnemyType::SwordsMan, hero->Position() + Vec3{0, 0, 5}, 180);
  ASSERT_NE(sword, nullptr);
  Agent* mate = Spawn(E_EnemyType::SwordsMan, hero->Position() + Vec3{2, 0, 5}, 180);
  ASSERT_NE(mate, nullptr);
  ASSERT_NE(sword->Node().GetComponent<ComponentEnemySwordsman>(), nullptr);
  EXPECT_FALSE(Is(*sword, E_PropKey::E_WEAPON_IN_HANDS));
  EXPECT_FALSE(Is(*sword, E_PropKey::E_ALERTED));
  Recorder rec;
  rec.self = sword;
  rec.hero = hero;
  sword->BlackBoard.ActionHandlerAdd(&rec);

  ASSERT_TRUE(RunUntil([&] { return Is(*sword, E_PropKey::E_ALERTED); }, 60)) << "the camera sees it: it notices";
  EXPECT_TRUE(sword->IsVisible());
  EXPECT_EQ(sword->BlackBoard.DesiredTarget.Get(), hero);
  EXPECT_EQ(sword->Node().GetComponent<SensorEyes>()->MyEnemy.Get(), hero);
  EXPECT_TRUE(Is(*sword, E_PropKey::E_ATTACK_TARGET));

  ASSERT_TRUE(RunUntil([&] { return rec.First(T::E_ATTACK) >= 0; }, 60 * 20)) << "it never struck";
  ASSERT_FALSE(rec.asked.empty());
  // The alert goal's plan draws the sword first.
  EXPECT_TRUE(trace.Has("plan goal=E_ALERT cost=1 actions=weaponShow"));
  EXPECT_EQ(rec.asked[0].type, T::E_WEAPON_SHOW);
  EXPECT_TRUE(rec.asked[0].show);
  EXPECT_EQ(sword->BlackBoard.WeaponState, E_WeaponState::Ready);
  EXPECT_TRUE(Is(*sword, E_PropKey::E_WEAPON_IN_HANDS));
  // Before the blow: a side-step away from its comrade and the way in to the hero.
  const int attack = rec.First(T::E_ATTACK);
  bool circled = false, closedIn = false;
  for (int i = 0; i < attack; ++i) {
    const Asked& a = rec.asked[static_cast<size_t>(i)];
    if (a.type == T::E_COMBAT_MOVE && (a.move == E_MoveType::StrafeRight || a.move == E_MoveType::StrafeLeft))
      circled = true;
    if (a.type == T::E_GOTO || (a.type == T::E_COMBAT_MOVE && a.move == E_MoveType::Forward)) closedIn = true;
  }
  EXPECT_TRUE(circled);
  EXPECT_TRUE(closedIn);
  EXPECT_TRUE(trace.Has("E_COMBAT_MOVE_RIGHT") || trace.Has("E_COMBAT_MOVE_LEFT"));
  EXPECT_TRUE(trace.Has("plan goal=E_KILL_TARGET"));
  EXPECT_TRUE(trace.Has("attackMeleeOnce"));
  // The strike itself: a light attack aimed along the way to the hero, in reach, fresh.
  const Asked& blow = rec.asked[static_cast<size_t>(attack)];
  EXPECT_EQ(blow.attack, E_AttackType::X);
  EXPECT_FALSE(blow.hasTarget);
  EXPECT_FALSE(blow.hit);
  EXPECT_FALSE(blow.phaseDone);
  EXPECT_LT(blow.distance, sword->BlackBoard.WeaponRange + 0.5f);
  const Vec3 toHero = hero->Position() - sword->Position();
  EXPECT_GT(Dot(blow.dir.Normalized(), Vec3{toHero.x, 0, toHero.z}.Normalized()), 0.9f);

  // And it lands through the zone's hit resolution.
  const float full = hero->BlackBoard.Health;
  EXPECT_TRUE(RunUntil([&] { return hero->BlackBoard.Health < full; }, 60 * 3));
  sword->BlackBoard.ActionHandlerRemove(&rec);
}

TEST_F(EnemyFightTest, AnEnemyOffTheCameraNeverNoticesTheHeroHoweverClose) {
  Load();
  Agent* hero = Hero();
  ASSERT_NE(hero, nullptr);
  // Below the bottom edge of the view, a few metres behind the hero, facing it.
  Agent* sword = Spawn(E_EnemyType::SwordsMan, hero->Position() + Vec3{0, 0, -4.5f}, 0);
  ASSERT_NE(sword, nullptr);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    ASSERT_FALSE(sword->IsVisible()) << "frame " << i;
    ASSERT_FALSE(Is(*sword, E_PropKey::E_ALERTED)) << "frame " << i;
  }
  EXPECT_FALSE(sword->BlackBoard.DesiredTarget.IsValid());
  EXPECT_LT(Distance(sword->Position(), hero->Position()), 6);
  // Seen by the camera again, it notices at once.
  sword->Node().SetPosition(hero->Position() + Vec3{0, 0, 3});
  sword->Node().SetRotation(Quat::Euler(0, 180, 0));
  EXPECT_TRUE(RunUntil([&] { return Is(*sword, E_PropKey::E_ALERTED); }, 10));
}

}  // namespace
}  // namespace sk
