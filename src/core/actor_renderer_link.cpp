/*
 * Passes material, colour and visibility requests to the ActorRenderer that Awake caches; while
 * that pointer is null the setters do nothing and the actor reports itself unseen.
 */
#include "core/actor_renderer_link.h"

#include "platform/log.h"
#include "platform/render/actor_renderer.h"
#include "platform/scene_node.h"

namespace sk {

void ActorRendererLink::Awake() {
  renderer_ = Node().GetComponent<ActorRenderer>();
  if (!renderer_) Log("ActorRendererLink on %s: no ActorRenderer on the node; the actor is never seen", Node().Name().c_str());
}

void ActorRendererLink::SetMaterial(std::string_view materialPath) {
  // An empty path keeps the current material.
  if (renderer_ && !materialPath.empty()) renderer_->SetMaterial(materialPath);
}

void ActorRendererLink::SetColor(std::string_view property, Color color) {
  if (!renderer_) return;
  // For other properties the colour is dropped when there is no material instance.
  if (property == "_Color")
    renderer_->tint = color;
  else if (Material* m = renderer_->MaterialInstance())
    m->SetColor(property, color);
}

bool ActorRendererLink::IsVisible() const { return renderer_ && renderer_->IsVisible(); }

}  // namespace sk
