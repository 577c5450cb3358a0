// Planning data of every action kind, the factory, context checks against the live situation
// and the world-state writes that make effects real.
#include <functional>

#include "actions_fixture.h"
#include "ai/actions/game_action_factory.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using A = E_GOAPAction;

// Checks the planner's action kinds one at a time, without running a plan. Actions come from
// CreateGameAction or from an agent's own list and are compared with tables: fixed data,
// precondition and effect bits, the context check, and the flags left in the agent's world state
// after Activate and Deactivate. Within a test one agent serves all rows, so a row's state has to
// be written before its action is asked.
class ActionDataTest : public ActionsTest {};

TEST_F(ActionDataTest, EveryKindHasItsClassCostPrecedenceAndInterruptibility) {
  struct Row {
    A kind;
    float cost;
    int precedence;
    bool interruptible;
  };
  const Row rows[] = {
      {A::move, 5, 30, true},           {A::gotoPos, 5, 70, true},          {A::gotoMeleeRange, 3, 70, true},
      {A::combatMoveRight, 2, 0, true}, {A::combatMoveLeft, 2, 0, true},    {A::combatMoveForward, 3, 0, true},
      {A::combatMoveBackward, 2, 0, true}, {A::combatRunForward, 2, 0, true}, {A::combatRunBackward, 2, 0, true},
      {A::lookatTarget, 1, 95, true},   {A::weaponShow, 1, 90, false},      {A::weaponHide, 1, 0, false},
      {A::attackMeleeOnce, 2, 0, false}, {A::attackWhirl, 2, 80, false},    {A::attackBerserk, 1, 80, false},
      {A::attackMeleeTwoSwords, 2, 0, false}, {A::attackBow, 2, 0, false},  {A::attackBoss, 2, 50, false},
      {A::attackRoll, 1, 80, false},    {A::attackCounter, 2, 80, false},   {A::orderAttack, 4, 0, true},
      {A::orderDodge, 2, 0, true},      {A::rollToTarget, 2, 80, true},     {A::useLever, 2, 0, false},
      {A::playAnim, 1, 0, false},       {A::injury, 1, 100, false},         {A::injuryOrochi, 1, 100, false},
      {A::death, 1, 100, false},        {A::block, 2, 100, true},           {A::tount, 1, 0, false},
      {A::knockdown, 1, 100, false},    {A::teleport, 1, 90, false},
  };
  // Ties the table to the enum: a kind added without a row stops the test here instead of going
  // unchecked.
  ASSERT_EQ(std::size(rows), static_cast<size_t>(kGOAPActionCount));
  Agent* self = MakeActor("self");
  for (const Row& r : rows) {
    SCOPED_TRACE(GOAPActionName(r.kind));
    std::unique_ptr<GOAPAction> a = CreateGameAction(r.kind, self);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Type, r.kind);
    EXPECT_EQ(a->Owner, self);
    EXPECT_EQ(a->Cost, r.cost);
    EXPECT_EQ(a->Precedence, r.precedence);
    EXPECT_EQ(a->Interruptible, r.interruptible);
    EXPECT_NE(a->WorldEffects.GetPropBitSet(), 0u);
  }
  // The enum's end marker is no kind: the factory returns null and logs the number it got, 32,
  // which is also the row count. The text must match as spelled.
  EXPECT_EQ(CreateGameAction(A::count, self), nullptr);
  EXPECT_TRUE(log.Contains("GOAPActionFactory -  unknow state 32"));
}

