/*
 * Builds the animation state machines of the enemies from constant tables. Each row lists state
 * kinds in index order, then the pairs that send an action type to one of those indexes. The
 * constructors near the end bind each class to its row; CreateStates then passes the row's kinds
 * through MakeState to fill AnimStates, and StateIndexFor searches the row's routes to turn an
 * action into an index into that same list. The two halves of a row meet only through the numbers
 * of the class's E_MyAnimState, so enumeration, state list and routes have to change together.
 */
#include "anim/anim_fsm_enemies.h"

#include <memory>

#include "anim/anim_states.h"

namespace sk {
namespace {

using K = E_AnimStateKind;
using A = AgentAction::E_Type;

// Turns a kind from a row into a new state object that the caller owns. CreateStates passes the
// same engine and owner for every entry, so all states of one machine are built on one ClipPlayer
// and one Agent. A new E_AnimStateKind needs a case here before a row can use it.
std::unique_ptr<AnimState> MakeState(E_AnimStateKind kind, ClipPlayer* engine, Agent* owner) {
  switch (kind) {
    case K::Idle:
      return std::make_unique<AnimStateIdle>(engine, owner);
    case K::GoTo:
      return std::make_unique<AnimStateGoTo>(engine, owner);
    case K::CombatMove:
      return std::make_unique<AnimStateCombatMove>(engine, owner);
    case K::Rotate:
      return std::make_unique<AnimStateRotate>(engine, owner);
    case K::AttackMelee:
      return std::make_unique<AnimStateAttackMelee>(engine, owner);
    case K::AttackBow:
      return std::make_unique<AnimStateAttackBow>(engine, owner);
    case K::AttackRoll:
      return std::make_unique<AnimStateAttackRoll>(engine, owner);
    case K::AttackWhirl:
      return std::make_unique<AnimStateAttackWhirl>(engine, owner);
    case K::PlayAnim:
      return std::make_unique<AnimStatePlayAnim>(engine, owner);
    case K::Injury:
      return std::make_unique<AnimStateInjury>(engine, owner);
    case K::InjuryPhased:
      return std::make_unique<AnimStateInjuryPhased>(engine, owner);
    case K::Knockdown:
      return std::make_unique<AnimStateKnockdown>(engine, owner);
    case K::Blocking:
      return std::make_unique<AnimStateBlocking>(engine, owner);
    case K::Death:
      return std::make_unique<AnimStateDeath>(engine, owner);
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a missing case. As each present enumerator has its case, only a value outside them gets here,
  // and CreateStates would then pass a null state to Put.
  return nullptr;
}

// Converts a scoped enumerator, which has no implicit conversion to int, into the plain index a
// Route stores. Being constexpr, it lets the rows below be constant-initialised, so they are ready
// before any dynamic initialisation runs.
template <class E>
constexpr int I(E state) {
  return static_cast<int>(state);
}

using SArcher = AnimFSMEnemyArcher::E_MyAnimState;
// The position in the state list is the index, so the list must follow E_MyAnimState: AttackBow
// stands fifth because attack is 4. The 9 and 10 count the filled entries of arrays sized 12 and
// 14. The rest are zero-filled, and a zero kind reads as Idle, so too high a state count would add
// idle states, while too low a count would cut off the last entries. E_BLOCK has no route here and
// gives -1.
const AnimMachineRow kArcher = {
    "AnimFSMEnemyArcher",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackBow, K::PlayAnim, K::Injury, K::Knockdown, K::Death},
    10,
    {{{A::E_GOTO, I(SArcher::gotoPos)},
      {A::E_COMBAT_MOVE, I(SArcher::combatMove)},
      {A::Rotate, I(SArcher::Rotate)},
      {A::E_ATTACK, I(SArcher::attack)},
      {A::E_WEAPON_SHOW, I(SArcher::idle)},
      {A::E_PLAY_ANIM, I(SArcher::playAnim)},
      {A::E_PLAY_IDLE_ANIM, I(SArcher::playAnim)},
      {A::E_INJURY, I(SArcher::injury)},
      {A::E_KNOCKDOWN, I(SArcher::knockdown)},
      {A::E_DEATH, I(SArcher::death)}}}};

using SSwordsman = AnimFSMEnemySwordsman::E_MyAnimState;
// Blocking comes after Death because E_BLOCK is 9 and E_DEATH is 8. The routes may stand in
// another order, since they are looked up by action and not by position.
const AnimMachineRow kSwordsman = {"AnimFSMEnemySwordsman",
                                   10,
                                   {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::Injury,
                                    K::Knockdown, K::Death, K::Blocking},
                                   11,
                                   {{{A::E_GOTO, I(SSwordsman::E_GOTO)},
                                     {A::E_COMBAT_MOVE, I(SSwordsman::E_COMBAT_MOVE)},
                                     {A::Rotate, I(SSwordsman::Rotate)},
                                     {A::E_ATTACK, I(SSwordsman::E_ATTACK_MELEE)},
                                     {A::E_WEAPON_SHOW, I(SSwordsman::E_IDLE)},
                                     {A::E_PLAY_ANIM, I(SSwordsman::E_PLAY_ANIM)},
                                     {A::E_PLAY_IDLE_ANIM, I(SSwordsman::E_PLAY_ANIM)},
                                     {A::E_INJURY, I(SSwordsman::E_INJURY)},
                                     {A::E_KNOCKDOWN, I(SSwordsman::Knockdown)},
                                     {A::E_BLOCK, I(SSwordsman::E_BLOCK)},
                                     {A::E_DEATH, I(SSwordsman::E_DEATH)}}}};

using SPeasant = AnimFSMEnemyPeasant::E_MyAnimState;
// Has the archer's layout except at index 4, where AttackMelee takes the place of AttackBow.
// E_PLAY_ANIM and E_PLAY_IDLE_ANIM both go to index 5, which is why ten routes serve nine states.
const AnimMachineRow kPeasant = {
    "AnimFSMEnemyPeasant",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::Injury, K::Knockdown, K::Death},
    10,
    {{{A::E_GOTO, I(SPeasant::gotoPos)},
      {A::E_COMBAT_MOVE, I(SPeasant::combatMove)},
      {A::Rotate, I(SPeasant::Rotate)},
      {A::E_ATTACK, I(SPeasant::attackMelee)},
      {A::E_WEAPON_SHOW, I(SPeasant::idle)},
      {A::E_PLAY_ANIM, I(SPeasant::playAnim)},
      {A::E_PLAY_IDLE_ANIM, I(SPeasant::playAnim)},
      {A::E_INJURY, I(SPeasant::injury)},
      {A::E_KNOCKDOWN, I(SPeasant::knockdown)},
      {A::E_DEATH, I(SPeasant::death)}}}};

using SDoubleSwordsman = AnimFSMEnemyDoubleSwordsman::E_MyAnimState;
// Death is 7 and Knockdown 8 here, the reverse of the swordsman and peasant rows, so a state list
// copied from those would swap the two. The whirl has a state of its own at index 9, chosen by
// E_ATTACK_WHIRL, while E_ATTACK still leads to the melee state at 4.
const AnimMachineRow kDoubleSwordsman = {"AnimFSMEnemyDoubleSwordsman",
                                         10,
                                         {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim,
                                          K::Injury, K::Death, K::Knockdown, K::AttackWhirl},
                                         11,
                                         {{{A::E_GOTO, I(SDoubleSwordsman::GotoPos)},
                                           {A::E_COMBAT_MOVE, I(SDoubleSwordsman::CombatMove)},
                                           {A::Rotate, I(SDoubleSwordsman::Rotate)},
                                           {A::E_ATTACK, I(SDoubleSwordsman::Attack)},
                                           {A::E_WEAPON_SHOW, I(SDoubleSwordsman::Idle)},
                                           {A::E_PLAY_ANIM, I(SDoubleSwordsman::PlayAnim)},
                                           {A::E_PLAY_IDLE_ANIM, I(SDoubleSwordsman::PlayAnim)},
                                           {A::E_INJURY, I(SDoubleSwordsman::Injury)},
                                           {A::E_KNOCKDOWN, I(SDoubleSwordsman::Knockdown)},
                                           {A::E_DEATH, I(SDoubleSwordsman::Death)},
                                           {A::E_ATTACK_WHIRL, I(SDoubleSwordsman::AttackWhirl)}}}};

using SMiniBoss = AnimFSMEnemyMiniBoss::E_MyAnimState;
// AttackRoll at index 5 pushes the later states up by one: PlayAnim is 6 here and 5 in the other
// rows. There is no Knockdown state and no route for E_KNOCKDOWN, so that action gives -1.
const AnimMachineRow kMiniBoss = {"AnimFSMEnemyMiniBoss",
                                  10,
                                  {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::AttackRoll,
                                   K::PlayAnim, K::Injury, K::Blocking, K::Death},
                                  11,
                                  {{{A::E_GOTO, I(SMiniBoss::E_GOTO)},
                                    {A::E_COMBAT_MOVE, I(SMiniBoss::E_COMBAT_MOVE)},
                                    {A::Rotate, I(SMiniBoss::Rotate)},
                                    {A::E_ATTACK, I(SMiniBoss::E_ATTACK_MELEE)},
                                    {A::E_ATTACK_ROLL, I(SMiniBoss::AttackRoll)},
                                    {A::E_WEAPON_SHOW, I(SMiniBoss::E_IDLE)},
                                    {A::E_PLAY_ANIM, I(SMiniBoss::E_PLAY_ANIM)},
                                    {A::E_PLAY_IDLE_ANIM, I(SMiniBoss::E_PLAY_ANIM)},
                                    {A::E_INJURY, I(SMiniBoss::E_INJURY)},
                                    {A::E_BLOCK, I(SMiniBoss::E_BLOCK)},
                                    {A::E_DEATH, I(SMiniBoss::E_DEATH)}}}};

using SBoss01 = AnimFSMEnemyBoss01::E_MyAnimState;
// Blocking takes index 7, where the peasant has Knockdown, and the routes change with it: E_BLOCK
// gives 7 and E_KNOCKDOWN gives -1.
const AnimMachineRow kBoss01 = {
    "AnimFSMEnemyBoss01",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::Injury, K::Blocking, K::Death},
    10,
    {{{A::E_GOTO, I(SBoss01::E_GOTO)},
      {A::E_COMBAT_MOVE, I(SBoss01::E_COMBAT_MOVE)},
      {A::Rotate, I(SBoss01::Rotate)},
      {A::E_ATTACK, I(SBoss01::E_ATTACK_MELEE)},
      {A::E_WEAPON_SHOW, I(SBoss01::E_IDLE)},
      {A::E_PLAY_ANIM, I(SBoss01::E_PLAY_ANIM)},
      {A::E_PLAY_IDLE_ANIM, I(SBoss01::E_PLAY_ANIM)},
      {A::E_INJURY, I(SBoss01::E_INJURY)},
      {A::E_BLOCK, I(SBoss01::E_BLOCK)},
      {A::E_DEATH, I(SBoss01::E_DEATH)}}}};

