// The action and order pools: reuse, the reset rules per kind and stale fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/agent_action_attack.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_action_injury.h"
#include "core/agent_action_roll.h"
#include "core/agent_action_rotate.h"
#include "core/agent_action_teleport.h"
#include "core/agent_action_weapon_show.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_order_factory.h"
#include "core_fakes.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using O = AgentOrder::E_OrderType;

// The cast is unchecked, so A must be the class that the factory creates for `type`.
template <class A>
A* Take(T type) {
  return static_cast<A*>(AgentActionFactory::Create(type));
}
// Hands an action back the way the game does: finished, then retired by a blackboard.
void Retire(AgentAction* a) {
  a->SetSuccess();
  AgentActionFactory::Return(a);
}

// Spares of one kind form a queue: a returned action goes to the back and is handed out after
// those already waiting.
TEST(ActionPool, ReuseIsFirstInFirstOutPerKind) {
  auto* a = Take<AgentActionAttack>(T::E_ATTACK);
  auto* b = Take<AgentActionAttack>(T::E_ATTACK);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Status, AgentAction::E_State::E_ACTIVE);
  // The pools are shared by the whole process, so earlier tests may have left spares; counts are
  // compared with this number, not with zero.
  const int spare = AgentActionFactory::UnusedCount(T::E_ATTACK);
  Retire(a);
  EXPECT_EQ(a->Status, AgentAction::E_State::E_UNUSED);
  EXPECT_EQ(AgentActionFactory::UnusedCount(T::E_ATTACK), spare + 1);
  // Drain older spares first; the returned one comes back after them.
  std::vector<AgentAction*> older;
  for (int i = 0; i < spare; ++i) older.push_back(AgentActionFactory::Create(T::E_ATTACK));
  // With two older spares, the loop above takes both and this third Create gets `a`.
  EXPECT_EQ(AgentActionFactory::Create(T::E_ATTACK), a);
  for (AgentAction* o : older) Retire(o);
  Retire(a);
  Retire(b);
}

TEST(ActionPool, KindsWithoutAClassYieldNull) {
  LogCapture log;
  EXPECT_EQ(AgentActionFactory::Create(T::E_ATTACK_JUMP), nullptr);
  EXPECT_EQ(AgentActionFactory::Create(T::E_COUNT), nullptr);
  // One line for each of the two refused kinds.
  EXPECT_EQ(log.Count("no AgentAction to create"), 2);
}

TEST(ActionPool, EveryOtherKindHasItsClass) {
  for (int k = 0; k < static_cast<int>(T::E_COUNT); ++k) {
    const T type = static_cast<T>(k);
    if (type == T::E_ATTACK_JUMP) continue;
    AgentAction* a = AgentActionFactory::Create(type);
    ASSERT_NE(a, nullptr) << ActionTypeName(type);
    // Guards against a kind being wired to another kind's class, which the unchecked cast in Take
    // would not notice.
    EXPECT_EQ(a->Type, type);
    Retire(a);
  }
}

// If a second return were accepted, the same object would be queued twice and could be handed to
// two owners at once. The pool keeps its count and logs the attempt instead.
TEST(ActionPool, ASecondReturnIsRefused) {
  LogCapture log;
  AgentAction* a = AgentActionFactory::Create(T::E_BLOCK);
  Retire(a);
  const int spare = AgentActionFactory::UnusedCount(T::E_BLOCK);
  AgentActionFactory::Return(a);
  EXPECT_EQ(AgentActionFactory::UnusedCount(T::E_BLOCK), spare);
  EXPECT_EQ(log.Count("returned while not handed out"), 1);
}

// Drains a kind so that the next Create reuses the one object we dirtied.
template <class A>
A* Reused(T type, void (*dirty)(A&)) {
  // Taking every waiting spare leaves the queue empty, so the dirtied object is alone in it after
  // Retire and must come back next. The spares are held until then and returned at the end; the
  // object that is handed back is the caller's to retire.
  std::vector<AgentAction*> spares;
  while (AgentActionFactory::UnusedCount(type) > 0) spares.push_back(AgentActionFactory::Create(type));
  A* a = Take<A>(type);
  dirty(*a);
  Retire(a);
  A* again = Take<A>(type);
  EXPECT_EQ(again, a);
  for (AgentAction* s : spares) Retire(s);
  return again;
}