TEST_F(ActionDataTest, AttackPreconditionsAndEffects) {
  // A key's enum value is its bit position in GetPropBitSet.
  auto bit = [](K k) { return 1u << static_cast<int>(k); };
  const uint32_t hands = bit(K::E_WEAPON_IN_HANDS), look = bit(K::E_LOOKING_AT_TARGET), range = bit(K::E_IN_WEAPONS_RANGE);
  struct Row {
    A kind;
    uint32_t pre;
  };
  Agent* self = MakeActor("self");
  for (const Row& r : {Row{A::attackMeleeOnce, range | hands | look}, Row{A::attackBow, range | hands | look},
                       Row{A::attackMeleeTwoSwords, range | hands | look}, Row{A::attackWhirl, hands | look},
                       Row{A::attackBoss, hands | look}, Row{A::attackRoll, hands | look},
                       Row{A::attackBerserk, hands}, Row{A::attackCounter, 0}}) {
    SCOPED_TRACE(GOAPActionName(r.kind));
    auto a = CreateGameAction(r.kind, self);
    EXPECT_EQ(a->WorldPreconditions.GetPropBitSet(), r.pre);
    // Visits the set bits from the lowest up: ctz gives the position, which is the key, and m & (m
    // - 1) clears that bit. With m = 0b1010 it visits keys 1 and 3, then stops at 0. For
    // attackCounter, with no preconditions, the body never runs.
    for (uint32_t m = r.pre; m; m &= m - 1) {
      const WorldStateProp* p = a->WorldPreconditions.GetWSProperty(static_cast<K>(__builtin_ctz(m)));
      EXPECT_TRUE(p->GetBool());
    }
    // Compared for equality, so an attack may declare no second effect. The effect is false
    // because the blow uses up the flag, which lets a goal that wants E_ATTACK_TARGET cleared end
    // its plan in an attack.
    ASSERT_EQ(a->WorldEffects.GetPropBitSet(), bit(K::E_ATTACK_TARGET));
    EXPECT_FALSE(a->WorldEffects.GetWSProperty(K::E_ATTACK_TARGET)->GetBool());
  }
  auto order = CreateGameAction(A::orderAttack, self);
  EXPECT_TRUE(order->WorldEffects.GetWSProperty(K::E_ATTACK_TARGET)->GetBool());  // the hero's attack sets it
  auto lever = CreateGameAction(A::useLever, self);
  // Here the key is present but must be false: the weapon has to be away before a lever is used.
  EXPECT_FALSE(lever->WorldPreconditions.GetWSProperty(K::E_WEAPON_IN_HANDS)->GetBool());
}

