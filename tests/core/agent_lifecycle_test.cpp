// Activation and deactivation, the update order, fades and the collision switches.
#include <gtest/gtest.h>

#include "core/core_messages.h"
#include "core/i_agent_activation_handler.h"
#include "core_fakes.h"
#include "platform/physics/box_collider.h"

namespace sk::test {
namespace {

// Stands in for an enemy component: writes sensor keys of its own when the actor is activated.
class EnemyStandIn final : public Component, public IAgentActivationHandler {
 public:
  // Looks up the Agent on its own node, so the node must carry both components. The health is read
  // during the call, so it records whether the agent's reset had already happened when the handler
  // ran.
  void OnAgentActivate(SceneNode* spawn) override {
    Agent* a = Node().GetComponent<Agent>();
    a->WorldState->SetWSProperty(E_PropKey::E_ALERTED, true);
    a->WorldState->SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, true);
    activatedAt = spawn;
    healthSeen = a->BlackBoard.Health;
  }
  void OnAgentDeactivate() override { ++deactivations; }
  SceneNode* activatedAt = nullptr;
  float healthSeen = -1;
  int deactivations = 0;
};

class LifecycleTest : public CoreTest {
 protected:
  void SendActivate(Agent& a, SceneNode& spawn) { a.Node().SendMessage(CoreMessages::Get().Activate, MessageArg(spawn.Handle())); }
};

TEST_F(LifecycleTest, CreationWritesTheInitialWorldState) {
  Agent* a = MakeActor("a");
  FakeWorldState& ws = WS(*a);
  EXPECT_EQ(ws.SetCount(), 19);  // every key but the reserved one
  EXPECT_FALSE(ws.IsWSPropertySet(E_PropKey::BossIsNear));
  EXPECT_TRUE(ws.GetBool(E_PropKey::E_IDLING));
  EXPECT_TRUE(ws.GetBool(E_PropKey::E_AT_TARGET_POS));
  EXPECT_EQ(ws.GetOrder(E_PropKey::E_ORDER), AgentOrder::E_OrderType::E_NONE);
  EXPECT_TRUE(ws.IsWSPropertySet(E_PropKey::E_LOOKING_AT_TARGET));
  EXPECT_EQ(a->BlackBoard.Owner, a);
  EXPECT_FALSE(a->BlackBoard.DontUpdate);
  EXPECT_EQ(a->BlackBoard.Health, 100);
  EXPECT_EQ(a->CollisionCenter, Vec3(0, 1, 0));
}

// The enemy component's writes must win whatever the order of the components on the node.
TEST_F(LifecycleTest, EnemyComponentActivatesAfterTheAgentWhateverTheComponentOrder) {
  for (bool enemyFirst : {true, false}) {
    SCOPED_TRACE(enemyFirst ? "enemy component first" : "agent first");
    SceneNode* node = engine->CreateNode("enemy");
    // The node is held inactive until both components exist, so neither wakes up before the other
    // has been added.
    node->SetActive(false);
    EnemyStandIn* enemy = enemyFirst ? node->AddComponent<EnemyStandIn>() : nullptr;
    Agent* a = node->AddComponent<Agent>();
    if (!enemyFirst) enemy = node->AddComponent<EnemyStandIn>();
    node->SetActive(true);
    // Lowered from 100 so that the 100 the handler sees can only come from the agent's reset
    // during activation.
    a->BlackBoard.Health = 3;
    SceneNode* spawn = engine->CreateNode("spawn");

    SendActivate(*a, *spawn);

    EXPECT_EQ(enemy->activatedAt, spawn);
    EXPECT_EQ(enemy->healthSeen, 100);  // the agent had already reset
    EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_ALERTED));
    EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_LOOKING_AT_TARGET));
    node->SendMessage(CoreMessages::Get().Deactivate);
    EXPECT_EQ(enemy->deactivations, 1);
  }
}

TEST_F(LifecycleTest, ActivatePlacesTheActorOnTheGroundBelowTheSpawn) {
  SceneNode* ground = engine->CreateNode("ground");
  ground->SetLayer(10);
  ground->SetPosition({0, -3, 0});
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};  // top at -2.5
  SceneNode* wall = engine->CreateNode("not ground");
  wall->SetPosition({0, -1, 0});
  // Its top is at -1 + 0.1 = -0.9, between the spawn and the ground. Were the layer not tested,
  // the actor would end up there and not at -2.5.
  wall->AddComponent<BoxCollider>()->size = {1, 0.2f, 1};  // layer 0: the ray ignores it
  Agent* a = MakeActor("a");
  SceneNode* spawn = engine->CreateNode("spawn");
  spawn->SetPositionAndRotation({0, 0, 0}, Quat::Euler(0, 90, 0));
  Frames(1);

  SendActivate(*a, *spawn);
  EXPECT_NEAR(a->Position().y, -2.5f, 1e-3f);
  EXPECT_LT(Angle(a->Node().Rotation(), spawn->Rotation()), 0.1f);

  // The ground's top is now 3 + 2.5 = 5.5 under the spawn, against 2.5 in the first case. When no
  // ground is found, the actor takes the spawn's position unchanged.
  spawn->SetPosition({0, 3, 0});  // ground 5.5 below spawn + 1: out of reach
  SendActivate(*a, *spawn);
  EXPECT_EQ(a->Position(), Vec3(0, 3, 0));

  spawn->SetPosition({50, 0, 0});  // over a hole
  SendActivate(*a, *spawn);
  EXPECT_EQ(a->Position(), Vec3(50, 0, 0));
}

