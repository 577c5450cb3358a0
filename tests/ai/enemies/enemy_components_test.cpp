// What each enemy kind gives its agent, how it leaves the pool, how its moods move each physics
// step and on the actions it is handed, and the boss's footsteps.
#include <span>
#include <string>
#include <vector>

#include "ai/enemies/component_enemy.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "core/agent_action_factory.h"
#include "enemies_fixture.h"
#include "platform/game_time.h"

namespace sk::test {
namespace {

using A = E_GOAPAction;
using G = E_GOAPGoals;
using K = E_PropKey;
using T = AgentAction::E_Type;

// Builds enemies of six kinds through the fixture and checks what each component does for its
// agent: the actions and goals it adds, the world state it leaves on activation, and how the moods
// move. Moods change by two paths: the physics step, which the tests trigger by calling
// FixedUpdate themselves, and actions added to the blackboard, which the component hears as a
// handler. The enemy has to be made first, because the helpers write through the fixture's enemy
// pointer; ranges and moods follow, then a single step or action, so the results can be worked out
// by hand.
std::vector<A> ActionKinds(const Agent& a) {
  std::vector<A> out;
  // A null action is listed as A::invalid, so a kind that was registered but not created breaks
  // the comparison instead of passing by its key.
  for (const auto& [kind, action] : a.m_Actions) out.push_back(action ? kind : A::invalid);
  return out;
}
// Keeps the order of m_GoalSet, since the tables compare order as well as content.
std::vector<G> GoalKinds(GOAPManager& m) {
  std::vector<G> out;
  for (const auto& g : m.m_GoalSet) out.push_back(g->GoalType);
  return out;
}

// Each Make builds a further actor and points the fixture's enemy at it, so the helpers below act
// on the newest one.
class EnemyComponentsTest : public EnemiesTest {
 protected:
  // Makes an enemy of the kind named, returning its component.
  ComponentEnemy* Make(const std::string& kind) {
    if (kind == "swordsman") return MakeEnemy<ComponentEnemySwordsman>();
    if (kind == "peasant") return MakeEnemy<ComponentEnemyPeasant>();
    if (kind == "double") return MakeEnemy<ComponentEnemyDoubleSwordsman>();
    if (kind == "archer") return MakeEnemy<ComponentEnemyArcher>();
    if (kind == "miniboss") return MakeEnemy<ComponentEnemyMiniBoss>();
    // The boss is also the answer for a name not listed above, so a misspelt kind gives a boss and
    // not an error.
    return MakeEnemy<ComponentEnemyBossOrochi>();
  }
  // Hands the enemy a fresh agent action the way any creator does.
  AgentAction* Hand(T type) {
    AgentAction* a = AgentActionFactory::Create(type);
    // Handlers run inside ActionAdd, so callers can check the moods right after Hand returns
    // without running a frame.
    enemy->BlackBoard.ActionAdd(a);
    return a;
  }
  // Writes the moods directly, with no clamping, so a test can start from chosen values. The
  // argument order is the same as in Reaction.
  void Moods(float rage, float fear, float dodge, float berserk) {
    BlackBoard& bb = enemy->BlackBoard;
    bb.Rage = rage;
    bb.Fear = fear;
    bb.Dodge = dodge;
    bb.Berserk = berserk;
  }
  // The injury and attack modificators all differ, so a component that picks the wrong one gives a
  // wrong sum. The minima of rage and fear are above zero, which tells a reset to the minimum from
  // a reset to 0. The per-step modificators are left to the tests that use them.
  void Ranges() {
    BlackBoard& bb = enemy->BlackBoard;
    bb.RageMin = 0.1f, bb.RageMax = 1, bb.FearMin = 0.05f, bb.FearMax = 1;
    bb.DodgeMin = 0, bb.DodgeMax = 1, bb.BerserkMin = 0, bb.BerserkMax = 1;
    bb.FearInjuryModificator = 0.3f, bb.RageInjuryModificator = 0.2f, bb.DodgeInjuryModificator = 0.25f;
    bb.BerserkInjuryModificator = 0.15f, bb.FearAttackModificator = 0.1f, bb.DodgeAttackModificator = 0.4f;
    bb.BerserkAttackModificator = 0.35f;
  }
};

// The vectors are compared element by element, so swapping two entries fails the test just as
// leaving one out does.
struct KindSets {
  const char* kind;
  std::vector<A> actions;
  std::vector<G> goals;
};

TEST_F(EnemyComponentsTest, EachKindGivesItsActionsAndGoalsInOrderAndListensToItsBlackboard) {
  const std::vector<KindSets> table = {
      {"swordsman",
       {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward,
        A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow, A::weaponHide,
        A::attackMeleeOnce, A::attackCounter, A::block, A::playAnim, A::tount, A::injury, A::knockdown, A::death},
       {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
        G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_DO_BLOCK, G::E_ALERT, G::E_CALM, G::E_USE_WORLD_OBJECT,
        G::E_PLAY_ANIM, G::E_IDLE_ANIM, G::E_REACT_TO_DAMAGE}},
      {"peasant",
       {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward,
        A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow, A::weaponHide,
        A::attackMeleeOnce, A::injury, A::knockdown, A::death},
       {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
        G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_ALERT, G::E_CALM, G::E_REACT_TO_DAMAGE}},
      {"double",
       {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward,
        A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow, A::weaponHide,
        A::attackMeleeTwoSwords, A::attackWhirl, A::playAnim, A::tount, A::injury, A::knockdown, A::death},
       {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
        G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_ALERT, G::E_CALM, G::E_USE_WORLD_OBJECT, G::E_PLAY_ANIM,
        G::E_IDLE_ANIM, G::E_REACT_TO_DAMAGE}},
      {"archer",
       {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward,
        A::lookatTarget, A::weaponShow, A::attackBow, A::injury, A::knockdown, A::death},
       {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
        G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_ALERT, G::E_REACT_TO_DAMAGE}},
      {"miniboss",
       {A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackMeleeOnce, A::attackRoll, A::playAnim,
        A::injury, A::death},
       {G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_PLAY_ANIM, G::E_REACT_TO_DAMAGE}},
      {"boss",
       {A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackBoss, A::attackMeleeOnce, A::playAnim,
        A::injuryOrochi, A::death},
       {G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_REACT_TO_DAMAGE}},
  };
  for (const KindSets& k : table) {
    SCOPED_TRACE(k.kind);
    ComponentEnemy* c = Make(k.kind);
    EXPECT_EQ(c->Agent(), enemy);
    EXPECT_EQ(ActionKinds(*enemy), k.actions);
    EXPECT_EQ(GoalKinds(Goals(*enemy)), k.goals);
    // A reference, not a copy, so the count after the actor is enabled again sees the handler list
    // as it is then.
    const std::vector<IActionHandler*>& handlers = enemy->BlackBoard.m_ActionHandlers;
    // Asks for exactly one entry: a component listed twice would react twice to each action. The
    // cast gives both sides of the comparison the same pointer type.
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), static_cast<IActionHandler*>(c)), 1);
    // Enabling again (a pooled actor switched off and on) sets nothing up a second time.
    enemy->Node().SetActive(false);
    enemy->Node().SetActive(true);
    // Gives work put off until the next frame a chance to run, so a repeated set-up would show in
    // the counts below.
    Frames(1);
    EXPECT_EQ(ActionKinds(*enemy).size(), k.actions.size());
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), static_cast<IActionHandler*>(c)), 1);
  }
}

