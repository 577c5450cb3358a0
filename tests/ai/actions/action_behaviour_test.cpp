// What actions send and when they are done: movement distances, the melee-range sprint, the
// two-sword chain, the hero's attack target and fatality, reactions and the boss's counter.
#include "actions_fixture.h"
#include "ai/actions/goap_actions.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_block.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_action_death.h"
#include "core/agent_action_go_to.h"
#include "core/agent_action_injury.h"
#include "core/agent_action_knockdown.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using A = E_GOAPAction;
using T = AgentActionFactory::E_Type;

// The tests call Activate, Update and Deactivate directly. Where an animation would have to
// finish, they call SetSuccess or SetFailed on the action that was sent, so completion depends on
// the test and not on elapsed frames.
class ActionBehaviourTest : public ActionsTest {};

TEST_F(ActionBehaviourTest, CombatMoveForwardAsksForPartOfTheWay) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {0, 0, 8});
  Aim(*self, *hero);  // 8 m, combat range 4: x = 6
  GOAPAction* a = Add(*self, A::combatMoveForward);
  for (auto [fraction, distance] : {std::pair{0.0f, 3.0f}, std::pair{1.0f, 6.0f}}) {
    // Injecting 0 and 1 pins both ends of the random range: half of x, 3 m, and all of it, 6 m.
    Random::InjectFloat(fraction);
    // Set to true before each activation, so the false read below shows that Activate cleared it.
    WS(*self).SetWSProperty(K::E_AT_TARGET_POS, true);
    a->Activate();
    auto* move = LastSentAs<AgentActioCombatMove>(*self, T::E_COMBAT_MOVE);
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->DistanceToMove, distance);
    EXPECT_EQ(move->MinDistanceToTarget, 3);
    EXPECT_EQ(move->MoveType, E_MoveType::Forward);
    EXPECT_EQ(move->Target.Get(), hero);
    EXPECT_FALSE(WS(*self).GetBool(K::E_AT_TARGET_POS));
    EXPECT_FALSE(a->IsActionComplete());
    move->SetSuccess();
    EXPECT_TRUE(a->IsActionComplete());
  }
  self->BlackBoard.DistanceToTarget = 1.9f;  // too close to keep stepping in
  EXPECT_FALSE(a->ValidateAction());
  self->BlackBoard.DistanceToTarget = 5;
  EXPECT_TRUE(a->ValidateAction());
  // The distance is back at a valid 5 m, so only the failed move can make the action invalid here.
  LastSent(*self)->SetFailed();
  EXPECT_FALSE(a->ValidateAction());
}

TEST_F(ActionBehaviourTest, MeleeRangeSprintEndsAtHalfTheWeaponRange) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {0, 0, 10});
  GOAPAction* a = Add(*self, A::gotoMeleeRange);
  a->Activate();  // no target: nothing sent, never complete
  EXPECT_EQ(LastSent(*self), nullptr);
  EXPECT_FALSE(a->IsActionComplete());
  EXPECT_FALSE(a->ValidateAction());

  Aim(*self, *hero);
  a->Activate();
  auto* go = LastSentAs<AgentActionGoTo>(*self, T::E_GOTO);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->Motion, E_MotionType::Sprint);
  EXPECT_NEAR(Distance(go->FinalPosition, Vec3(0, 0, 8)), 0, 1e-4f);  // weapon range short of the hero
  // The hero stands at z = 10 and the goal is z = 8, which makes the weapon range 2 m and its half
  // 1 m. 1.1 m and 0.9 m lie on either side of that. The go-to itself is never marked finished, so
  // completion comes from the distance alone.
  self->BlackBoard.DistanceToTarget = 1.1f;
  EXPECT_FALSE(a->IsActionComplete());
  self->BlackBoard.DistanceToTarget = 0.9f;
  EXPECT_TRUE(a->IsActionComplete()) << "done before the go-to ends";
  // The in-range fact is read only after Deactivate, since that is the call that ends the action
  // for the rest of the world state.
  a->Deactivate();
  EXPECT_TRUE(WS(*self).GetBool(K::E_IN_WEAPONS_RANGE));
  hero->BlackBoard.Health = 0;
  EXPECT_FALSE(a->ValidateAction());
}