// Shows that reuse is not a full reset: each kind clears certain fields and keeps others from its
// last use. Whoever creates an action has to set the kept fields itself, or it acts on old data.
TEST(ActionPool, ResetRulesAndStaleFieldsPerKind) {

  auto* attack = Reused<AgentActionAttack>(T::E_ATTACK, [](AgentActionAttack& x) {
    x.Hit = x.AttackPhaseDone = true;
    x.AttackType = E_AttackType::O;
    x.AttackDir = {1, 0, 0};
  });
  EXPECT_FALSE(attack->Hit);
  EXPECT_FALSE(attack->AttackPhaseDone);
  EXPECT_EQ(attack->AttackType, E_AttackType::None);
  EXPECT_EQ(attack->Data, nullptr);
  EXPECT_EQ(attack->AttackDir, Vec3(1, 0, 0));  // stale
  Retire(attack);

  // Neither the impulse nor the damage type is cleared here; only the status starts afresh.
  auto* injury = Reused<AgentActionInjury>(T::E_INJURY, [](AgentActionInjury& x) {
    x.Impuls = {0, 0, 7};
    x.DamageType = E_DamageType::Back;
  });
  EXPECT_EQ(injury->Impuls, Vec3(0, 0, 7));
  EXPECT_EQ(injury->DamageType, E_DamageType::Back);
  EXPECT_EQ(injury->Status, AgentAction::E_State::E_ACTIVE);
  Retire(injury);

  // All four fields go back: distances to 0, the move to Forward and the motion to Walk.
  auto* move = Reused<AgentActioCombatMove>(T::E_COMBAT_MOVE, [](AgentActioCombatMove& x) {
    x.DistanceToMove = 3;
    x.MinDistanceToTarget = 1;
    x.MoveType = E_MoveType::StrafeLeft;
    x.MotionType = E_MotionType::Run;
  });
  EXPECT_EQ(move->DistanceToMove, 0);
  EXPECT_EQ(move->MinDistanceToTarget, 0);
  EXPECT_EQ(move->MoveType, E_MoveType::Forward);
  EXPECT_EQ(move->MotionType, E_MotionType::Walk);
  Retire(move);

  // Mixed again: the flag is cleared, while the attacker's weapon stays as it was.
  auto* blocked = Reused<AgentActionDamageBlocked>(T::E_DAMAGE_BLOCKED, [](AgentActionDamageBlocked& x) {
    x.BreakBlock = true;
    x.AttackerWeapon = E_WeaponType::Bow;
  });
  EXPECT_FALSE(blocked->BreakBlock);
  EXPECT_EQ(blocked->AttackerWeapon, E_WeaponType::Bow);
  Retire(blocked);

  // The modifier goes back to 1, not 0, the same value a new action has.
  auto* rotate = Reused<AgentActionRotate>(T::Rotate, [](AgentActionRotate& x) {
    x.Direction = {1, 0, 0};
    x.RotationModifier = 0.5f;
  });
  EXPECT_EQ(rotate->Direction, Vec3::Zero());
  EXPECT_EQ(rotate->RotationModifier, 1);
  Retire(rotate);

  // The direction is kept. ToTarget was never set here, so its check only shows that it starts out
  // without a target.
  auto* roll = Reused<AgentActionRoll>(T::E_ROLL, [](AgentActionRoll& x) { x.Direction = {0, 0, -1}; });
  EXPECT_EQ(roll->Direction, Vec3(0, 0, -1));
  EXPECT_FALSE(roll->ToTarget.IsValid());
  Retire(roll);

  auto* teleport = Reused<AgentActionTeleport>(T::Teleport, [](AgentActionTeleport& x) { x.ShowParticle = x.FadeGui = true; });
  EXPECT_FALSE(teleport->ShowParticle);
  EXPECT_FALSE(teleport->FadeGui);
  Retire(teleport);

  auto* show = Reused<AgentActionWeaponShow>(T::E_WEAPON_SHOW, [](AgentActionWeaponShow& x) { x.Show = false; });
  // A reused action keeps the false from its last use, so creators must set Show each time.
  EXPECT_FALSE(show->Show);  // true only at construction
  Retire(show);
}