TEST_F(LifecycleTest, DeactivateResetsMemoryThenGoalsThenBlackBoardAndStopsRoutines) {
  Agent* a = MakeActor("a");
  // Without this material a dead body is not returned, as WithoutTransparentMaterialTheBodyStays
  // checks, and the empty list at the end would prove nothing about stopping the routine.
  a->TransparentMaterial = "Materials/Fade";
  a->BlackBoard.Health = 0;
  Mem(*a).AddFact(E_EventTypes::Hit, 1);
  a->StartRoutine(a->Fadeout(0.1f));
  planner.calls.clear();

  a->Node().SendMessage(CoreMessages::Get().Deactivate);
  EXPECT_TRUE(Mem(*a).facts.empty());
  EXPECT_EQ(planner.calls, std::vector<std::string>{"goals.Reset"});
  EXPECT_EQ(a->BlackBoard.Health, 100);
  // One second at 60 frames per second, well past the 0.1 given to Fadeout.
  Frames(60);
  EXPECT_TRUE(mission.returned.empty());  // the fade-out was stopped
}

// The update methods are called by hand, so each recorded call belongs to one known method. The
// enemy plans in FixedUpdate and only looks for a critical goal in LateUpdate; the hero leaves its
// goals alone in FixedUpdate and plans in LateUpdate.
TEST_F(LifecycleTest, EnemyUpdatesOnThePhysicsStepAndHeroAfterTheFrame) {
  Agent* e = MakeActor("enemy");
  Agent* h = MakeActor("hero", true);
  Frames(1);  // Start
  planner.calls.clear();
  Mem(*e).updates = Mem(*h).updates = 0;

  e->FixedUpdate();
  EXPECT_EQ(planner.calls, (std::vector<std::string>{"goals.UpdateCurrentGoal", "goals.ManageGoals"}));
  EXPECT_EQ(Mem(*e).updates, 1);
  EXPECT_TRUE(WS(*e).GetBool(E_PropKey::E_IDLING));
  // The planner object is no GOAPGoal, so nothing may dereference this pointer. It is enough that
  // it is not null: with a current goal the agent clears E_IDLING on its next update.
  static_cast<FakeGOAPManager&>(*e->m_GoalManager).current = reinterpret_cast<GOAPGoal*>(&planner);  // any goal
  e->FixedUpdate();
  EXPECT_FALSE(WS(*e).GetBool(E_PropKey::E_IDLING));

  planner.calls.clear();
  e->LateUpdate();
  EXPECT_EQ(planner.calls, std::vector<std::string>{"goals.FindCriticalGoal"});

  planner.calls.clear();
  h->FixedUpdate();
  EXPECT_TRUE(planner.calls.empty());
  h->LateUpdate();
  EXPECT_EQ(planner.calls, (std::vector<std::string>{"goals.UpdateCurrentGoal", "goals.ManageGoals"}));
  EXPECT_EQ(Mem(*h).updates, 1);

  planner.calls.clear();
  h->BlackBoard.DontUpdate = true;
  h->LateUpdate();
  EXPECT_TRUE(planner.calls.empty());
}

// A quarter second is 15 frames at 60 per second. The samples after 10 and 20 frames lie on either
// side of it, so the first must find the fade unfinished and the second must find it complete.
TEST_F(LifecycleTest, FadeInLastsAQuarterSecondAndRestoresTheDiffuseMaterial) {
  SceneNode* node = engine->CreateNode("a");
  node->SetActive(false);
  SceneNode* body = engine->CreateNode("body", node);
  FakeRenderer* renderer = body->AddComponent<FakeRenderer>();
  Agent* a = node->AddComponent<Agent>();
  a->TransparentMaterial = "Materials/Fade";
  a->DiffuseMaterial = "Materials/Skin";
  node->SetActive(true);
  Frames(1);
  ASSERT_EQ(a->Renderer, renderer);
  SceneNode* spawn = engine->CreateNode("spawn");

  // No frame runs between the message and the next check, so the zero alpha must be set while the
  // message is handled, not by a later step of the fade.
  SendActivate(*a, *spawn);
  EXPECT_EQ(renderer->alphas.back(), 0);  // invisible at once
  Frames(10);
  EXPECT_LT(renderer->alphas.back(), 1);
  EXPECT_EQ(renderer->materials.back(), "Materials/Fade");
  Frames(10);
  EXPECT_EQ(renderer->alphas.back(), 1);
  EXPECT_EQ(renderer->materials.back(), "Materials/Skin");
}

