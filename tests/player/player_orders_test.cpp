// Presses and the stick become orders on the hero's blackboard: what each press writes, the
// one-slot buffer during an attack, the gates of dodge and use, the stop path and the end of a
// chain; and which enemy a press strikes at.
#include <gtest/gtest.h>

#include <vector>

#include "core/agent_action_attack.h"
#include "core/agent_action_factory.h"
#include "core/agent_order_factory.h"
#include "player_fixture.h"

namespace sk::test {
namespace {

using O = AgentOrder::E_OrderType;

class OrdersTest : public PlayerTest {
 protected:
  // An attack the animation layer is playing, told to the hero's handlers like a real one.
  AgentActionAttack* RunningAttack() {
    auto* a = static_cast<AgentActionAttack*>(AgentActionFactory::Create(AgentActionFactory::E_Type::E_ATTACK));
    // While the attack phase is still running, a press goes into the buffer instead of becoming an
    // order. The buffer test sets this flag to true later to let the buffered order through.
    a->AttackPhaseDone = false;
    // Adding the action to the blackboard is what tells the hero's handlers about it. After this
    // call CurrentAttackAction points at the attack and the hero counts as alerted.
    hero->BlackBoard.ActionAdd(a);
    return a;
  }
  Lever* MakeLever(Vec3 pos) {
    SceneNode* n = engine->CreateNode("Lever");
    n->SetPosition(pos);
    Lever* l = n->AddComponent<Lever>();
    zone->levers.push_back(l);
    return l;
  }
};

// Both enemies stand 2 m away, one in front and one behind, so distance cannot decide between them
// and the hero's facing has to.
TEST_F(OrdersTest, LightPressOrdersTheComboStrokeAtTheBestTarget) {
  MakeHero();
  Agent* ahead = MakeEnemy("ahead", {0, 0, 2});
  MakeEnemy("behind", {0, 0, -2});
  Press(E_VirtualButton::AttackX);
  EXPECT_EQ(Order(), O::E_ATTACK);
  const BlackBoard& bb = hero->BlackBoard;
  EXPECT_EQ(bb.DesiredAttackType, E_AttackType::X);
  EXPECT_EQ(bb.DesiredAttackPhase, Attack(0));
  EXPECT_EQ(bb.DesiredTarget.Get(), ahead);
  EXPECT_EQ(bb.DesiredDirection, hero->Forward());  // no stick: the hero's facing
  EXPECT_EQ(player->ComboProgress, (std::vector<E_AttackType>{E_AttackType::X}));
}

TEST_F(OrdersTest, APressDuringTheAttackPhaseIsBufferedOnceAndChainsAfterIt) {
  MakeHero();
  AgentActionAttack* attack = RunningAttack();
  EXPECT_EQ(player->CurrentAttackAction, attack);
  EXPECT_TRUE(hero->WorldState->GetBool(E_PropKey::E_ALERTED));
  // Counted before the press, so the order that press takes from the pool is not included. Getting
  // the same number at the end proves that the buffered order was handed back.
  const int handedOut = AgentOrderFactory::InActionCount();

  Press(E_VirtualButton::AttackX);
  EXPECT_EQ(player->BufferedOrders.size(), 1u);
  // The press is held in the buffer only; nothing reaches the world state while the stroke cannot
  // be chained yet.
  EXPECT_EQ(Order(), O::E_NONE);
  Press(E_VirtualButton::AttackO);  // the slot is full: ignored, the chain does not grow
  EXPECT_EQ(player->BufferedOrders.size(), 1u);
  EXPECT_EQ(player->ComboProgress.size(), 1u);

  attack->AttackPhaseDone = true;  // the stroke can be chained now
  Frames(1);
  EXPECT_TRUE(player->BufferedOrders.empty());
  EXPECT_EQ(Order(), O::E_ATTACK);
  EXPECT_EQ(hero->BlackBoard.DesiredAttackPhase, Attack(0));
  EXPECT_EQ(AgentOrderFactory::InActionCount(), handedOut);  // the order went back to its pool
}

// A finished stroke clears the chain unless an attack is already ordered or buffered. The chain
// starts with one X from ProcessCombo. With nothing queued it drops to 0, with a pending order it
// stays at 1, and the buffered press adds a second step, which gives 2.
TEST_F(OrdersTest, ChainEndsOnlyWhenNothingFollowsTheStroke) {
  struct Case {
    const char* name;
    O pendingOrder;
    bool buffered;
    size_t chainAfter;
  };
  for (const Case& c : std::vector<Case>{{"nothing queued", O::E_NONE, false, 0},
                                         {"attack order pending", O::E_ATTACK, false, 1},
                                         {"press buffered", O::E_NONE, true, 2}}) {
    SCOPED_TRACE(c.name);
    MakeHero();
    player->ProcessCombo(E_AttackType::X);
    AgentActionAttack* attack = RunningAttack();
    if (c.buffered) player->CreateOrderAttack(E_AttackType::X);
    SetOrder(c.pendingOrder);
    attack->SetSuccess();
    // LateUpdate is called by hand, so no whole frame with its input handling runs between the end
    // of the stroke and the checks.
    player->LateUpdate();
    EXPECT_EQ(player->CurrentAttackAction, nullptr);
    EXPECT_EQ(player->ComboProgress.size(), c.chainAfter);
    // The buffered case still holds an order at this point. It is dropped while its hero still
    // exists, before the node is destroyed for the next case.
    player->ClearBufferedOrder();
    engine->Destroy(&player->Node());
    Frames(1);
  }
}

TEST_F(OrdersTest, StickWalksAwayFromTheCamera) {
  SceneNode* camera = engine->CreateNode("Main Camera");
  // A yaw of 90 degrees turns the camera's forward to +x, so pushing the stick up must walk along
  // +x. The pitch of 10 degrees must not leak in: an unflattened forward would give x = cos 10 =
  // 0.985, far outside the tolerance of 1e-4.
  camera->SetRotation(Quat::Euler(10, 90, 0));
  MakeHero();
  Input& in = engine->System<Input>();
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 0.3f);  // a slight push walks at the same pace
  Frames(1);
  EXPECT_EQ(Order(), O::E_GOTO);
  const Vec3 d = hero->BlackBoard.DesiredDirection;
  EXPECT_NEAR(d.x, 1, 1e-4f);
  EXPECT_NEAR(d.z, 0, 1e-4f);
  EXPECT_FLOAT_EQ(hero->BlackBoard.MoveSpeedModifier, 0.6f);
  // A virtual axis keeps its value until it is set again, so letting go of the stick has to be
  // written as a zero.
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 0);
  Frames(1);
  EXPECT_EQ(player->InputDirection, Vec3{});
}

