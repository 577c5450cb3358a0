/*
 * Resolves a renderer's material by name on demand, lets a private copy take precedence when
 * drawing, and enters or leaves the render world's list as the component is enabled or disabled.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_world.h"

namespace sk {

Renderer::~Renderer() = default;

Material* Renderer::SharedMaterial() {
  if (!shared_) shared_ = RenderWorld::Of().Materials().Get(material);
  return shared_;
}

void Renderer::SetSharedMaterial(Material* m) {
  shared_ = m ? m : RenderWorld::Of().Materials().Default();
  material = shared_->Name();
  instance_.reset();
}

void Renderer::SetMaterial(std::string_view name) {
  material = name;
  // With the cached pointer null, the next SharedMaterial call looks up the new name.
  shared_ = nullptr;
  instance_.reset();
}

Material* Renderer::MaterialInstance() {
  if (!instance_) instance_ = std::make_unique<Material>(*SharedMaterial());
  return instance_.get();
}

const Material& Renderer::DrawMaterial() { return instance_ ? *instance_ : *SharedMaterial(); }

void Renderer::OnEnable() { RenderWorld::Of().Add(this); }
void Renderer::OnDisable() {
  // Later visibility passes no longer reach a removed renderer, so a mask left set would keep
  // IsVisible true.
  visibleMask_ = 0;
  RenderWorld::Of().Remove(this);
}

}  // namespace sk
