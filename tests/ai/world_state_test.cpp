// World-state properties and states: equality by kind, copies and the two counts the planner
// reads.
#include <gtest/gtest.h>

#include "ai/world_state.h"

namespace sk {
namespace {

using K = E_PropKey;

struct EqualityCase {
  const char* name;
  WorldStateProp a, b;
  bool equal;
};

// The key plays no part in equality: the first case compares two different keys and expects true.
// Vectors match within a small tolerance, while floats 1e-6 apart already differ, and values of
// different kinds are unequal even when their numbers agree.
TEST(WorldStatePropTest, EqualityFollowsTheKindOfTheValue) {
  const EqualityCase cases[] = {
      {"bools", WorldStateProp::Bool(K::E_IDLING, true), WorldStateProp::Bool(K::E_ALERTED, true), true},
      {"bools differ", WorldStateProp::Bool(K::E_IDLING, true), WorldStateProp::Bool(K::E_IDLING, false), false},
      {"vectors 1e-6 apart", WorldStateProp::Vector(K::E_IDLING, {1, 2, 3}),
       WorldStateProp::Vector(K::E_IDLING, {1.000001f, 2, 3}), true},
      {"vectors 1e-4 apart", WorldStateProp::Vector(K::E_IDLING, {1, 2, 3}),
       WorldStateProp::Vector(K::E_IDLING, {1.0001f, 2, 3}), false},
      {"floats 1e-6 apart", WorldStateProp::Float(K::E_IDLING, 1.0f), WorldStateProp::Float(K::E_IDLING, 1.000001f), false},
      {"event vs order of the same number", WorldStateProp::Event(K::E_EVENT, E_EventTypes::EnemyLost),
       WorldStateProp::Order(K::E_EVENT, AgentOrder::E_OrderType::E_DODGE), false},
      {"int vs bool", WorldStateProp::Int(K::E_IDLING, 1), WorldStateProp::Bool(K::E_IDLING, true), false},
      {"events", WorldStateProp::Event(K::E_EVENT, E_EventTypes::Hit), WorldStateProp::Event(K::E_EVENT, E_EventTypes::Hit), true},
  };
  // Both directions are checked, so an Equals that favours one side's kind would fail here.
  for (const EqualityCase& c : cases) {
    EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.name;
    EXPECT_EQ(c.b.Equals(c.a), c.equal) << c.name;
  }
  WorldStateProp p = WorldStateProp::Bool(K::E_IDLING, true);
  // Two missing properties count as equal, and a missing one never equals a present one;
  // GetWSProperty returns null for an unset key, so this matters when states are compared.
  EXPECT_TRUE(PropsEqual(nullptr, nullptr));
  EXPECT_FALSE(PropsEqual(&p, nullptr));
  EXPECT_FALSE(PropsEqual(nullptr, &p));
}

// A getter of the wrong kind must give false, 0, None, a zero vector or null, not the stored
// order's number reinterpreted.
TEST(WorldStatePropTest, ReadOutOfAnotherKindGivesTheNeutralValue) {
  WorldStateProp order = WorldStateProp::Order(K::E_ORDER, AgentOrder::E_OrderType::E_ATTACK);
  EXPECT_EQ(order.GetOrder(), AgentOrder::E_OrderType::E_ATTACK);
  EXPECT_FALSE(order.GetBool());
  EXPECT_EQ(order.GetInt(), 0);
  EXPECT_EQ(order.GetEvent(), E_EventTypes::None);
  EXPECT_EQ(order.GetVector(), Vec3{});
  EXPECT_EQ(order.GetAgent(), nullptr);
  char text[64];
  order.WriteText(text, sizeof text);
  EXPECT_STREQ(text, "E_ORDER: E_ATTACK");
}

TEST(WorldStateTest, WritesReplaceTheSlotAndKeepTheBitSetInStep) {
  WorldState ws;
  ws.SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
  ws.SetWSProperty(K::E_EVENT, true);  // a second write replaces the first, kind and all
  ASSERT_NE(ws.GetWSProperty(K::E_EVENT), nullptr);
  EXPECT_EQ(ws.GetWSProperty(K::E_EVENT)->PropType, E_PropType::E_BOOL);
  EXPECT_EQ(ws.GetEvent(K::E_EVENT), E_EventTypes::None);
  // The whole bit set is compared, so two writes to one key must leave exactly that key's bit and
  // no other.
  EXPECT_EQ(ws.GetPropBitSet(), 1u << static_cast<int>(K::E_EVENT));
  EXPECT_EQ(ws.GetWSProperty(K::E_IDLING), nullptr);
  EXPECT_EQ(ws.GetWSProperty(static_cast<K>(25)), nullptr);
  ws.Reset();
  EXPECT_EQ(ws.GetPropBitSet(), 0u);
  // Reset has to clear the slot along with its bit, or the old value could still be read.
  EXPECT_EQ(ws.GetWSProperty(K::E_EVENT), nullptr);
}

TEST(WorldStateTest, CopyKeepsKeysKindsAndValues) {
  WorldState from, to;
  from.SetWSProperty(K::E_ORDER, AgentOrder::E_OrderType::E_USE);
  from.SetWSProperty(K::E_AT_TARGET_POS, Vec3{1, 2, 3});
  // This key is absent from the source, so the copy must remove it; merging the two states would
  // leave an extra bit.
  to.SetWSProperty(K::E_IDLING, true);
  to.CopyWorldState(from);
  EXPECT_EQ(to.GetPropBitSet(), from.GetPropBitSet());
  EXPECT_EQ(to.GetOrder(K::E_ORDER), AgentOrder::E_OrderType::E_USE);
  EXPECT_EQ(to.GetNumWorldStateDifferences(from), 0);
  to.CopyWorldState(WorldState{});
  EXPECT_EQ(to.GetPropBitSet(), 0u);
}

// Differences look at keys set on either side and give the same count both ways, while unsatisfied
// counts depend on which state is asked.
TEST(WorldStateTest, DifferencesAndUnsatisfiedCounts) {
  WorldState trueK, falseK, empty, wide;
  trueK.SetWSProperty(K::E_ALERTED, true);
  falseK.SetWSProperty(K::E_ALERTED, false);
  wide.SetWSProperty(K::E_ALERTED, true);
  wide.SetWSProperty(K::E_IDLING, false);
  EXPECT_EQ(trueK.GetNumWorldStateDifferences(empty), 1);
  EXPECT_EQ(empty.GetNumWorldStateDifferences(trueK), 1);
  EXPECT_EQ(trueK.GetNumWorldStateDifferences(falseK), 1);
  EXPECT_EQ(trueK.GetNumWorldStateDifferences(trueK), 0);
  // E_ALERTED differs in value and E_IDLING is set on one side only, which makes 2.
  EXPECT_EQ(wide.GetNumWorldStateDifferences(falseK), 2);
  // Unsatisfied counts only this state's keys.
  EXPECT_EQ(trueK.GetNumUnsatisfiedWorldStateProps(wide), 0);
  // E_ALERTED matches, but E_IDLING is missing from trueK. A missing key does not pass for false,
  // so the count is 1.
  EXPECT_EQ(wide.GetNumUnsatisfiedWorldStateProps(trueK), 1);
  EXPECT_EQ(trueK.GetNumUnsatisfiedWorldStateProps(falseK), 1);
  EXPECT_EQ(trueK.GetNumUnsatisfiedWorldStateProps(empty), 1);
}

}  // namespace
}  // namespace sk
