#pragma once
// What a game zone needs of the level's usable objects (levers, triggers): find the nearest usable
// lever, switch them on and off around fights, restart them with the zone.
#include "core/actor_enums.h"
#include "platform/component.h"
#include "platform/scene_node.h"

namespace sk {

class InteractionGameObject : public Component {
 public:
  E_InteractionObjects InteractionType = E_InteractionObjects::None;
  bool InteractionObjectUsable = true;
  bool Enabled = true;

  Vec3 Position() const { return Node().Position(); }
  bool IsActive() const { return InteractionObjectUsable; }
  bool IsEnabled() const { return Enabled; }
  virtual void Enable(bool enable) { Enabled = enable; }
  virtual SceneNode* GetEntryTransform() { return NodePtr(); }
  // Starts the object's own animation; gives its duration in seconds.
  virtual float DoInteraction(E_InteractionType) { return 0; }
  virtual void Restart() {}
  bool IsLever() const { return InteractionType == E_InteractionObjects::UseLever; }
};

}  // namespace sk
