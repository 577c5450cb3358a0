/*
 * Connects an actor's blackboard to its animation state machine. Awake finds the agent and clip
 * player and builds the machine, Start enters the first state and subscribes to actions, and from
 * then on actions arrive through HandleAction while Update ticks the machine. FSM stays null when
 * no agent or no matching machine exists, and the other methods test for that, so the component
 * then does nothing.
 */
#include "anim/anim_component.h"

#include "anim/anim_fsm_enemies.h"
#include "anim/anim_fsm_player.h"
#include "core/agent.h"
#include "platform/clips/clip_player.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

AnimComponent::AnimComponent() = default;
// Defined here because the header only forward-declares AnimFSM, and unique_ptr needs the complete
// type to delete it.
AnimComponent::~AnimComponent() = default;

// Some kinds share a machine, such as DoubleSwordsman and Musketeer, so a change to a shared class
// affects both.
std::unique_ptr<AnimFSM> AnimComponent::CreateFSM(E_AnimFSMTypes type, ClipPlayer* animation, Agent* owner) {
  switch (type) {
    case E_AnimFSMTypes::Player: return std::make_unique<AnimFSMPlayer>(animation, owner);
    case E_AnimFSMTypes::Archer: return std::make_unique<AnimFSMEnemyArcher>(animation, owner);
    case E_AnimFSMTypes::Swordsman: return std::make_unique<AnimFSMEnemySwordsman>(animation, owner);
    case E_AnimFSMTypes::Peasant: return std::make_unique<AnimFSMEnemyPeasant>(animation, owner);
    case E_AnimFSMTypes::DoubleSwordsman:
    case E_AnimFSMTypes::Musketeer: return std::make_unique<AnimFSMEnemyDoubleSwordsman>(animation, owner);
    case E_AnimFSMTypes::MiniBoss01:
    case E_AnimFSMTypes::MiniBoss02: return std::make_unique<AnimFSMEnemyMiniBoss>(animation, owner);
    case E_AnimFSMTypes::Boss01: return std::make_unique<AnimFSMEnemyBoss01>(animation, owner);
    case E_AnimFSMTypes::Boss02: return std::make_unique<AnimFSMEnemyBoss02>(animation, owner);
    case E_AnimFSMTypes::Boss03: return std::make_unique<AnimFSMEnemyBoss03>(animation, owner);
    case E_AnimFSMTypes::BossOrochi: return std::make_unique<AnimFSMEnemyBossOrochi>(animation, owner);
  }
  return nullptr;
}

void AnimComponent::Awake() {
  Owner = Node().GetComponent<Agent>();
  Animation = Node().GetComponent<ClipPlayer>();
  // Returning here leaves FSM null, which is why Start may use Owner unchecked once it has a
  // machine.
  if (!Owner) {
    // States move and read the actor's record: without one there is nothing to drive.
    Log("%s: AnimComponent needs an Agent on the same object", Node().Name().c_str());
    return;
  }
  FSM = Machine ? std::make_unique<AnimFSMEnemy>(Animation, Owner, *Machine) : CreateFSM(TypeOfFSM, Animation, Owner);
  if (!FSM) Log("%s unkown type of FSM", Node().Name().c_str());
}

void AnimComponent::Start() {
  if (!FSM) return;
  // Has to precede the subscription: the states must exist and the default be current before the
  // first action is dispatched.
  FSM->Initialize();
  Owner->BlackBoard.ActionHandlerAdd(this);
  registered_ = true;
}

void AnimComponent::Update() {
  if (FSM) FSM->UpdateAnimStates();
}

void AnimComponent::OnDestroy() {
  // An object destroyed before Start was never added, so removal depends on the flag and not on
  // Owner alone.
  if (registered_ && Owner) Owner->BlackBoard.ActionHandlerRemove(this);
  registered_ = false;
}

void AnimComponent::HandleAction(AgentAction* action) {
  // An action that has already failed must not interrupt the state now playing.
  if (!FSM || !action || action->IsFailed()) return;
  FSM->DoAction(action);
}

void AnimComponent::OnAgentActivate(SceneNode* /*spawn*/) {
  if (Animation) {
    // Clips are stopped before Initialize enters the default state; in the reverse order, Stop
    // would cut off whatever that state had just started.
    Animation->Stop();
    Animation->Rewind();
  }
  if (FSM) FSM->Initialize();
}

void AnimComponent::OnAgentDeactivate() {
  // Ends the states but keeps them built, so the next activation reuses them.
  if (FSM) FSM->Reset();
}

}  // namespace sk