using SBoss02 = AnimFSMEnemyBoss02::E_MyAnimState;
// Matches the first boss's row in kinds and numbers, but takes its indexes from its own
// enumeration, so one boss can be renumbered without touching the other.
const AnimMachineRow kBoss02 = {
    "AnimFSMEnemyBoss02",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::Injury, K::Blocking, K::Death},
    10,
    {{{A::E_GOTO, I(SBoss02::E_GOTO)},
      {A::E_COMBAT_MOVE, I(SBoss02::E_COMBAT_MOVE)},
      {A::Rotate, I(SBoss02::Rotate)},
      {A::E_ATTACK, I(SBoss02::E_ATTACK_MELEE)},
      {A::E_WEAPON_SHOW, I(SBoss02::E_IDLE)},
      {A::E_PLAY_ANIM, I(SBoss02::E_PLAY_ANIM)},
      {A::E_PLAY_IDLE_ANIM, I(SBoss02::E_PLAY_ANIM)},
      {A::E_INJURY, I(SBoss02::E_INJURY)},
      {A::E_BLOCK, I(SBoss02::E_BLOCK)},
      {A::E_DEATH, I(SBoss02::E_DEATH)}}}};

using SBoss03 = AnimFSMEnemyBoss03::E_MyAnimState;
const AnimMachineRow kBoss03 = {
    "AnimFSMEnemyBoss03",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::Injury, K::Blocking, K::Death},
    10,
    {{{A::E_GOTO, I(SBoss03::E_GOTO)},
      {A::E_COMBAT_MOVE, I(SBoss03::E_COMBAT_MOVE)},
      {A::Rotate, I(SBoss03::Rotate)},
      {A::E_ATTACK, I(SBoss03::E_ATTACK_MELEE)},
      {A::E_WEAPON_SHOW, I(SBoss03::E_IDLE)},
      {A::E_PLAY_ANIM, I(SBoss03::E_PLAY_ANIM)},
      {A::E_PLAY_IDLE_ANIM, I(SBoss03::E_PLAY_ANIM)},
      {A::E_INJURY, I(SBoss03::E_INJURY)},
      {A::E_BLOCK, I(SBoss03::E_BLOCK)},
      {A::E_DEATH, I(SBoss03::E_DEATH)}}}};