TEST_F(EnemyComponentsTest, ActivationWritesTheSpawnWorldStateAfterTheAgentAndResetsRage) {
  // Only the two bosses are expected to come out of the pool with the weapon already in hand.
  const struct {
    const char* kind;
    bool armed;
  } table[] = {{"swordsman", false}, {"peasant", false}, {"double", false},
               {"archer", false},    {"miniboss", true},  {"boss", true}};
  const K cleared[] = {K::E_ATTACK_TARGET, K::E_LOOKING_AT_TARGET, K::E_USE_WORLD_OBJECT, K::E_PLAY_ANIM,
                       K::E_IN_DODGE,      K::E_IN_WEAPONS_RANGE,  K::E_IN_BLOCK,         K::E_ALERTED,
                       K::E_IN_COMBAT_RANGE, K::E_AHEAD_OF_ENEMY, K::E_BEHIND_ENEMY,      K::MoveToRight,
                       K::MoveToLeft};
  for (const auto& k : table) {
    SCOPED_TRACE(k.kind);
    Make(k.kind);
    // Left over from the actor's previous life in the pool.
    WorldState& ws = WS(*enemy);
    // From here on each value is the opposite of, or different from, what activation should leave,
    // so a key that activation forgets keeps its old value and fails.
    for (K key : cleared) ws.SetWSProperty(key, true);
    ws.SetWSProperty(K::E_IDLING, false);
    ws.SetWSProperty(K::E_AT_TARGET_POS, false);
    ws.SetWSProperty(K::E_WEAPON_IN_HANDS, !k.armed);
    ws.SetWSProperty(K::E_ORDER, AgentOrder::E_OrderType::E_ATTACK);
    ws.SetWSProperty(K::E_EVENT, E_EventTypes::Died);
    // A minimum of 0.3 rather than 0 shows that rage restarts from RageMin and is not simply
    // cleared.
    enemy->BlackBoard.RageMin = 0.3f;
    enemy->BlackBoard.RageMax = 1;

    Activate(*enemy);
    EXPECT_FLOAT_EQ(enemy->BlackBoard.Rage, 0.3f);
    // The key's number is printed because the trace names only the kind, not which key failed.
    for (K key : cleared) EXPECT_FALSE(Is(*enemy, key)) << static_cast<int>(key);
    EXPECT_TRUE(Is(*enemy, K::E_IDLING));
    EXPECT_TRUE(Is(*enemy, K::E_AT_TARGET_POS));
    EXPECT_EQ(Is(*enemy, K::E_WEAPON_IN_HANDS), k.armed);
    EXPECT_EQ(ws.GetOrder(K::E_ORDER), AgentOrder::E_OrderType::E_NONE);
    EXPECT_EQ(ws.GetEvent(K::E_EVENT), E_EventTypes::None);
  }
}