// Actors size the pools as they are made; a fight within the reserve constructs nothing, a returned
// spare still comes back before the never-used stock (so creators get the objects they got before
// the reserve existed), and a kind outgrowing its reserve keeps working and says so once.
TEST(ActionPool, ActorsReserveWhatTheyHoldAndAFightWithinItConstructsNothing) {
  constexpr int kActors = 300;  // more than any scene of this process had alive at once
  // Each joining actor enlarges the reserve of every kind by what one actor can hold.
  for (int i = 0; i < kActors; ++i) AgentActionFactory::ActorJoined();
  LogCapture log;
  for (const T type : {T::E_IDLE, T::E_COMBAT_MOVE, T::E_ATTACK, T::E_DEATH, T::Teleport}) {
    SCOPED_TRACE(std::string(ActionTypeName(type)));
    const int made = AgentActionFactory::ConstructedCount(type);
    // At least, not exactly: the process may have constructed more before this test. A kind of
    // which one actor holds 2 needs 600 for 300 actors.
    EXPECT_GE(made, AgentActionFactory::HeldByOneActor(type) * kActors);
    ASSERT_GT(AgentActionFactory::StockCount(type), 1);

    // `first` goes to the back of the queue, and the loop takes everything ahead of it: with 3
    // spares it creates 2. The next Create must return `first` although unused stock is available.
    AgentAction* first = AgentActionFactory::Create(type);
    Retire(first);
    std::vector<AgentAction*> queued;
    for (int i = AgentActionFactory::UnusedCount(type); i > 1; --i) queued.push_back(AgentActionFactory::Create(type));
    EXPECT_EQ(AgentActionFactory::Create(type), first);  // before the stock
    for (AgentAction* q : queued) Retire(q);
    Retire(first);

    std::vector<AgentAction*> held;
    // Both counts fall with each Create, so their sum is read once, before the loop starts.
    for (int i = AgentActionFactory::StockCount(type) + AgentActionFactory::UnusedCount(type); i > 0; --i)
      held.push_back(AgentActionFactory::Create(type));
    EXPECT_EQ(AgentActionFactory::ConstructedCount(type), made);
    EXPECT_EQ(log.Count("grew past its reserve"), 0);
    // Everything is handed out by now, so each of these three has to be constructed, yet only the
    // first one logs a line.
    for (int i = 0; i < 3; ++i) {
      held.push_back(AgentActionFactory::Create(type));
      ASSERT_NE(held.back(), nullptr);
    }
    EXPECT_EQ(AgentActionFactory::ConstructedCount(type), made + 3);
    EXPECT_EQ(log.Count("grew past its reserve"), 1);
    // The line appears once per kind, so the log is emptied before the next kind starts counting
    // from 0.
    log.Clear();
    for (AgentAction* h : held) Retire(h);
  }

  // An actor reset mid-action drops what its states may still finish: that object is never
  // handed out again and a fresh one takes its place in the stock, so the reserve stays whole.
  const int stock = AgentActionFactory::StockCount(T::E_BLOCK);
  // With the spares out of the way, the action to be dropped comes from the stock.
  std::vector<AgentAction*> spares;
  while (AgentActionFactory::UnusedCount(T::E_BLOCK) > 0) spares.push_back(AgentActionFactory::Create(T::E_BLOCK));
  AgentAction* dropped = AgentActionFactory::Create(T::E_BLOCK);
  AgentActionFactory::Abandon(dropped);
  // Abandon leaves the status alone, so a state that still holds the action can go on and finish
  // it.
  EXPECT_EQ(dropped->Status, AgentAction::E_State::E_ACTIVE);
  // Create took one from the stock and Abandon put a new one in, which brings the count back to
  // where it was.
  EXPECT_EQ(AgentActionFactory::StockCount(T::E_BLOCK), stock);
  dropped->SetSuccess();  // its state finishes it late; nobody retires it
  for (AgentAction* s : spares) Retire(s);
  std::vector<AgentAction*> all;
  for (int i = AgentActionFactory::StockCount(T::E_BLOCK) + AgentActionFactory::UnusedCount(T::E_BLOCK); i > 0; --i)
    all.push_back(AgentActionFactory::Create(T::E_BLOCK));
  // `all` now holds everything the pool could hand out, and the dropped action must not be among
  // it.
  EXPECT_EQ(std::count(all.begin(), all.end(), dropped), 0);
  for (AgentAction* a : all) Retire(a);
  // A late return is refused in the same way as a second one, so the dropped action cannot slip
  // back into the pool.
  AgentActionFactory::Return(dropped);
  EXPECT_EQ(log.Count("returned while not handed out"), 1);
  EXPECT_EQ(log.Count("grew past its reserve"), 0);
  // Takes back the joins made at the start, so later tests in this process do not see 300 extra
  // actors.
  for (int i = 0; i < kActors; ++i) AgentActionFactory::ActorLeft();
}

