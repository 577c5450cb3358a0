// BlackBoard: dispatch to handlers, retiring finished actions, orders and the combat moods.
#include <gtest/gtest.h>

#include "core/agent_action.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_order_factory.h"
#include "core/i_action_handler.h"
#include "core_fakes.h"
#include "platform/game_time.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using O = AgentOrder::E_OrderType;

// Logs one entry per call and notes whether the action is already the last one in the black
// board's list. It keeps the log and the black board by reference and the name as a bare pointer,
// so all three must outlive it.
class RecordingHandler final : public IActionHandler {
 public:
  RecordingHandler(const char* name, std::vector<std::string>& log, BlackBoard& bb) : name_(name), log_(log), bb_(bb) {}
  void HandleAction(AgentAction* a) override {
    // The action is already listed when handlers hear of it.
    log_.push_back(std::string(name_) + (bb_.ActionCount() > 0 && bb_.ActionGet(bb_.ActionCount() - 1) == a ? ":listed" : ":missing"));
  }

 private:
  const char* name_;
  std::vector<std::string>& log_;
  BlackBoard& bb_;
};

class BlackBoardTest : public CoreTest {
 protected:
  BlackBoardTest() : a(MakeActor("a")), bb(a->BlackBoard) {}
  // Declared before bb, because members are initialised in this order and bb refers into the
  // agent.
  Agent* a;
  BlackBoard& bb;
};

TEST_F(BlackBoardTest, ActionAddTellsEveryHandlerOnceInRegistrationOrder) {
  std::vector<std::string> log;
  RecordingHandler first("first", log, bb), second("second", log, bb);
  bb.ActionHandlerAdd(&first);
  bb.ActionHandlerAdd(&second);
  // A handler listed twice would log the action twice, so the second registration must be dropped.
  bb.ActionHandlerAdd(&first);  // already registered
  bb.IdleTimer = 5;
  bb.ActionAdd(AgentActionFactory::Create(T::E_IDLE));
  EXPECT_EQ(log, (std::vector<std::string>{"first:listed", "second:listed"}));
  EXPECT_EQ(bb.m_ActionHandlers.size(), 2u);
  EXPECT_EQ(bb.IdleTimer, 0);
}

// Each Update either retires one finished action, successful or failed, and leaves the range
// alone, or finds none and refreshes it. With two finished actions the range is therefore
// refreshed only by the third call.
TEST_F(BlackBoardTest, UpdateRetiresOneFinishedActionAtATimeAndThenRefreshesRange) {
  AgentAction* done1 = AgentActionFactory::Create(T::E_IDLE);
  AgentAction* done2 = AgentActionFactory::Create(T::E_IDLE);
  AgentAction* active = AgentActionFactory::Create(T::E_IDLE);
  bb.ActionAdd(done1);
  bb.ActionAdd(done2);
  bb.ActionAdd(active);
  done1->SetSuccess();
  done2->SetFailed();
  // False is the value a refresh would change, since an actor without a target counts as in range.
  WS(*a).SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, false);

  bb.Update();
  EXPECT_EQ(bb.ActionCount(), 2);
  EXPECT_EQ(done1->Status, AgentAction::E_State::E_UNUSED);
  EXPECT_EQ(done2->Status, AgentAction::E_State::E_FAILED);
  EXPECT_FALSE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));  // not refreshed on a retiring update
  bb.Update();
  EXPECT_EQ(bb.ActionCount(), 1);
  EXPECT_EQ(done2->Status, AgentAction::E_State::E_UNUSED);
  EXPECT_FALSE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));
  bb.Update();
  EXPECT_EQ(bb.ActionGet(0), active);
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));  // no target: in range
}

TEST_F(BlackBoardTest, WeaponsRangeFollowsTheTargetUntilItDies) {
  Agent* target = MakeActor("target", false, {0, 0, 2.15f});
  bb.DesiredTarget = target;
  bb.Update();
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));  // 2.15 <= 2 + 0.2
  target->Node().SetPosition({0, 0, 2.3f});
  bb.Update();
  EXPECT_FALSE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));
  // Update drops a dead target by itself, and the range then follows the rule for no target,
  // although the body is still at 2.3, out of reach.
  target->BlackBoard.Health = 0;
  bb.Update();
  EXPECT_FALSE(bb.DesiredTarget.IsValid());
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));
}

