#pragma once
// Base of everything the cameras draw: meshes, actor rigs, particle emitters, sprite batches,
// blade trails and world texts. It holds the material (shared by name, or an own copy once the game changes
// colours on it) and the result of the last visibility pass, which the game may read: a renderer
// is visible when its world bounds meet a live camera's view volume and its node's layer is in
// that camera's culling mask.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/render/material.h"
#include "platform/render/render_types.h"

namespace sk {

class Renderer : public Component {
 public:
  enum class E_Kind : uint8_t { Mesh, Actor, Particles, Sprites, Text, Trail };

  explicit Renderer(E_Kind kind) : kind_(kind) {}
  ~Renderer() override;

  std::string material;   // shared material by name; empty: the default material
  int sortingOrder = 0;   // among transparent renderers, higher draws later

  E_Kind Kind() const { return kind_; }

  // The shared material (resolved from the table on first use).
  Material* SharedMaterial();
  // Swaps the shared material; drops an own copy.
  void SetSharedMaterial(Material* m);
  void SetMaterial(std::string_view name);
  // This renderer's own copy, made from the shared one on first call: colour changes on it
  // touch nobody else.
  Material* MaterialInstance();
  // What the host draws with: the own copy if there is one, else the shared material.
  const Material& DrawMaterial();

  virtual Bounds WorldBounds() const = 0;

  bool IsVisible() const { return visibleMask_ != 0; }
  // Visible to the camera at this index of the render world's camera order, last frame.
  bool IsVisibleTo(int cameraIndex) const {
    return cameraIndex >= 0 && cameraIndex < 32 && ((visibleMask_ >> cameraIndex) & 1u) != 0;
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  E_Kind kind_;
  Material* shared_ = nullptr;
  std::unique_ptr<Material> instance_;
  uint32_t visibleMask_ = 0;
};

}  // namespace sk