TEST_F(ActionBehaviourTest, TwoSwordsChainXOXEachAfterTheHitPhase) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {3, 0, 0});
  Aim(*self, *hero);
  GOAPAction* a = Add(*self, A::attackMeleeTwoSwords);
  Random::InjectInt(3);
  a->Activate();
  std::vector<E_AttackType> types;
  // The limit of six passes ends the loop even if the chain never reports completion; three are
  // enough for the expected blows.
  for (int i = 0; i < 6 && !a->IsActionComplete(); ++i) {
    auto* attack = LastSentAs<AgentActionAttack>(*self, T::E_ATTACK);
    ASSERT_NE(attack, nullptr);
    // Records an attack only when it differs from the last one recorded. With one type stored, the
    // newest action is compared with action 0, so a second attack at index 1 counts as new. The
    // empty check comes first because the index would otherwise be -1.
    if (types.empty() || attack != self->BlackBoard.ActionGet(static_cast<int>(types.size()) - 1)) {
      types.push_back(attack->AttackType);
      EXPECT_NEAR(Distance(attack->AttackDir, Vec3(1, 0, 0)), 0, 1e-4f);
    }
    a->Update();  // nothing new before the hit phase
    EXPECT_EQ(self->BlackBoard.ActionCount(), static_cast<int>(types.size()));
    // The hit phase has to be marked done before Update, which is what lets the chain send its
    // next blow.
    attack->AttackPhaseDone = true;
    attack->SetSuccess();
    a->Update();
  }
  EXPECT_EQ(types, (std::vector<E_AttackType>{E_AttackType::X, E_AttackType::O, E_AttackType::X}));
  EXPECT_TRUE(a->IsActionComplete());
}

TEST_F(ActionBehaviourTest, HeroAttackPicksTheTargetAlongTheStick) {
  Agent* heroA = MakeActor("hero", {0, 0, 0});
  heroA->BlackBoard.IsPlayer = true;
  // Left and right are mirror images, each about 2.83 m away and 45 degrees off straight ahead, so
  // only the stick or the last struck target can separate them. The far one is dead ahead but 5.5
  // m away.
  Agent* left = MakeActor("left", {-2, 0, 2});
  Agent* right = MakeActor("right", {2, 0, 2});
  Agent* far = MakeActor("far", {0, 0, 5.5f});
  zone.enemies = {left, right, far};
  auto* order = Add<GOAPActionOrderAttack>(*heroA, A::orderAttack);
  heroA->BlackBoard.DesiredDirection = Vec3(1, 0, 0.2f).Normalized();
  EXPECT_EQ(order->GetBestTarget(false), right);
  heroA->BlackBoard.DesiredDirection = Vec3(-1, 0, 0.2f).Normalized();
  EXPECT_EQ(order->GetBestTarget(false), left);
  // Straight ahead both tie; the earlier one wins, unless the other was struck last.
  heroA->BlackBoard.DesiredDirection = {0, 0, 1};
  EXPECT_EQ(order->GetBestTarget(false), left);
  // With the tie unchanged, remembering the right enemy as last struck is enough to turn the
  // choice to it.
  order->LastAttacketTarget = right;
  EXPECT_EQ(order->GetBestTarget(false), right);
  order->LastAttacketTarget.Reset();
  right->BlackBoard.Invulnerable = true;
  left->BlackBoard.Invulnerable = true;
  EXPECT_EQ(order->GetBestTarget(false), nullptr) << "the one beyond 5 m never counts";
  // Left becomes a valid ordinary target again, so the null below comes from the knocked-down
  // condition and not from invulnerability.
  left->BlackBoard.Invulnerable = false;
  EXPECT_EQ(order->GetBestTarget(true), nullptr) << "nobody lies knocked down";
}