// A held attack lets only a dodge through, and a held dodge or use lets nothing through. With
// nothing, a goto or a stop held, every order in the list is accepted.
TEST_F(BlackBoardTest, OrderPossibilityTable) {
  const O all[] = {O::E_NONE, O::E_GOTO, O::E_ATTACK, O::E_DODGE, O::E_USE, O::E_STOPMOVE};
  // rows: order held; columns: order asked, in the order of `all`.
  const bool possible[6][6] = {
      /* E_NONE     */ {true, true, true, true, true, true},
      /* E_GOTO     */ {true, true, true, true, true, true},
      /* E_ATTACK   */ {false, false, false, true, false, false},
      /* E_DODGE    */ {false, false, false, false, false, false},
      /* E_USE      */ {false, false, false, false, false, false},
      /* E_STOPMOVE */ {true, true, true, true, true, true},
  };
  for (int held = 0; held < 6; ++held)
    for (int asked = 0; asked < 6; ++asked) {
      // Writes the held order straight into the world state, so the setup does not depend on what
      // OrderAdd would allow.
      WS(*a).SetWSProperty(E_PropKey::E_ORDER, all[held]);
      EXPECT_EQ(bb.IsOrderAddPossible(all[asked]), possible[held][asked])
          << "held " << OrderTypeName(all[held]) << ", asked " << OrderTypeName(all[asked]);
    }
}

TEST_F(BlackBoardTest, OrdersAreAppliedAndAlwaysReturned) {
  Agent* target = MakeActor("target", false, {0, 0, 5});
  AgentOrder* attack = AgentOrderFactory::Create(O::E_ATTACK);
  attack->Target = target;
  attack->AttackType = E_AttackType::O;
  attack->Direction = {0, 0, 1};
  // Counted after Create, so the attack order is already out of the pool and its return shows as
  // one more.
  const int unused = AgentOrderFactory::UnusedCount();
  EXPECT_TRUE(bb.OrderAdd(attack));
  EXPECT_EQ(WS(*a).GetOrder(E_PropKey::E_ORDER), O::E_ATTACK);
  EXPECT_FALSE(WS(*a).GetBool(E_PropKey::E_IN_WEAPONS_RANGE));
  EXPECT_EQ(bb.DesiredTarget.Get(), target);
  EXPECT_EQ(bb.DesiredAttackType, E_AttackType::O);
  EXPECT_EQ(AgentOrderFactory::UnusedCount(), unused + 1);

  // A second attack while one is held is refused and still goes back to the pool.
  AgentOrder* again = AgentOrderFactory::Create(O::E_ATTACK);
  again->AttackType = E_AttackType::X;
  EXPECT_FALSE(bb.OrderAdd(again));
  EXPECT_EQ(bb.DesiredAttackType, E_AttackType::O);
  // Create took one order out of the pool and the refused add put it back, so the count ends where
  // it was.
  EXPECT_EQ(AgentOrderFactory::UnusedCount(), unused + 1);

  // The attack held until here would refuse a use, so the key is cleared by hand. The same is
  // needed after the use, which refuses everything.
  WS(*a).SetWSProperty(E_PropKey::E_ORDER, O::E_NONE);
  AgentOrder* use = AgentOrderFactory::Create(O::E_USE);
  // A distance of 0.9 already counts as at the target, whereas the goto below to (4, 0, 4), about
  // 5.7 away, does not.
  use->Position = {0, 0, 0.9f};
  bb.OrderAdd(use);
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_USE_WORLD_OBJECT));
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_AT_TARGET_POS));

  WS(*a).SetWSProperty(E_PropKey::E_ORDER, O::E_NONE);
  AgentOrder* go = AgentOrderFactory::Create(O::E_GOTO);
  go->Position = {4, 0, 4};
  go->MoveSpeedModifier = 0.5f;
  bb.OrderAdd(go);
  EXPECT_FALSE(WS(*a).GetBool(E_PropKey::E_AT_TARGET_POS));
  EXPECT_EQ(bb.DesiredPosition, Vec3(4, 0, 4));
  EXPECT_EQ(bb.MoveSpeedModifier, 0.5f);

  // The actor is moved so that its place differs from the last goal of (4, 0, 4): a stop takes the
  // current position as the desired one. The held goto allows a stop, so the key needs no
  // clearing.
  a->Node().SetPosition({1, 0, 1});
  bb.OrderAdd(AgentOrderFactory::Create(O::E_STOPMOVE));
  EXPECT_TRUE(WS(*a).GetBool(E_PropKey::E_AT_TARGET_POS));
  EXPECT_EQ(bb.DesiredPosition, Vec3(1, 0, 1));
}

