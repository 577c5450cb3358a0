#pragma once
// Move to a teleport marker. Reset clears both flags; the destination keeps its last value.
#include "core/agent_action.h"
#include "platform/handle.h"

namespace sk {

class Teleport;

class AgentActionTeleport final : public AgentAction {
 public:
  AgentActionTeleport() : AgentAction(E_Type::Teleport) {}
  void Reset() override {
    ShowParticle = false;
    FadeGui = false;
  }

  bool ShowParticle = false;
  bool FadeGui = false;
  Handle<sk::Teleport> Teleport;  // destination marker
};

}  // namespace sk
