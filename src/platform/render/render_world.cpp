#include "platform/render/render_world.h"

#include <algorithm>

#include "platform/game_time.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/blade_trail.h"
#include "platform/render/camera.h"
#include "platform/render/mat4.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"
#include "platform/small_sort.h"

namespace sk {
namespace {

template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// Keeps the order: cameras and widgets draw in the order they were enabled among equals.
template <class T>
void RemoveOrdered(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

RenderWorld& RenderWorld::Of() { return Engine::Current()->System<RenderWorld>(); }

void RenderWorld::SetTargetSize(int width, int height) {
  targetWidth_ = std::max(1, width);
  targetHeight_ = std::max(1, height);
}

void RenderWorld::Add(Camera* c) { AddUnique(cameras_, c); }
// A removed camera leaves the views too: a host may draw the last views after a scene change.
void RenderWorld::Remove(Camera* c) {
  RemoveOrdered(cameras_, c);
  for (int i = 0; i < viewCount_;) {
    if (views_[static_cast<size_t>(i)].camera != c) {
      ++i;
      continue;
    }
    // Rotation keeps the draw order of the others and moves no vector's buffer out of the list.
    std::rotate(views_.begin() + i, views_.begin() + i + 1, views_.begin() + viewCount_);
    --viewCount_;
    CameraView& gone = views_[static_cast<size_t>(viewCount_)];
    gone.camera = nullptr;
    gone.visible.clear();
  }
}
void RenderWorld::Add(Light* l) { AddUnique(lights_, l); }
void RenderWorld::Remove(Light* l) { RemoveOrdered(lights_, l); }
void RenderWorld::Add(Renderer* r) {
  AddUnique(renderers_, r);
  if (r->Kind() == Renderer::E_Kind::Mesh) ++meshRenderersVersion_;
}
void RenderWorld::Remove(Renderer* r) {
  RemoveOrdered(renderers_, r);
  if (r->Kind() == Renderer::E_Kind::Mesh) ++meshRenderersVersion_;
  for (CameraView& v : views_) RemoveOrdered(v.visible, r);
}
void RenderWorld::Add(UiWidget* w) { AddUnique(widgets_, w); }
void RenderWorld::Remove(UiWidget* w) { RemoveOrdered(widgets_, w); }

LightingState RenderWorld::Lighting() const {
  LightingState s;
  if (lights_.empty()) return s;
  const Light& l = *lights_.front();
  s.direction = l.Direction();
  s.color = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
  s.ambient = l.ambientColor;
  s.fog = l.fogEnabled;
  s.fogColor = l.fogColor;
  s.fogStart = l.fogStart;
  s.fogEnd = std::max(l.fogEnd, l.fogStart + 0.01f);
  return s;
}

UiWidget* RenderWorld::WidgetAt(Vec2 screen) const {
  UiWidget* best = nullptr;
  for (UiWidget* w : widgets_) {
    if (!w->raycastTarget || !w->IsLive()) continue;
    if (!w->ScreenRect(targetWidth_, targetHeight_).Contains(screen)) continue;
    if (!best || w->order >= best->order) best = w;
  }
  return best;
}

UiWidget* RenderWorld::Focused() const {
  UiWidget* w = focused_.Get();
  return w && w->IsLive() ? w : nullptr;
}

void RenderWorld::SetFocused(UiWidget* w) { focused_ = w; }

void RenderWorld::Animate(float deltaTime) {
  for (Renderer* r : renderers_)
    if (r->Kind() == Renderer::E_Kind::Particles) static_cast<ParticleEmitter*>(r)->Simulate(deltaTime);
  float unscaled = Time::UnscaledDeltaTime();
  for (UiWidget* w : widgets_) w->Animate(deltaTime, unscaled);
}

void RenderWorld::Render() { UpdateVisibility(); }

void RenderWorld::UpdateVisibility() {
  viewCount_ = static_cast<int>(cameras_.size());
  if (views_.size() < cameras_.size()) views_.resize(cameras_.size());
  for (size_t i = 0; i < views_.size(); ++i) {
    views_[i].camera = i < cameras_.size() ? cameras_[i] : nullptr;
    views_[i].visible.clear();
  }
  StableSortSmall(views_.begin(), views_.begin() + viewCount_,
                   [](const CameraView& a, const CameraView& b) { return a.camera->depth < b.camera->depth; });
  if (!drawn_) {
    ActorsSeen();
    return;
  }
  float now = Time::TimeSinceStart();
  for (Renderer* r : renderers_) {
    r->visibleMask_ = 0;
    if (r->Kind() == Renderer::E_Kind::Trail) static_cast<BladeTrail*>(r)->Sync(now);
    if (r->Kind() == Renderer::E_Kind::Sprites) static_cast<SpriteBatch*>(r)->Refresh();
    if (r->Kind() == Renderer::E_Kind::Actor) static_cast<ActorRenderer*>(r)->Sync();
  }
  for (int i = 0; i < viewCount_; ++i) {
    CameraView& v = views_[i];
    if (v.camera->pixelSized) v.camera->orthographicSize = 0.5f * v.camera->rect.height * static_cast<float>(targetHeight_);
    v.aspect = v.camera->Aspect(targetWidth_, targetHeight_);
    Frustum f = Frustum::FromViewProjection(v.camera->ViewProjection(v.aspect));
    for (Renderer* r : renderers_) {
      if (!v.camera->SeesLayer(r->Node().Layer())) continue;
      Bounds b = r->WorldBounds();
      if (b.IsEmpty() || !f.Intersects(b.center, b.extents)) continue;
      if (i < 32) r->visibleMask_ |= 1u << i;
      v.visible.push_back(r);
    }
  }
}

// The game reads only whether an actor is seen by some camera. An actor a camera surely sees one
// piece of (the blob shadow, or the part on its pelvis; its bounds hold both) is seen by that
// camera and no other camera is asked. One whose holder (a box surely holding its bounds, from
// the rig's local offsets: ActorRenderer::SyncHolder) every camera surely misses is seen by none.
// Only the others have all their parts placed (bounds only, no palette) and are tested whole, as
// a drawn frame tests them, so both frames give the game the same answers. The mask then tells
// only whether some camera sees the actor, not which.
void RenderWorld::ActorsSeen() {
  constexpr int kKept = 8;  // frustums kept for the whole pass; further views make theirs per actor
  Frustum kept[kKept];
  auto frustumOf = [&](int i) {
    const CameraView& v = views_[static_cast<size_t>(i)];
    return i < kKept ? kept[i] : Frustum::FromViewProjection(v.camera->ViewProjection(v.aspect));
  };
  for (int i = 0; i < viewCount_; ++i) {
    CameraView& v = views_[static_cast<size_t>(i)];
    if (v.camera->pixelSized) v.camera->orthographicSize = 0.5f * v.camera->rect.height * static_cast<float>(targetHeight_);
    v.aspect = v.camera->Aspect(targetWidth_, targetHeight_);
    if (i < kKept) kept[i] = Frustum::FromViewProjection(v.camera->ViewProjection(v.aspect));
  }
  for (Renderer* r : renderers_) {
    r->visibleMask_ = 0;
    if (r->Kind() != Renderer::E_Kind::Actor) continue;
    auto* actor = static_cast<ActorRenderer*>(r);
    Bounds piece = actor->SyncAnchor();
    int layer = r->Node().Layer();
    for (int i = 0; i < viewCount_ && r->visibleMask_ == 0; ++i)
      if (views_[static_cast<size_t>(i)].camera->SeesLayer(layer) && !piece.IsEmpty() &&
          frustumOf(i).SurelyIntersects(piece.center, piece.extents))
        r->visibleMask_ |= 1u << (i < 32 ? i : 31);
    if (r->visibleMask_ != 0) continue;
    // Nor is an actor whose whole reach every camera surely misses placed part by part: an actor
    // nobody sees costs no more than one somebody does.
    Bounds holder;
    if (actor->SyncHolder(holder)) {
      bool missed = true;  // an empty holder: nothing Sync could show either
      for (int i = 0; i < viewCount_ && missed && !holder.IsEmpty(); ++i)
        missed = !views_[static_cast<size_t>(i)].camera->SeesLayer(layer) || frustumOf(i).SurelyMisses(holder.center, holder.extents);
      if (missed) continue;
    }
    actor->Sync(false);
    Bounds b = r->WorldBounds();
    if (b.IsEmpty()) continue;
    for (int i = 0; i < viewCount_; ++i)
      if (views_[static_cast<size_t>(i)].camera->SeesLayer(layer) && frustumOf(i).Intersects(b.center, b.extents) && i < 32)
        r->visibleMask_ |= 1u << i;
  }
}

}  // namespace sk