// These are built directly, without the pool, so no earlier use can affect the values.
TEST(ActionPool, NewActionsStartWithTheirConstructionValues) {
  EXPECT_TRUE(AgentActionWeaponShow().Show);
  EXPECT_EQ(AgentActioCombatMove().MotionType, E_MotionType::Walk);
  EXPECT_EQ(AgentActionRotate().RotationModifier, 1);
}

// Uses the core fixture because these tests need real actors as targets.
class AttackTextTest : public CoreTest {};

TEST_F(AttackTextTest, AttackDescribesItselfForDiagnostics) {
  Agent* target = MakeActor("Bowman01");
  AgentActionAttack attack;
  attack.AttackType = E_AttackType::Counter;
  attack.SetActive();
  // The parts are a fixed label, the target's name or "no target", the attack type and the status.
  EXPECT_EQ(attack.ToString(), "HumanActionAttack no target Counter E_ACTIVE");
  attack.Target = target;
  attack.SetFailed();
  EXPECT_EQ(attack.ToString(), "HumanActionAttack Bowman01 Counter E_FAILED");
}

// Create replaces only the type of a reused order; target and position stay from its last use, so
// whoever gives an order must set the fields it relies on.
TEST_F(AttackTextTest, OrdersKeepEverythingButTheirType) {
  Agent* target = MakeActor("target");
  // Emptied first, so that the order returned below is the next one handed out.
  std::vector<AgentOrder*> spares;
  while (AgentOrderFactory::UnusedCount() > 0) spares.push_back(AgentOrderFactory::Create(O::E_NONE));
  AgentOrder* o = AgentOrderFactory::Create(O::E_ATTACK);
  o->Target = target;
  o->Position = {1, 2, 3};
  AgentOrderFactory::Return(o);
  AgentOrder* again = AgentOrderFactory::Create(O::E_GOTO);
  EXPECT_EQ(again, o);
  EXPECT_EQ(again->Type, O::E_GOTO);
  EXPECT_EQ(again->Target.Get(), target);
  EXPECT_EQ(again->Position, Vec3(1, 2, 3));
  AgentOrderFactory::Return(again);
  for (AgentOrder* s : spares) AgentOrderFactory::Return(s);

  LogCapture log;
  // `again` went back a few lines up, so this is a second return, refused and logged as it is for
  // actions.
  AgentOrderFactory::Return(again);
  EXPECT_EQ(log.Count("returned while not handed out"), 1);
}

}  // namespace
}  // namespace sk::test