TEST_F(BlackBoardTest, RageRisesFasterOnHardAndSlowerOnEasy) {
  const std::pair<E_GameDifficulty, float> cases[] = {
      {E_GameDifficulty::Hard, 0.0024f}, {E_GameDifficulty::Normal, 0.002f}, {E_GameDifficulty::Easy, 0.0016f}};
  for (auto [difficulty, step] : cases) {
    game.difficulty = difficulty;
    bb.RageMin = 0.2f;
    bb.RageMax = 1;
    bb.RageModificator = 0.1f;
    bb.Rage = 0.2f;
    // One call adds the modificator times 0.02: 0.1 x 0.02 = 0.002. Hard multiplies this by 1.2 to
    // 0.0024 and easy by 0.8 to 0.0016.
    bb.UpdateCombatSetting();
    EXPECT_NEAR(bb.Rage - 0.2f, step, 1e-6f);
  }
  // The hero's moods do not follow the difficulty.
  game.difficulty = E_GameDifficulty::Hard;
  bb.IsPlayer = true;
  // Back to the same start as in the loop; with Hard still set, the step must be the plain 0.002.
  bb.Rage = 0.2f;
  bb.UpdateCombatSetting();
  EXPECT_NEAR(bb.Rage - 0.2f, 0.002f, 1e-6f);
}

TEST_F(BlackBoardTest, FearRisesOnlyAheadOfALivingTargetAndDodgeStopsInBlock) {
  bb.FearMax = bb.DodgeMax = 1;
  bb.FearModificator = bb.DodgeModificator = 1;
  bb.Fear = 0.5f;
  // Being ahead is not enough by itself: without a target fear falls by 1 x 0.02 from 0.5 to 0.48,
  // and with a living one it rises by the same step.
  WS(*a).SetWSProperty(E_PropKey::E_AHEAD_OF_ENEMY, true);
  bb.UpdateCombatSetting();
  EXPECT_NEAR(bb.Fear, 0.48f, 1e-6f);  // no target: falls
  bb.DesiredTarget = MakeActor("target");
  bb.UpdateCombatSetting();
  EXPECT_NEAR(bb.Fear, 0.5f, 1e-6f);
  // Two calls of 0.02 each, since dodge rose in the first one too.
  EXPECT_NEAR(bb.Dodge, 0.04f, 1e-6f);
  WS(*a).SetWSProperty(E_PropKey::E_IN_BLOCK, true);
  bb.UpdateCombatSetting();
  EXPECT_NEAR(bb.Dodge, 0.04f, 1e-6f);
}

// An action either adds a step to a mood or sends it to its minimum. The attack row shows both:
// rage drops to 0.1, and the other three rise from 0.5 by 0.3 to 0.8. A broken guard raises rage
// and fear as a plain block does, but not berserk.
TEST_F(BlackBoardTest, MoodStepsPerActionKind) {
  struct Case {
    const char* name;
    T type;
    bool breakBlock;
    E_MoveType move;
    float rage, fear, dodge, berserk;
  };
  // Moods start at 0.5 in [0.1, 0.9]; every step is 0.1 (injury 0.2, attack 0.3).
  const Case cases[] = {
      {"blocked", T::E_DAMAGE_BLOCKED, false, E_MoveType::None, 0.6f, 0.6f, 0.5f, 0.6f},
      {"guard broken", T::E_DAMAGE_BLOCKED, true, E_MoveType::None, 0.6f, 0.6f, 0.5f, 0.5f},
      {"injury", T::E_INJURY, false, E_MoveType::None, 0.7f, 0.7f, 0.7f, 0.7f},
      {"whirl", T::E_ATTACK_WHIRL, false, E_MoveType::None, 0.5f, 0.5f, 0.5f, 0.1f},
      {"roll attack", T::E_ATTACK_ROLL, false, E_MoveType::None, 0.5f, 0.5f, 0.5f, 0.1f},
      {"attack", T::E_ATTACK, false, E_MoveType::None, 0.1f, 0.8f, 0.8f, 0.8f},
      {"block", T::E_BLOCK, false, E_MoveType::None, 0.5f, 0.5f, 0.1f, 0.5f},
      {"step back", T::E_COMBAT_MOVE, false, E_MoveType::Backward, 0.5f, 0.1f, 0.5f, 0.5f},
      {"step forward", T::E_COMBAT_MOVE, false, E_MoveType::Forward, 0.5f, 0.5f, 0.5f, 0.5f},
      {"roll", T::E_ROLL, false, E_MoveType::None, 0.5f, 0.5f, 0.5f, 0.5f},
  };
  bb.RageMin = bb.FearMin = bb.DodgeMin = bb.BerserkMin = 0.1f;
  bb.RageMax = bb.FearMax = bb.DodgeMax = bb.BerserkMax = 0.9f;
  bb.RageBlockModificator = bb.FearBlockModificator = bb.BerserkBlockModificator = 0.1f;
  bb.RageInjuryModificator = bb.FearInjuryModificator = bb.DodgeInjuryModificator = bb.BerserkInjuryModificator = 0.2f;
  bb.DodgeAttackModificator = bb.FearAttackModificator = bb.BerserkAttackModificator = 0.3f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bb.Rage = bb.Fear = bb.Dodge = bb.Berserk = 0.5f;
    AgentAction* action = AgentActionFactory::Create(c.type);
    if (c.type == T::E_DAMAGE_BLOCKED) static_cast<AgentActionDamageBlocked*>(action)->BreakBlock = c.breakBlock;
    if (c.type == T::E_COMBAT_MOVE) static_cast<AgentActioCombatMove*>(action)->MoveType = c.move;
    bb.UpdateCombatSetting(action);
    EXPECT_NEAR(bb.Rage, c.rage, 1e-6f);
    EXPECT_NEAR(bb.Fear, c.fear, 1e-6f);
    EXPECT_NEAR(bb.Dodge, c.dodge, 1e-6f);
    EXPECT_NEAR(bb.Berserk, c.berserk, 1e-6f);
    // Marked finished before it is added, so the single Update below, which retires one action per
    // call, empties the list again.
    action->SetSuccess();
    bb.ActionAdd(action);
    bb.Update();  // back to the pool
  }
  bb.UpdateCombatSetting(nullptr);
}