// The two times bracket the return. A melee death must still be in the world at 2.9 s, about 174
// frames, and be returned by 3.5 s; a death by arrow is returned between 14.9 and 15.5 s.
TEST_F(LifecycleTest, FadeOutReturnsTheDeadToThePoolAfterItsDelay) {
  struct Case {
    const char* name;
    bool ranged;
    float notYet, done;
  } cases[] = {{"melee", false, 2.9f, 3.5f}, {"arrow", true, 14.9f, 15.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mission.returned.clear();
    Agent* a = MakeActor(c.name);
    a->TransparentMaterial = "Materials/Fade";
    Agent* killer = MakeActor("killer");
    TestAttackData data;
    if (c.ranged)
      a->ReceiveRangeDamage(killer, 1000, {});
    else
      a->ReceiveDamage(killer, E_WeaponType::Katana, 1000, &data);
    Frames(static_cast<int>(c.notYet * 60));
    EXPECT_TRUE(mission.returned.empty());
    Frames(static_cast<int>((c.done - c.notYet) * 60));
    EXPECT_EQ(mission.returned, std::vector<SceneNode*>{&a->Node()});
    // The sprite fake is not cleared between cases, so its count adds up: 1 after the melee case,
    // 2 after the arrow case.
    EXPECT_EQ(sprites.shadowsReleased, c.ranged ? 2 : 1);
  }
}

TEST_F(LifecycleTest, WithoutTransparentMaterialTheBodyStays) {
  Agent* a = MakeActor("a");
  Agent* killer = MakeActor("killer");
  TestAttackData data;
  a->ReceiveDamage(killer, E_WeaponType::Katana, 1000, &data);
  // 300 frames are 5 seconds, past the 3.5 by which a melee death with the material has been
  // returned.
  Frames(300);
  EXPECT_TRUE(mission.returned.empty());
}

TEST_F(LifecycleTest, CollisionSwitches) {
  Agent* a = MakeActor("a");
  auto* controller = a->Node().GetComponent<CharacterController>();
  ASSERT_EQ(a->CharacterController, controller);
  a->DisableCollisions();
  EXPECT_FALSE(controller->detectCollisions);
  // Disabling does two things: it switches the detection off and moves the centre far below the
  // actor. Enabling must undo both.
  EXPECT_NEAR(controller->center.y, -20, 1e-4f);
  a->EnableCollisions();
  EXPECT_TRUE(controller->detectCollisions);
  EXPECT_EQ(controller->center, Vec3(0, 1, 0));
}

TEST_F(LifecycleTest, PlayAnimIgnoresNull) {
  Agent* a = MakeActor("a");
  a->PlayAnim(nullptr);
  EXPECT_FALSE(WS(*a).GetBool(E_PropKey::E_PLAY_ANIM));
  a->PlayAnim("spawnJump");
  EXPECT_EQ(a->BlackBoard.DesiredAnimation, "spawnJump");
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_PLAY_ANIM));
}

TEST_F(LifecycleTest, SpawnBloodByDelayedCall) {
  Agent* a = MakeActor("a");
  a->Invoke(CoreMessages::Get().SpawnBlood, 0.1f);
  // The call is due after 0.1 s, which is 6 frames, so 10 frames leave room for it to run.
  Frames(10);
  ASSERT_EQ(sprites.slatters.size(), 1u);
  EXPECT_EQ(sprites.slatters[0], std::make_pair(1.0f, 3.0f));
}

TEST_F(LifecycleTest, WithoutAPlannerTheAgentStillWorks) {
  // Has to come before MakeActor, because the agent gets its world state while it is created.
  // Without a planner WorldState stays null, and both the updates and the damage must cope with
  // that.
  IPlannerFactory::SetInstance(nullptr);
  Agent* a = MakeActor("a");
  EXPECT_EQ(a->WorldState, nullptr);
  a->FixedUpdate();
  a->LateUpdate();
  TestAttackData data;
  a->ReceiveDamage(nullptr, E_WeaponType::None, 10, &data);
  EXPECT_EQ(a->BlackBoard.Health, 90);
  EXPECT_EQ(a->CurrentGOAPGoal(), nullptr);
}

}  // namespace
}  // namespace sk::test
