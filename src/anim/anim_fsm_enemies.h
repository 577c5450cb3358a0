#pragma once
// The enemies' state machines, one row of data per kind: which state stands at
// each index of the kind's E_MyAnimState, and which action kind selects which
// state. AnimFSMEnemy builds and runs any row; the kinds keep their own names
// and state enumerations as thin classes over it, so a reader sees every kind's
// machine in one table (anim_fsm_enemies.cpp) and a change to how a machine is
// built is made once.
#include <array>
#include <cstdint>

#include "anim/anim_fsm.h"

namespace sk {

// The state classes a machine row can place.
enum class E_AnimStateKind : uint8_t {
  Idle,
  GoTo,
  CombatMove,
  Rotate,
  AttackMelee,
  AttackBow,
  AttackRoll,
  AttackWhirl,
  PlayAnim,
  Injury,
  InjuryPhased,
  Knockdown,
  Blocking,
  Death,
};

struct AnimMachineRow {
  static constexpr int kMaxStates = 12;
  static constexpr int kMaxRoutes = 14;
  struct Route {
    AgentAction::E_Type action;
    int state;
  };
  const char* name;
  int stateCount;
  std::array<E_AnimStateKind, kMaxStates> states;  // by index
  int routeCount;
  std::array<Route, kMaxRoutes> routes;
};

class AnimFSMEnemy : public AnimFSM {
 public:
  AnimFSMEnemy(ClipPlayer* animEngine, Agent* owner, const AnimMachineRow& row)
      : AnimFSM(animEngine, owner), row_(row) {}
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return row_.name; }

 protected:
  void CreateStates() override;

 private:
  const AnimMachineRow& row_;
};

// The state machine of the bowman: its states in the order of E_MyAnimState and
// the action kinds that select them.
class AnimFSMEnemyArcher final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    idle = 0,
    gotoPos = 1,
    combatMove = 2,
    Rotate = 3,
    attack = 4,
    playAnim = 5,
    injury = 6,
    knockdown = 7,
    death = 8
  };
  AnimFSMEnemyArcher(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the swordsman: its states in the order of E_MyAnimState
// and the action kinds that select them.
class AnimFSMEnemySwordsman final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    E_IDLE = 0,
    E_GOTO = 1,
    E_COMBAT_MOVE = 2,
    Rotate = 3,
    E_ATTACK_MELEE = 4,
    E_PLAY_ANIM = 5,
    E_INJURY = 6,
    Knockdown = 7,
    E_DEATH = 8,
    E_BLOCK = 9
  };
  AnimFSMEnemySwordsman(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the peasant: its states in the order of E_MyAnimState
// and the action kinds that select them.
class AnimFSMEnemyPeasant final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    idle = 0,
    gotoPos = 1,
    combatMove = 2,
    Rotate = 3,
    attackMelee = 4,
    playAnim = 5,
    injury = 6,
    knockdown = 7,
    death = 8
  };
  AnimFSMEnemyPeasant(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the double-sword fighter and the musketeer: its states
// in the order of E_MyAnimState and the action kinds that select them.
class AnimFSMEnemyDoubleSwordsman final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    Idle = 0,
    GotoPos = 1,
    CombatMove = 2,
    Rotate = 3,
    Attack = 4,
    PlayAnim = 5,
    Injury = 6,
    Death = 7,
    Knockdown = 8,
    AttackWhirl = 9
  };
  AnimFSMEnemyDoubleSwordsman(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the mini-bosses: its states in the order of
// E_MyAnimState and the action kinds that select them.
class AnimFSMEnemyMiniBoss final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    E_IDLE = 0,
    E_GOTO = 1,
    E_COMBAT_MOVE = 2,
    Rotate = 3,
    E_ATTACK_MELEE = 4,
    AttackRoll = 5,
    E_PLAY_ANIM = 6,
    E_INJURY = 7,
    E_BLOCK = 8,
    E_DEATH = 9
  };
  AnimFSMEnemyMiniBoss(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the first boss: its states in the order of E_MyAnimState
// and the action kinds that select them.
class AnimFSMEnemyBoss01 final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    E_IDLE = 0,
    E_GOTO = 1,
    E_COMBAT_MOVE = 2,
    Rotate = 3,
    E_ATTACK_MELEE = 4,
    E_PLAY_ANIM = 5,
    E_INJURY = 6,
    E_BLOCK = 7,
    E_DEATH = 8
  };
  AnimFSMEnemyBoss01(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the second boss: its states in the order of
// E_MyAnimState and the action kinds that select them.
class AnimFSMEnemyBoss02 final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    E_IDLE = 0,
    E_GOTO = 1,
    E_COMBAT_MOVE = 2,
    Rotate = 3,
    E_ATTACK_MELEE = 4,
    E_PLAY_ANIM = 5,
    E_INJURY = 6,
    E_BLOCK = 7,
    E_DEATH = 8
  };
  AnimFSMEnemyBoss02(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the third boss: its states in the order of E_MyAnimState
// and the action kinds that select them.
class AnimFSMEnemyBoss03 final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    E_IDLE = 0,
    E_GOTO = 1,
    E_COMBAT_MOVE = 2,
    Rotate = 3,
    E_ATTACK_MELEE = 4,
    E_PLAY_ANIM = 5,
    E_INJURY = 6,
    E_BLOCK = 7,
    E_DEATH = 8
  };
  AnimFSMEnemyBoss03(ClipPlayer* animEngine, Agent* owner);
};

// The state machine of the boss Orochi: its states in the order of
// E_MyAnimState and the action kinds that select them.
class AnimFSMEnemyBossOrochi final : public AnimFSMEnemy {
 public:
  enum class E_MyAnimState : int {
    E_IDLE = 0,
    E_GOTO = 1,
    E_COMBAT_MOVE = 2,
    Rotate = 3,
    E_ATTACK_MELEE = 4,
    E_PLAY_ANIM = 5,
    E_INJURY = 6,
    E_BLOCK = 7,
    E_DEATH = 8
  };
  AnimFSMEnemyBossOrochi(ClipPlayer* animEngine, Agent* owner);
};

}  // namespace sk