TEST_F(OrdersTest, DodgeRollsAlongTheFacingAndClearsTheChain) {
  MakeHero();
  player->ProcessCombo(E_AttackType::X);
  Press(E_VirtualButton::Dodge);
  EXPECT_EQ(Order(), O::E_DODGE);
  EXPECT_EQ(hero->BlackBoard.DesiredDirection, hero->Forward());
  EXPECT_TRUE(player->ComboProgress.empty());
  // The HUD is told about the emptied chain as well, not just the component's own list.
  EXPECT_TRUE(hud.progress.back().empty());
  // While a use order stands, the gate refuses the roll.
  SetOrder(O::E_USE);
  // Puts one step back into the chain, so that a refused dodge which still cleared it would be
  // noticed.
  player->ProcessCombo(E_AttackType::X);
  Press(E_VirtualButton::Dodge);
  EXPECT_EQ(Order(), O::E_USE);
  EXPECT_EQ(player->ComboProgress.size(), 1u);
}

TEST_F(OrdersTest, UseOrdersTheNearestLeverInReachOnly) {
  MakeHero();
  // At 1.5 m the lever is in reach, and at 2.5 m further down it is not. The use mode test finds
  // one at 1.9 m, so the limit lies between 1.9 and 2.5 m.
  Lever* lever = MakeLever({0, 0, 1.5f});
  player->ProcessCombo(E_AttackType::X);
  Press(E_VirtualButton::Use);
  EXPECT_EQ(Order(), O::E_USE);
  EXPECT_EQ(hero->BlackBoard.InteractionObject.Get(), lever);
  EXPECT_EQ(hero->BlackBoard.Interaction, E_InteractionType::On);
  EXPECT_EQ(hero->BlackBoard.DesiredPosition, lever->Position());
  EXPECT_EQ(player->ComboProgress.size(), 1u);  // a use keeps the chain

  // A lever that is no longer usable, or out of reach, gives nothing.
  SetOrder(O::E_NONE);
  lever->InteractionObjectUsable = false;
  Press(E_VirtualButton::Use);
  EXPECT_EQ(Order(), O::E_NONE);
  // The lever is made usable again before it is moved, so distance is the sole reason for the next
  // refusal.
  lever->InteractionObjectUsable = true;
  lever->Node().SetPosition({0, 0, 2.5f});
  Press(E_VirtualButton::Use);
  EXPECT_EQ(Order(), O::E_NONE);
}

