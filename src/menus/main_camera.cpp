/*
 * Searches the render world's camera list by node name on each call; nothing is cached, so the
 * result follows scene changes.
 */
#include "menus/main_camera.h"

#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {

Camera* FindMainCamera() {
  const auto& cameras = RenderWorld::Of().Cameras();
  for (Camera* c : cameras)
    if (c->Node().Name() == "Main Camera") return c;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace sk