using SBossOrochi = AnimFSMEnemyBossOrochi::E_MyAnimState;
// Index 6 holds InjuryPhased where the other bosses have Injury. E_INJURY still routes to 6, so
// the same action reaches AnimStateInjuryPhased with no special case in the lookup.
const AnimMachineRow kBossOrochi = {
    "AnimFSMEnemyBossOrochi",
    9,
    {K::Idle, K::GoTo, K::CombatMove, K::Rotate, K::AttackMelee, K::PlayAnim, K::InjuryPhased, K::Blocking, K::Death},
    10,
    {{{A::E_GOTO, I(SBossOrochi::E_GOTO)},
      {A::E_COMBAT_MOVE, I(SBossOrochi::E_COMBAT_MOVE)},
      {A::Rotate, I(SBossOrochi::Rotate)},
      {A::E_ATTACK, I(SBossOrochi::E_ATTACK_MELEE)},
      {A::E_WEAPON_SHOW, I(SBossOrochi::E_IDLE)},
      {A::E_PLAY_ANIM, I(SBossOrochi::E_PLAY_ANIM)},
      {A::E_PLAY_IDLE_ANIM, I(SBossOrochi::E_PLAY_ANIM)},
      {A::E_INJURY, I(SBossOrochi::E_INJURY)},
      {A::E_BLOCK, I(SBossOrochi::E_BLOCK)},
      {A::E_DEATH, I(SBossOrochi::E_DEATH)}}}};

}  // namespace