TEST_F(EnemyComponentsTest, MeleeKindsMoveTheirMoodsWithTheBlackboardsRuleEachStep) {
  // The archer is left out because it has its own rule, tested next.
  for (const char* kind : {"swordsman", "peasant", "double", "miniboss", "boss"}) {
    SCOPED_TRACE(kind);
    ComponentEnemy* c = Make(kind);
    Ranges();
    BlackBoard& bb = enemy->BlackBoard;
    // Three different rates, so moods that swap their modificators are caught.
    bb.RageModificator = 0.5f;
    bb.BerserkModificator = 0.25f;
    bb.DodgeModificator = 1;
    Moods(0.2f, 0.5f, 0.1f, 0);
    // Called directly for exactly one step. The rates are per second: with a step of 0.02 s, for
    // example, rage would go from 0.2 to 0.21, berserk from 0 to 0.005 and dodge from 0.1 to 0.12,
    // all inside the ranges. No hero is made here, so these moods move without a target.
    c->FixedUpdate();
    const float dt = Time::FixedDeltaTime();
    EXPECT_FLOAT_EQ(bb.Rage, 0.2f + 0.5f * dt);
    EXPECT_FLOAT_EQ(bb.Berserk, 0.25f * dt);
    EXPECT_FLOAT_EQ(bb.Dodge, 0.1f + dt);
  }
}

TEST_F(EnemyComponentsTest, ArcherMoodsRiseAFullStepEachPhysicsStepWithATarget) {
  auto* archer = MakeEnemy<ComponentEnemyArcher>();
  MakeHero();
  Ranges();
  BlackBoard& bb = enemy->BlackBoard;
  bb.FearModificator = 0.1f;
  bb.RageModificator = 0.2f;
  bb.DodgeModificator = 1;  // the blackboard's rule is not the archer's: dodge stays
  // Rage rises by its whole modificator whenever there is a target: 0.4 + 0.2 = 0.6. Fear rises
  // only when the target is close: 0.3 + 0.1 = 0.4 at 3 m, but it stays at 0.3 from 3.6 m on.
  const struct {
    bool target;
    float distance;
    float fear, rage;
  } table[] = {
      {false, 2, 0.3f, 0.4f},  // no target: nothing moves
      {true, 3, 0.4f, 0.6f},   // close: fear and rage, unscaled by time
      {true, 3.6f, 0.3f, 0.6f},
      {true, 8, 0.3f, 0.6f},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.distance);
    bb.DesiredTarget = row.target ? hero : nullptr;
    // Moves only the hero's node and does not write the blackboard's DistanceToTarget. No frame
    // runs before the step, so the archer has to find the distance from the positions.
    PlaceHero(row.distance, 0);
    // Starts each row from the same moods, so the rows do not add up and their order does not
    // matter.
    Moods(0.4f, 0.3f, 0.2f, 0);
    archer->FixedUpdate();
    EXPECT_FLOAT_EQ(bb.Fear, row.fear);
    EXPECT_FLOAT_EQ(bb.Rage, row.rage);
    EXPECT_FLOAT_EQ(bb.Dodge, 0.2f);
  }
  // Clamped to the maxima.
  bb.DesiredTarget = hero;
  // At 1 m both moods rise, so both limits are tested: 0.95 + 0.1 for fear and 0.95 + 0.2 for rage
  // would pass 1.
  PlaceHero(1, 0);
  Moods(0.95f, 0.95f, 0, 0);
  archer->FixedUpdate();
  EXPECT_FLOAT_EQ(bb.Fear, 1);
  EXPECT_FLOAT_EQ(bb.Rage, 1);
}