TEST_F(ActionBehaviourTest, HeroAttackOnALyingEnemyIsAFatalityAndClearsTheOrder) {
  Agent* hero = MakeActor("hero");
  hero->BlackBoard.IsPlayer = true;
  Agent* lying = MakeActor("lying", {0, 0, 1.5f});
  // The knockdown motion is what turns the blow into a fatality: the X attack requested below is
  // overridden in the action that gets sent.
  lying->BlackBoard.MotionType = E_MotionType::Knockdown;
  zone.enemies = {lying};
  hero->BlackBoard.DesiredDirection = {0, 0, 1};
  hero->BlackBoard.DesiredAttackType = E_AttackType::X;
  WS(*hero).SetWSProperty(K::E_ORDER, AgentOrder::E_OrderType::E_ATTACK);
  GOAPAction* a = Add(*hero, A::orderAttack);
  a->Activate();
  auto* attack = LastSentAs<AgentActionAttack>(*hero, T::E_ATTACK);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->AttackType, E_AttackType::Fatality);
  EXPECT_EQ(attack->Target.Get(), lying);
  EXPECT_EQ(hero->BlackBoard.DesiredTarget.Get(), lying);
  // The order is used up on activation, while the attack is still running, so it does not remain
  // in the world state to be served a second time.
  EXPECT_EQ(WS(*hero).GetOrder(K::E_ORDER), AgentOrder::E_OrderType::E_NONE);
  EXPECT_FALSE(a->IsActionComplete());
  attack->SetSuccess();
  EXPECT_TRUE(a->IsActionComplete());
}

TEST_F(ActionBehaviourTest, KnockedDownActorHitAgainDiesFromTheKnockdown) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {0, 0, 2});
  self->BlackBoard.Attacker = hero;
  self->BlackBoard.MaxKnockdownTime = 4;
  GOAPAction* a = Add(*self, A::knockdown);
  WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::Knockdown);
  // A zero draw selects the shortest stay on the ground, 0.7 of the maximum: 4 * 0.7 = 2.8 s.
  Random::InjectFloat(0);
  a->Activate();
  auto* down = LastSentAs<AgentActionKnockdown>(*self, T::E_KNOCKDOWN);
  ASSERT_NE(down, nullptr);
  EXPECT_FLOAT_EQ(down->Time, 4 * 0.7f);
  EXPECT_EQ(down->Attacker.Get(), hero);
  // Without a fresh hit, Update sends nothing and the knockdown stays the only action.
  a->Update();
  EXPECT_EQ(self->BlackBoard.ActionCount(), 1);
  WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
  // Cleared by hand so that the true value checked at the end can only come from the death.
  self->BlackBoard.DontUpdate = false;
  a->Update();
  auto* death = LastSentAs<AgentActionDeath>(*self, T::E_DEATH);
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->Attacker.Get(), hero);
  EXPECT_EQ(WS(*self).GetEvent(K::E_EVENT), E_EventTypes::None);
  EXPECT_TRUE(self->BlackBoard.DontUpdate);
}

TEST_F(ActionBehaviourTest, InjuryCopiesTheBlowAndStaggersAgainOnAFurtherHit) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {0, 0, 2});
  BlackBoard& bb = self->BlackBoard;
  bb.Attacker = hero;
  bb.DamageType = E_DamageType::Back;
  bb.AttackerWeapon = E_WeaponType::Body;
  bb.Impuls = {0, 0, -3};
  GOAPAction* a = Add(*self, A::injury);
  WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
  a->Activate();
  auto* injury = LastSentAs<AgentActionInjury>(*self, T::E_INJURY);
  ASSERT_NE(injury, nullptr);
  EXPECT_EQ(injury->DamageType, E_DamageType::Back);
  EXPECT_EQ(injury->FromWeapon, E_WeaponType::Body);
  EXPECT_EQ(injury->Impuls, Vec3(0, 0, -3));
  // Activate replaces the Hit event with ImInPain. The next Update therefore finds no hit to
  // answer, and a second stagger needs a newly set Hit.
  EXPECT_EQ(WS(*self).GetEvent(K::E_EVENT), E_EventTypes::ImInPain);
  a->Update();
  EXPECT_EQ(self->BlackBoard.ActionCount(), 1);
  WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
  a->Update();
  EXPECT_EQ(self->BlackBoard.ActionCount(), 2);
  EXPECT_FALSE(a->IsActionComplete());
  // Completion follows the newest injury: the test finishes only the second one, never the first,
  // and the action is done.
  LastSent(*self)->SetSuccess();
  EXPECT_TRUE(a->IsActionComplete());
  bb.Health = 0;
  EXPECT_FALSE(a->ValidateAction());
}