// Puts the state made from entry i at index i, which is what makes the numbers returned by
// StateIndexFor point at the intended states.
void AnimFSMEnemy::CreateStates() {
  // Sized before the loop so that each index given to Put already has a slot, 0 to 9 for a
  // ten-state row.
  AnimStates.resize(static_cast<size_t>(row_.stateCount));
  for (int i = 0; i < row_.stateCount; ++i) Put(i, MakeState(row_.states[static_cast<size_t>(i)], AnimEngine, Owner));
}

// Scans the routes in order and returns the state of the first match, so a second route for the
// same action would never be reached. For the double swordsman, E_DEATH matches the tenth route
// and gives 7.
int AnimFSMEnemy::StateIndexFor(AgentAction::E_Type type) const {
  // Stops at routeCount and not at the array size: the unused routes are zero-filled and would
  // send an action type of value 0 to state 0.
  for (int i = 0; i < row_.routeCount; ++i)
    if (row_.routes[static_cast<size_t>(i)].action == type) return row_.routes[static_cast<size_t>(i)].state;
  // No row uses a negative index, so -1 marks an action without a route and must not be used as an
  // index.
  return -1;
}

// These constructors only choose a row. The base keeps a reference to it, not a copy, which works
// because the rows have static storage and last as long as the program.
AnimFSMEnemyArcher::AnimFSMEnemyArcher(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kArcher) {}
AnimFSMEnemySwordsman::AnimFSMEnemySwordsman(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kSwordsman) {}
AnimFSMEnemyPeasant::AnimFSMEnemyPeasant(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kPeasant) {}
AnimFSMEnemyDoubleSwordsman::AnimFSMEnemyDoubleSwordsman(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kDoubleSwordsman) {}
AnimFSMEnemyMiniBoss::AnimFSMEnemyMiniBoss(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kMiniBoss) {}
AnimFSMEnemyBoss01::AnimFSMEnemyBoss01(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kBoss01) {}
AnimFSMEnemyBoss02::AnimFSMEnemyBoss02(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kBoss02) {}
AnimFSMEnemyBoss03::AnimFSMEnemyBoss03(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kBoss03) {}
AnimFSMEnemyBossOrochi::AnimFSMEnemyBossOrochi(ClipPlayer* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner, kBossOrochi) {}

}  // namespace sk
