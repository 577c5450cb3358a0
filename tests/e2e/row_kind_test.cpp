// A new enemy kind is three rows: its state machine, its clip table and its component's lists.
// The "ronin" below exists only here. It wears the swordsman's body and clips (the template minus
// the swordsman's own clip table, machine and component), spawns the way a pooled enemy does,
// sees the hero, draws, closes in and strikes, and the pilot fights it to the ground.
#include <gtest/gtest.h>

#include <memory>

#include "ai/enemies/component_enemy.h"
#include "anim/anim_component.h"
#include "anim/anim_fsm_enemies.h"
#include "anim/anim_set_enemy.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/i_action_handler.h"
#include "core/i_world_state.h"
#include "level_fixture.h"
#include "platform/resources.h"
#include "player/autoplay_pilot.h"
#include "world/game_zone_baze.h"

namespace sk {
namespace {

using K = E_AnimStateKind;
using A = AgentAction::E_Type;

// Its machine: no guard, the knockdown last.
const AnimMachineRow kRoninMachine = {
    "AnimFSMEnemyRonin",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::Injury, K::Death, K::Knockdown},
    10,
    {{{A::E_GOTO, 1},
      {A::E_COMBAT_MOVE, 2},
      {A::Rotate, 3},
      {A::E_ATTACK, 4},
      {A::E_WEAPON_SHOW, 0},
      {A::E_PLAY_ANIM, 5},
      {A::E_PLAY_IDLE_ANIM, 5},
      {A::E_INJURY, 6},
      {A::E_DEATH, 7},
      {A::E_KNOCKDOWN, 8}}}};

// Its clips: the swordsman's row with no guard, two staggers and one heavier stroke.
const EnemyClipRow kRoninClips = [] {
  EnemyClipRow r = kSwordsManClips;
  r.blockTurnLeft = r.blockTurnRight = {};
  r.guardPhases = false;
  r.guardClip = "idle";
  r.injuries = {"injuryFront01", "injuryFront03"};
  r.records = {Lunge("attackA", 0.7f, 0.3f, 0.68f, 12.0f, 20.0f, 1.0f)};
  r.firstAttack = {};
  return r;
}();

// Its planner lists: it walks straight in and strikes once; it never side-steps.
constexpr E_GOAPAction kRoninActions[] = {
    E_GOAPAction::gotoMeleeRange, E_GOAPAction::combatMoveForward, E_GOAPAction::combatMoveBackward,
    E_GOAPAction::combatRunForward, E_GOAPAction::lookatTarget,    E_GOAPAction::weaponShow,
    E_GOAPAction::weaponHide,     E_GOAPAction::attackMeleeOnce,   E_GOAPAction::injury,
    E_GOAPAction::knockdown,      E_GOAPAction::death,
};
constexpr E_GOAPGoals kRoninGoals[] = {
    E_GOAPGoals::E_COMBAT_MOVE_FORWARD, E_GOAPGoals::E_LOOK_AT_TARGET, E_GOAPGoals::E_KILL_TARGET,
    E_GOAPGoals::E_ALERT,               E_GOAPGoals::E_CALM,           E_GOAPGoals::E_REACT_TO_DAMAGE,
};
const EnemyKindRow kRoninKind = {.actions = kRoninActions, .goals = kRoninGoals};

class Seen final : public IActionHandler {
 public:
  void HandleAction(AgentAction* a) override {
    if (a->Type == A::E_WEAPON_SHOW) ++shows;
    if (a->Type == A::E_ATTACK) ++attacks;
    if (a->Type == A::E_INJURY) ++injuries;
  }
  int shows = 0, attacks = 0, injuries = 0;
};

class RowKindTest : public test::TestLevel {
 protected:
  // The ronin, built and spawned the way a pool builds and hands out a copy.
  Agent* SpawnRonin(Vec3 at, float yaw) {
    const DataValue* tpl = Resources::Current().LoadTemplate("Enemies/EnemySwordsMan");
    if (!tpl) return nullptr;
    DataValue desc = *tpl;
    for (auto& [key, value] : desc.Members()) {
      if (key != "components") continue;
      std::vector<DataValue>& list = value.Items();
      std::erase_if(list, [](const DataValue& c) {
        const DataValue* type = c.Find("type");
        return type && (type->AsString() == "AnimSetEnemySwordsMan" || type->AsString() == "AnimComponent" ||
                        type->AsString() == "ComponentEnemySwordsman");
      });
    }
    SceneNode* node = Resources::Current().Instantiate(desc, "ronin", {}, {});
    if (!node) return nullptr;
    node->SetActive(false);
    node->AddComponent<AnimSetEnemy>(kRoninClips);
    node->AddComponent<AnimComponent>()->Machine = &kRoninMachine;
    node->AddComponent<ComponentEnemy>(kRoninKind);
    node->SetActive(true);
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
    node->SendMessage(Intern("Activate"), MessageArg(spawn->Handle()));
    Agent* ronin = node->GetComponent<Agent>();
    ronin->PrepareForStart();
    mission->CurrentGameZone->AddEnemy(ronin);
    return ronin;
  }
};

TEST_F(RowKindTest, AKindMadeOfRowsSpawnsAndFights) {
  Load();
  Agent* hero = mission->PlayerAgent();
  ASSERT_NE(hero, nullptr);
  Agent* ronin = SpawnRonin(hero->Position() + Vec3{0, 0, 5}, 180);
  ASSERT_NE(ronin, nullptr);
  AnimComponent* anim = ronin->Node().GetComponent<AnimComponent>();
  ASSERT_NE(anim->FSM, nullptr);
  EXPECT_STREQ(anim->FSM->Name(), "AnimFSMEnemyRonin");
  EXPECT_EQ(ronin->Node().GetComponent<ComponentEnemy>()->Actions().size(), std::size(kRoninActions));
  Seen seen;
  ronin->BlackBoard.ActionHandlerAdd(&seen);

  // It notices, draws and strikes; the blow lands through the zone's hit resolution.
  const float full = hero->BlackBoard.Health;
  for (int f = 0; f < 60 * 20 && hero->BlackBoard.Health >= full; ++f) Frames(1);
  EXPECT_TRUE(ronin->WorldState->GetBool(E_PropKey::E_ALERTED));
  EXPECT_GT(seen.shows, 0);
  EXPECT_GT(seen.attacks, 0);
  EXPECT_LT(hero->BlackBoard.Health, full) << "it never hurt the hero";

  // The pilot fights back until the ronin falls.
  AutoplayPilot pilot(AutoplayPilot::E_Skill::Perfect, 1);
  for (int64_t f = 0; f < 60 * 60 && ronin->IsAlive(); ++f) {
    hero->BlackBoard.Health = hero->BlackBoard.RealMaxHealth();
    pilot.BeforeFrame(*engine, f);
    Frames(1);
  }
  EXPECT_GT(seen.injuries, 0);
  EXPECT_FALSE(ronin->IsAlive()) << "the pilot never brought it down";
  EXPECT_FALSE(log.Contains("missing on the model")) << "a clip of its row is not on the rig";
  EXPECT_FALSE(log.Contains("unkown type of FSM"));
  ronin->BlackBoard.ActionHandlerRemove(&seen);
}

}  // namespace
}  // namespace sk
