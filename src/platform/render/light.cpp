/*
 * Lists a light in the render world only while it is enabled, and reads its direction from the
 * node on each call.
 */
#include "platform/render/light.h"

#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {

Vec3 Light::Direction() const { return Node().Forward(); }

void Light::OnEnable() { RenderWorld::Of().Add(this); }
void Light::OnDisable() { RenderWorld::Of().Remove(this); }

}  // namespace sk