struct Reaction {
  const char* what;
  T type;
  // Used only by E_COMBAT_MOVE rows; the others carry None as a filler.
  E_MoveType move;
  float rage, fear, dodge, berserk;
};

// Each row from rage 0.5, fear 0.5, dodge 0.2, berserk 0.2: the moods after the action is handed.
void ExpectReactions(Agent& enemy, std::span<const Reaction> table) {
  for (const Reaction& r : table) {
    SCOPED_TRACE(r.what);
    BlackBoard& bb = enemy.BlackBoard;
    bb.Rage = 0.5f;
    bb.Fear = 0.5f;
    bb.Dodge = 0.2f;
    bb.Berserk = 0.2f;
    AgentAction* a = AgentActionFactory::Create(r.type);
    // Has to be set before ActionAdd, because the handler reads the direction while the action is
    // being added.
    if (r.type == T::E_COMBAT_MOVE) static_cast<AgentActioCombatMove*>(a)->MoveType = r.move;
    bb.ActionAdd(a);
    EXPECT_FLOAT_EQ(bb.Rage, r.rage);
    EXPECT_FLOAT_EQ(bb.Fear, r.fear);
    EXPECT_FLOAT_EQ(bb.Dodge, r.dodge);
    EXPECT_FLOAT_EQ(bb.Berserk, r.berserk);
  }
}

TEST_F(EnemyComponentsTest, PeasantReactsToInjuriesAttacksAndStepsBack) {
  MakeEnemy<ComponentEnemyPeasant>();
  Ranges();
  // From rage 0.5, fear 0.5, dodge 0.2, berserk 0.2; dodge and berserk are never touched.
  const Reaction table[] = {
      {"injury", T::E_INJURY, E_MoveType::None, 0.7f, 0.8f, 0.2f, 0.2f},
      {"attack", T::E_ATTACK, E_MoveType::None, 0.1f, 0.6f, 0.2f, 0.2f},
      {"step back", T::E_COMBAT_MOVE, E_MoveType::Backward, 0.5f, 0.05f, 0.2f, 0.2f},
      {"step forward", T::E_COMBAT_MOVE, E_MoveType::Forward, 0.5f, 0.5f, 0.2f, 0.2f},
      {"blocked", T::E_DAMAGE_BLOCKED, E_MoveType::None, 0.5f, 0.5f, 0.2f, 0.2f},
      {"whirl", T::E_ATTACK_WHIRL, E_MoveType::None, 0.5f, 0.5f, 0.2f, 0.2f},
  };
  // An injury adds both injury modificators: rage 0.5 + 0.2, fear 0.5 + 0.3. An attack drops rage
  // to RageMin, 0.1, and adds 0.1 to fear. A step back drops fear to FearMin, 0.05, while a step
  // forward changes nothing.
  ExpectReactions(*enemy, table);
  // Clamped: a big injury stops at the maxima.
  Moods(0.9f, 0.9f, 0, 0);
  // Unclamped, fear would reach 0.9 + 0.3 = 1.2 and rage 0.9 + 0.2 = 1.1.
  Hand(T::E_INJURY);
  EXPECT_FLOAT_EQ(enemy->BlackBoard.Fear, 1);
  EXPECT_FLOAT_EQ(enemy->BlackBoard.Rage, 1);
}

