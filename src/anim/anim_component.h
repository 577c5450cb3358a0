#pragma once
// The actor's animation component: owns the state machine chosen by TypeOfFSM, feeds it the
// actions added to the actor's blackboard and ticks it once per frame (Update). Sits on the
// actor's node with its Agent and ClipPlayer. Pool cycles: "Activate" (through the Agent, after
// the agent's own activation) stops and rewinds every clip and re-enters idle; "Deactivate" ends
// the running states.
#include <memory>

#include "core/i_action_handler.h"
#include "core/i_agent_activation_handler.h"
#include "platform/component.h"

namespace sk {

class Agent;
class AnimFSM;
struct AnimMachineRow;
class ClipPlayer;

enum class E_AnimFSMTypes : int {
  Player = 0,
  Archer = 1,
  Swordsman = 2,
  Peasant = 3,
  DoubleSwordsman = 4,
  Musketeer = 5,
  MiniBoss01 = 6,
  MiniBoss02 = 7,
  Boss01 = 8,
  Boss02 = 9,
  Boss03 = 10,
  BossOrochi = 11,
};

class AnimComponent final : public Component, public IActionHandler, public IAgentActivationHandler {
 public:
  AnimComponent();
  ~AnimComponent() override;

  // The machine for a kind; null for a value outside the enumeration.
  static std::unique_ptr<AnimFSM> CreateFSM(E_AnimFSMTypes type, ClipPlayer* animation, Agent* owner);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleAction(AgentAction* action) override;
  void OnAgentActivate(SceneNode* spawn) override;
  void OnAgentDeactivate() override;

  E_AnimFSMTypes TypeOfFSM = E_AnimFSMTypes::Player;  // template field
  // The machine of a kind that is only rows (outside E_AnimFSMTypes); when set before Awake it
  // wins over TypeOfFSM. Not owned: rows are static data.
  const AnimMachineRow* Machine = nullptr;
  std::unique_ptr<AnimFSM> FSM;
  ClipPlayer* Animation = nullptr;
  Agent* Owner = nullptr;

 private:
  bool registered_ = false;
};

}  // namespace sk
