#pragma once
// What a game zone needs of breakable props (barrels): break the ones in the hero's reach and
// restart them with the zone.
#include "platform/component.h"
#include "platform/scene_node.h"

namespace sk {

class BreakableObject : public Component {
 public:
  bool Active = true;  // not yet broken

  bool IsActive() const { return Active; }
  Vec3 Position() const { return Node().Position(); }
  virtual void Break() { Active = false; }
  virtual void Restart() { Active = true; }
};

}  // namespace sk