TEST_F(ActionBehaviourTest, BossCountersOnlyAfterTheThirdHitOfOneReaction) {
  for (int hits : {2, 3}) {
    SCOPED_TRACE(hits);
    // A fresh boss for each pass keeps the first pass's hits out of the second one's count.
    Agent* boss = MakeActor("boss");
    GOAPAction* a = Add(*boss, A::injuryOrochi);
    WS(*boss).SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
    a->Activate();
    // Activate already answers the first hit, so the loop supplies the remaining hits - 1. For
    // three hits that gives one injury from Activate and two from Update.
    for (int h = 1; h < hits; ++h) {
      WS(*boss).SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
      a->Update();
    }
    EXPECT_EQ(boss->BlackBoard.ActionCount(), hits);
    LastSent(*boss)->SetSuccess();  // the last injury clip ends
    // This Update runs after the last injury has ended, and here the hit count decides: after
    // three hits it sends an attack, after two it sends nothing and the injury remains the last
    // action.
    a->Update();
    AgentAction* last = LastSent(*boss);
    if (hits == 3) {
      ASSERT_EQ(last->Type, T::E_ATTACK);
      // Invulnerability covers the counterattack and is lifted by Deactivate, so skipping that
      // call would leave the boss impossible to hurt.
      EXPECT_TRUE(boss->BlackBoard.Invulnerable);
      EXPECT_FALSE(a->IsActionComplete());
      last->SetSuccess();
    } else {
      EXPECT_EQ(last->Type, T::E_INJURY);
    }
    EXPECT_TRUE(a->IsActionComplete());
    a->Deactivate();
    EXPECT_FALSE(boss->BlackBoard.Invulnerable);
  }
}

TEST_F(ActionBehaviourTest, BlockHoldsTheGuardAndPlaysEveryCaughtBlow) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {0, 0, 2});
  Aim(*self, *hero);
  self->BlackBoard.Attacker = hero;
  // The damage type is set before the blow arrives, and the caught-blow action turns it into its
  // BreakBlock flag.
  self->BlackBoard.DamageType = E_DamageType::BreakBlock;
  GOAPAction* a = Add(*self, A::block);
  a->Activate();
  EXPECT_TRUE(WS(*self).GetBool(K::E_IN_BLOCK));
  auto* block = LastSentAs<AgentActionBlock>(*self, T::E_BLOCK);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Time, 3);
  EXPECT_EQ(block->Attacker.Get(), hero);
  WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::HitBlocked);
  a->Update();
  auto* caught = LastSentAs<AgentActionDamageBlocked>(*self, T::E_DAMAGE_BLOCKED);
  ASSERT_NE(caught, nullptr);
  EXPECT_TRUE(caught->BreakBlock);
  // The event is consumed once the caught blow has been sent; left in place, the next Update would
  // find the same blow again.
  EXPECT_EQ(WS(*self).GetEvent(K::E_EVENT), E_EventTypes::None);
  self->BlackBoard.DistanceToTarget = 4.1f;
  EXPECT_FALSE(a->ValidateAction());
  // Activate raised the block flag in the world state and Deactivate has to lower it, or the actor
  // would go on counting as guarding after the action ends.
  a->Deactivate();
  EXPECT_FALSE(WS(*self).GetBool(K::E_IN_BLOCK));
}

}  // namespace
}  // namespace sk::test