TEST_F(OrdersTest, UseModeSwitchesTheControlGroupsOnChange) {
  MakeHero();
  SceneNode* combat = engine->CreateNode("combat");
  SceneNode* use = engine->CreateNode("use");
  // The groups start in the state that belongs to normal play, combat shown and use hidden,
  // because the hero switches them when the mode changes.
  use->SetActive(false);
  player->mobileInput = combat->Handle();
  player->useModeOn = use->Handle();
  Lever* lever = MakeLever({0, 0, 1.9f});
  Frames(2);
  EXPECT_TRUE(player->InUseMode());
  EXPECT_FALSE(combat->ActiveSelf());
  EXPECT_TRUE(use->ActiveSelf());
  lever->Enabled = false;
  Frames(2);
  EXPECT_FALSE(player->InUseMode());
  EXPECT_TRUE(combat->ActiveSelf());
  EXPECT_FALSE(use->ActiveSelf());
}

TEST_F(OrdersTest, StoppedHeroOnlyStandsAndDropsItsBuffer) {
  MakeHero();
  RunningAttack();
  player->CreateOrderAttack(E_AttackType::X);
  ASSERT_EQ(player->BufferedOrders.size(), 1u);
  // Here the buffered order is already handed out and included in the count, so one less at the
  // end means that stopping returned it to the pool.
  const int handedOut = AgentOrderFactory::InActionCount();
  hero->BlackBoard.SetStop(true);
  // The press arrives in the same frame as the stop. The stop wins: no attack is ordered and the
  // press adds no step to the chain.
  Press(E_VirtualButton::AttackX);
  EXPECT_EQ(Order(), O::E_STOPMOVE);
  EXPECT_TRUE(player->BufferedOrders.empty());
  EXPECT_TRUE(player->ComboProgress.empty());
  EXPECT_EQ(AgentOrderFactory::InActionCount(), handedOut - 1);
}

struct TargetCase {
  const char* name;
  std::vector<Vec3> enemies;
  Vec3 stick;
  int invulnerable;  // index, -1 none
  int knockedDown;   // index, -1 none
  bool needKnockdown;
  int expected;      // index, -1 none
};

// Scoring weighs direction as well as distance. The enemy at {4, 0, 4} is out of range although
// both coordinates are below 5, since its distance is 5.66 m. Without the stick the one straight
// ahead at 2.5 m beats the one at the side; pushing the stick to +x makes the side one win at 3 m.
TEST_F(OrdersTest, TargetIsTheBestScoredEnemyWithinFiveMetres) {
  const std::vector<TargetCase> cases = {
      {"equal scores: the earlier one", {{1, 0, 1}, {-1, 0, 1}}, {}, -1, -1, false, 0},
      {"exactly 5 m still counts", {{0, 0, 5}}, {}, -1, -1, false, 0},
      {"beyond 5 m: no target", {{0, 0, 5.01f}, {4, 0, 4}}, {}, -1, -1, false, -1},
      {"facing wins without the stick", {{3, 0, 0}, {0, 0, 2.5f}}, {}, -1, -1, false, 1},
      {"the stick wins over facing", {{3, 0, 0}, {0, 0, 2.5f}}, {1, 0, 0}, -1, -1, false, 0},
      {"the invulnerable one is skipped", {{0, 0, 1}, {0, 0, 3}}, {}, 0, -1, false, 1},
      {"only the fallen one when asked", {{0, 0, 1}, {0, 0, 3}}, {}, -1, 1, true, 1},
      {"nobody fallen", {{0, 0, 1}}, {}, -1, -1, true, -1},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeHero();
    // Leaves just this case's enemies in the zone's list, because the expected value is an index
    // into them.
    zone->_Enemies.clear();
    std::vector<Agent*> enemies;
    for (const Vec3& p : c.enemies) enemies.push_back(MakeEnemy("enemy", p));
    if (c.invulnerable >= 0) enemies[static_cast<size_t>(c.invulnerable)]->BlackBoard.Invulnerable = true;
    if (c.knockedDown >= 0) enemies[static_cast<size_t>(c.knockedDown)]->BlackBoard.MotionType = E_MotionType::Knockdown;
    // Written straight into the component after MakeHero has run its frame. No further frame
    // follows before GetBestTarget, so input handling cannot overwrite it.
    player->InputDirection = c.stick;
    Agent* got = player->GetBestTarget(c.needKnockdown);
    EXPECT_EQ(got, c.expected < 0 ? nullptr : enemies[static_cast<size_t>(c.expected)]);
    for (Agent* e : enemies) engine->Destroy(&e->Node());
    engine->Destroy(&player->Node());
    Frames(1);
  }
  // Without a current zone there is no enemy list to search, and the answer must be null.
  mission->SetCurrentGameZone(nullptr);
  MakeHero();
  EXPECT_EQ(player->GetBestTarget(false), nullptr);
}

}  // namespace
}  // namespace sk::test