TEST_F(ActionDataTest, ContextChecksReadTheLiveSituation) {
  Agent* self = MakeActor("self");
  Agent* hero = MakeActor("hero", {0, 0, 5});
  struct Case {
    const char* name;
    A kind;
    std::function<void()> setup;
    bool holds;
  };
  // With self at the origin, z is the distance in metres. Aim has to follow the move because the
  // blackboard stores the distance. The parameter z is captured by value, as it is gone when the
  // setup runs later.
  auto at = [&](float z) {
    return [&, z] {
      hero->Node().SetPosition({0, 0, z});
      Aim(*self, *hero);
    };
  };
  auto event = [&](E_EventTypes e) { return [&, e] { WS(*self).SetWSProperty(K::E_EVENT, e); }; };
  // Limits are tested from both sides: a roll holds at 5 m but not at 4.9, and a whirl holds at
  // berserk 76 but not at 75.
  const Case cases[] = {
      {"roll to a target 5 m away", A::rollToTarget, at(5), true},
      {"roll to a target 4.9 m away", A::rollToTarget, at(4.9f), false},
      {"roll without a target", A::rollToTarget, [&] { self->BlackBoard.DesiredTarget.Reset(); }, false},
      {"combat run forward at 6 m", A::combatRunForward, at(6), true},
      {"combat run forward at 5.9 m", A::combatRunForward, at(5.9f), false},
      {"combat run backward at 3 m", A::combatRunBackward, at(3), true},
      {"combat run backward at 3.1 m", A::combatRunBackward, at(3.1f), false},
      {"look at a target", A::lookatTarget, at(5), true},
      {"look at nobody", A::lookatTarget, [&] { self->BlackBoard.DesiredTarget.Reset(); }, false},
      {"injury on a hit", A::injury, event(E_EventTypes::Hit), true},
      {"injury on a knockdown", A::injury, event(E_EventTypes::Knockdown), false},
      {"injury of a dead actor", A::injury,
       [&] {
         WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
         // A hit alone lets injury through, as an earlier case shows, so the refusal comes from
         // the zero health.
         self->BlackBoard.Health = 0;
       },
       false},
      {"boss injury on a hit", A::injuryOrochi, event(E_EventTypes::Hit), true},
      {"knockdown on a knockdown", A::knockdown, event(E_EventTypes::Knockdown), true},
      {"death on death", A::death, event(E_EventTypes::Died), true},
      {"death on a hit", A::death, event(E_EventTypes::Hit), false},
      {"whirl at berserk 76 of 100", A::attackWhirl, [&] { self->BlackBoard.Berserk = 76; }, true},
      {"whirl at berserk 75 of 100", A::attackWhirl, [&] { self->BlackBoard.Berserk = 75; }, false},
      {"counter while blocking and berserk", A::attackCounter,
       [&] {
         self->BlackBoard.Berserk = 80;
         self->BlackBoard.MotionType = E_MotionType::Block;
       },
       true},
      {"counter berserk but not blocking", A::attackCounter, [&] { self->BlackBoard.Berserk = 80; }, false},
      {"go to an object to use", A::gotoPos, [&] { WS(*self).SetWSProperty(K::E_USE_WORLD_OBJECT, true); }, true},
      {"go to with nothing to use", A::gotoPos, [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what the setups change. Without this, the Block motion of the first counter case
    // would carry over into the next one, which expects no blocking.
    self->BlackBoard.Health = 100;
    self->BlackBoard.BerserkMax = 100;
    self->BlackBoard.Berserk = 0;
    self->BlackBoard.MotionType = E_MotionType::None;
    WS(*self).SetWSProperty(K::E_EVENT, E_EventTypes::None);
    WS(*self).SetWSProperty(K::E_USE_WORLD_OBJECT, false);
    // Restores a target that an earlier case reset. The hero stays where at() last put it, so
    // cases about distance place it themselves.
    Aim(*self, *hero);
    c.setup();
    auto a = CreateGameAction(c.kind, self);
    EXPECT_EQ(a->ValidateContextPreconditions(self), c.holds);
  }
}

TEST_F(ActionDataTest, DeactivationMakesTheEffectsReal) {
  Agent* self = MakeActor("self");
  struct Case {
    A kind;
    K key;
    bool before, after;
  };
  // Before and after are opposites in each row, so an action that writes nothing fails.
  for (const Case& c : {Case{A::weaponShow, K::E_WEAPON_IN_HANDS, false, true},
                        Case{A::weaponHide, K::E_WEAPON_IN_HANDS, true, false},
                        Case{A::tount, K::E_IDLING, false, true}, Case{A::playAnim, K::E_PLAY_ANIM, true, false},
                        Case{A::useLever, K::E_USE_WORLD_OBJECT, true, false},
                        Case{A::teleport, K::E_TELEPORT, true, false}, Case{A::orderDodge, K::E_IN_DODGE, true, false},
                        Case{A::combatMoveForward, K::E_AT_TARGET_POS, false, true},
                        Case{A::move, K::E_AT_TARGET_POS, false, true}}) {
    SCOPED_TRACE(GOAPActionName(c.kind));
    GOAPAction* a = Add(*self, c.kind);
    WS(*self).SetWSProperty(c.key, c.before);
    a->Activate();
    a->Deactivate();
    EXPECT_EQ(WS(*self).GetBool(c.key), c.after);
  }
  // Levers and teleports hold the hero still while they run.
  GOAPAction* lever = self->GetAction(A::useLever);
  lever->Activate();
  EXPECT_TRUE(self->BlackBoard.Stop());
  lever->Deactivate();
  EXPECT_FALSE(self->BlackBoard.Stop());
  // The move row left this flag true; it must hold again once the lever is done.
  EXPECT_TRUE(WS(*self).GetBool(K::E_AT_TARGET_POS));
}

}  // namespace
}  // namespace sk::test
