#pragma once
// A teleport volume: the hero walking in stops, and its planner's teleport goal takes it to
// Destination (the teleport animation state reads the marker through the world's teleport links,
// teleport_links.h). Every other actor walks through unaffected.
#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class SoundClip;

class Teleport : public Component {
 public:
  NodeHandle Destination;
  float TeleportDelay = 0;
  float FadeOUtTime = 0;
  float FadeInTime = 0;
  const SoundClip* Sound = nullptr;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sk
