#pragma once
// The actor's skinned renderer as the fades use it: swap the material, write a colour property,
// ask whether any camera sees it. Materials are named by resource path. The platform's renderer
// components are not written yet; until they are, a body adapter component on one of the actor's
// nodes implements this, and an actor without one is simply never faded.
#include <string_view>

#include "platform/render/render_types.h"

namespace sk {

class IAgentRenderer {
 public:
  virtual ~IAgentRenderer() = default;
  virtual void SetMaterial(std::string_view materialPath) = 0;
  virtual void SetColor(std::string_view property, Color color) = 0;
  virtual bool IsVisible() const = 0;
};

}  // namespace sk