TEST_F(BlackBoardTest, ClampTestsTheMaximumFirst) {
  bb.RageMin = 0.8f;
  bb.RageMax = 0.5f;
  bb.SetRage(bb.RageMin);  // setting a mood to its minimum: the maximum wins
  EXPECT_EQ(bb.Rage, 0.5f);
  bb.SetRage(0.9f);
  EXPECT_EQ(bb.Rage, 0.5f);
  bb.SetRage(0.1f);  // below both: the minimum
  EXPECT_EQ(bb.Rage, 0.8f);
}

// Above level 3 the health stays at 150, as level 7 shows, and level 0 equals level 1. An enemy
// has 100 at every level tested.
TEST_F(BlackBoardTest, RealMaxHealthByHealthLevel) {
  const std::pair<int, float> cases[] = {{0, 100}, {1, 100}, {2, 125}, {3, 150}, {7, 150}};
  for (auto [level, health] : cases) {
    game.healthLevel = static_cast<E_HealthLevel>(level);
    bb.IsPlayer = true;
    EXPECT_EQ(bb.RealMaxHealth(), health) << "level " << level;
    bb.Reset();
    EXPECT_EQ(bb.Health, health) << "level " << level;
    bb.IsPlayer = false;
    EXPECT_EQ(bb.RealMaxHealth(), 100) << "enemy, level " << level;
  }
}

TEST_F(BlackBoardTest, ResetKeepsBerserkAttackerAndHandlersButDropsActionsUnreturned) {
  std::vector<std::string> log;
  RecordingHandler h("h", log, bb);
  bb.ActionHandlerAdd(&h);
  Agent* other = MakeActor("other");
  bb.Berserk = 0.7f;
  bb.Attacker = other;
  bb.DamageType = E_DamageType::BreakBlock;
  bb.Impuls = {1, 2, 3};
  // With a minimum of 0.3 above a maximum of 0.1, SetRage would end at 0.1. Finding 0.3 after the
  // reset shows that the clamp was not applied.
  bb.RageMin = 0.3f;
  bb.RageMax = 0.1f;  // reset assigns the minimum unclamped
  bb.SetStop(true);
  bb.DesiredTarget = other;
  AgentAction* act = AgentActionFactory::Create(T::E_IDLE);
  bb.ActionAdd(act);
  const int inAction = AgentActionFactory::InActionCount();
  const int spares = AgentActionFactory::UnusedCount(T::E_IDLE);

  bb.Reset();

  EXPECT_EQ(bb.ActionCount(), 0);
  // The action keeps its active state because it is only dropped from the list; one retired by
  // Update would be E_UNUSED.
  EXPECT_EQ(act->Status, AgentAction::E_State::E_ACTIVE);
  // Abandoned, not returned: out of the handed-out set, never among the spares.
  EXPECT_EQ(AgentActionFactory::InActionCount(), inAction - 1);
  EXPECT_EQ(AgentActionFactory::UnusedCount(T::E_IDLE), spares);
  EXPECT_EQ(bb.Berserk, 0.7f);
  EXPECT_EQ(bb.Attacker.Get(), other);
  EXPECT_EQ(bb.DamageType, E_DamageType::BreakBlock);
  EXPECT_EQ(bb.Impuls, Vec3(1, 2, 3));
  EXPECT_EQ(bb.m_ActionHandlers.size(), 1u);
  EXPECT_EQ(bb.Rage, 0.3f);
  EXPECT_FALSE(bb.Stop());
  EXPECT_FALSE(bb.DesiredTarget.IsValid());
}

}  // namespace
}  // namespace sk::test
