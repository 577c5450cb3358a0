#pragma once
// The render state of the live scene, kept headless: the live cameras, lights, renderers and
// widgets (components add and remove themselves as they are enabled and disabled), the shared
// material table and the procedural mesh cache. Each frame, Animate advances particles and
// widget fades, and Render sorts the cameras by depth and works out what each one sees; the
// host then draws exactly that. The lists keep their capacity, so steady frames do not allocate.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/render/light.h"
#include "platform/render/material_table.h"
#include "platform/render/mesh_cache.h"

namespace sk {

class Camera;
class Renderer;
class UiWidget;

// What one camera draws this frame, in the order cameras are drawn.
struct CameraView {
  Camera* camera = nullptr;
  float aspect = 1;
  std::vector<Renderer*> visible;  // in list order; the host sorts transparent ones itself
};

class RenderWorld : public EngineSystem {
 public:
  // The current engine's render world (created on first use).
  static RenderWorld& Of();

  MaterialTable& Materials() { return materials_; }
  MeshCache& Meshes() { return meshes_; }

  // Size of the render target in pixels (the window's drawable or the offscreen target).
  void SetTargetSize(int width, int height);
  int TargetWidth() const { return targetWidth_; }
  int TargetHeight() const { return targetHeight_; }

  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void Add(Renderer* r);
  void Remove(Renderer* r);
  void Add(UiWidget* w);
  void Remove(UiWidget* w);

  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<Renderer*>& Renderers() const { return renderers_; }
  // Changes whenever a mesh renderer joins or leaves, so a host can merge static meshes once.
  uint32_t MeshRenderersVersion() const { return meshRenderersVersion_; }
  const std::vector<UiWidget*>& Widgets() const { return widgets_; }
  // Views of the last Render, sorted by camera depth (ties: the order cameras were enabled).
  const std::vector<CameraView>& Views() const { return views_; }
  int ViewCount() const { return viewCount_; }
  LightingState Lighting() const;
  // Sun shadows: 0 none (blob shadows only), 1 low, 2 high. The quality settings set it.
  void SetShadowQuality(int quality) { shadowQuality_ = quality < 0 ? 0 : quality > 2 ? 2 : quality; }
  int ShadowQuality() const { return shadowQuality_; }
  // Samples per pixel of the views' edges (0 or 1: none), as far as the host's GPU offers; a
  // host whose own target is already multisampled adds nothing. The quality settings set it.
  void SetAntiAliasing(int samples) { antiAliasing_ = samples < 0 ? 0 : samples > 8 ? 8 : samples; }
  int AntiAliasing() const { return antiAliasing_; }
  // The share of each dimension the 3D views draw at where the host's rasteriser is the CPU
  // (0.25..1); they are then stretched to the screen before the widgets, which stay sharp. A
  // host drawing on a GPU keeps full size. The quality settings set it.
  void SetViewScale(float share) { viewScale_ = !(share > 0.25f) ? 0.25f : share > 1 ? 1 : share; }
  float ViewScale() const { return viewScale_; }

  // The topmost live, raycast-target widget under a screen pixel (origin lower-left), or null.
  UiWidget* WidgetAt(Vec2 screen) const;
  // The widget keys and pads act on, drawn with a focus frame (null: none). Set by UiNavigator
  // and by a pointer's press.
  UiWidget* Focused() const;
  void SetFocused(UiWidget* w);

  // Whether a host draws the views (the default). A host that draws nothing (headless) clears it:
  // then Render works out only what the game reads, which actors some camera sees, with the same
  // answers, and leaves the views' lists, trails and sprite vertices alone.
  void SetDrawn(bool drawn) { drawn_ = drawn; }
  bool Drawn() const { return drawn_; }

  void Animate(float deltaTime) override;
  void Render() override;
  // Recomputes the views now (tests, or a host that moved a camera after Tick).
  void UpdateVisibility();

 private:
  void ActorsSeen();

  MaterialTable materials_;
  MeshCache meshes_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::vector<UiWidget*> widgets_;
  Handle<UiWidget> focused_;
  std::vector<CameraView> views_;
  int viewCount_ = 0;
  uint32_t meshRenderersVersion_ = 0;
  int shadowQuality_ = 0;
  int antiAliasing_ = 0;
  float viewScale_ = 1;
  bool drawn_ = true;
  int targetWidth_ = 1280;
  int targetHeight_ = 720;
};

}  // namespace sk
