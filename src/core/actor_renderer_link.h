#pragma once
// Answers the agent's renderer questions (IAgentRenderer: material swap, colour, "does any camera
// see me") from the ActorRenderer on the same node. Without it an actor counts as never seen, so
// its eyes never open and its fades do nothing. "_Color" goes to the renderer's tint, which
// multiplies every part (its alpha fades the body); other properties go to the renderer's own
// material copy. The renderer is looked up at creation.
#include "core/i_agent_renderer.h"
#include "platform/component.h"

namespace sk {

class ActorRenderer;

class ActorRendererLink : public Component, public IAgentRenderer {
 public:
  void Awake() override;

  void SetMaterial(std::string_view materialPath) override;
  void SetColor(std::string_view property, Color color) override;
  bool IsVisible() const override;

 private:
  ActorRenderer* renderer_ = nullptr;
};

}  // namespace sk
