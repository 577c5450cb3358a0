#pragma once
// A mechanism that plays when the hero's character controller walks into its volume; no use
// order, no entry point. Usable again only after the zone restarts when DisableAfterUse is set.
#include "world/interaction_trigger.h"

namespace sk {

class InteractionTriggerAnim : public InteractionTrigger {
 public:
  bool Useable = true;

  InteractionTriggerAnim() { InteractionType = E_InteractionObjects::TriggerAnim; }

  // Nobody stands at a walk-in trigger: logs and gives the object's own node.
  SceneNode* GetEntryTransform() override;
  float DoInteraction(E_InteractionType type) override;
  void Restart() override;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sk