TEST_F(EnemyComponentsTest, ArcherReactsToInjuriesAndAttacksOnly) {
  MakeEnemy<ComponentEnemyArcher>();
  Ranges();
  const Reaction table[] = {
      {"injury", T::E_INJURY, E_MoveType::None, 0.5f, 0.8f, 0.2f, 0.2f},
      {"attack", T::E_ATTACK, E_MoveType::None, 0.1f, 0.6f, 0.2f, 0.2f},
      {"step back", T::E_COMBAT_MOVE, E_MoveType::Backward, 0.5f, 0.5f, 0.2f, 0.2f},
      {"blocked", T::E_DAMAGE_BLOCKED, E_MoveType::None, 0.5f, 0.5f, 0.2f, 0.2f},
  };
  // Unlike the peasant, the archer gains no rage from an injury and loses no fear by stepping
  // back; its attack row is the same.
  ExpectReactions(*enemy, table);
}

TEST_F(EnemyComponentsTest, MeleeKindsReactWithTheBlackboardsRule) {
  for (const char* kind : {"swordsman", "double", "miniboss", "boss"}) {
    SCOPED_TRACE(kind);
    Make(kind);
    Ranges();
    // The blackboard's rule also steps dodge and berserk on an injury, which the peasant's does not.
    Moods(0.5f, 0.5f, 0.2f, 0.2f);
    Hand(T::E_INJURY);
    // Dodge is 0.2 + 0.25 and berserk 0.2 + 0.15, each from its own injury modificator.
    EXPECT_FLOAT_EQ(enemy->BlackBoard.Dodge, 0.45f);
    EXPECT_FLOAT_EQ(enemy->BlackBoard.Berserk, 0.35f);
    // The injury has just moved the moods, so they are set again before the attack is measured.
    Moods(0.5f, 0.5f, 0.2f, 0.2f);
    Hand(T::E_ATTACK);
    // The attack spends rage down to RageMin, while berserk builds up by its attack modificator,
    // 0.2 + 0.35.
    EXPECT_FLOAT_EQ(enemy->BlackBoard.Rage, 0.1f);
    EXPECT_FLOAT_EQ(enemy->BlackBoard.Berserk, 0.55f);
  }
}

TEST_F(EnemyComponentsTest, BossStepsAtTheCadenceOfItsWalkOrRun) {
  auto* boss = MakeEnemy<ComponentEnemyBossOrochi>();
  Frames(30);  // the level clock moves past 0
  BlackBoard& bb = enemy->BlackBoard;
  const float now = Time::TimeSinceLevelLoad();
  // A StepTime of 0 should count as already due in the rows below, which needs a clock that has
  // left 0; otherwise the test stops here.
  ASSERT_GT(now, 0.1f);
  const struct {
    E_MotionType motion;
    float stepTime;
    // Stands in for the random draw. Fractions 0 and 1 give the two ends of the interval: 0.4 to
    // 0.43 s for a walk, 0.25 to 0.28 s for a run.
    float fraction;
    float expected;  // offset from now; negative: unchanged
  } table[] = {
      {E_MotionType::Walk, 0, 0.0f, 0.4f},  {E_MotionType::Walk, 0, 1.0f, 0.43f},
      {E_MotionType::Run, 0, 0.0f, 0.25f},  {E_MotionType::Run, 0, 1.0f, 0.28f},
      {E_MotionType::Sprint, 0, 0, -1},     {E_MotionType::None, 0, 0, -1},
      {E_MotionType::Walk, 1e6f, 0, -1},  // the next step is not due yet
  };
  for (const auto& row : table) {
    bb.MotionType = row.motion;
    boss->StepTime = row.stepTime;
    // A row that takes no step may leave its fraction unused, and the next row must not draw it.
    Random::ClearInjected();
    Random::InjectFloat(row.fraction);
    // Called directly, with no frame in between, so the clock still reads now for every row.
    boss->LateUpdate();
    if (row.expected < 0)
      EXPECT_FLOAT_EQ(boss->StepTime, row.stepTime) << static_cast<int>(row.motion);
    else
      EXPECT_NEAR(boss->StepTime, now + row.expected, 1e-4f) << static_cast<int>(row.motion);
  }
  // A step time left from an earlier life could keep the footsteps waiting after a respawn, so
  // activation has to set it back to 0.
  boss->StepTime = 5;
  Activate(*enemy);
  EXPECT_EQ(boss->StepTime, 0);
}

}  // namespace
}  // namespace sk::test
