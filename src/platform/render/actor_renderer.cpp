// The actor renderer's frame side: the palette, bounds, blade and shadow each frame. Building the
// mesh lives in actor_renderer_build.cpp.
#include "platform/render/actor_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/clips/body_part.h"
#include "platform/render/mesh.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// Colours for slots a palette leaves out, so an unpainted rig still reads as a person.
Color DefaultSlotColor(const std::string& slot) {
  if (slot == "skin") return {0.86f, 0.67f, 0.52f, 1};
  if (slot == "armor") return {0.45f, 0.18f, 0.16f, 1};
  if (slot == "leather") return {0.30f, 0.20f, 0.12f, 1};
  if (slot == "hair") return {0.08f, 0.06f, 0.05f, 1};
  if (slot == "metal") return {0.78f, 0.80f, 0.84f, 1};
  if (slot == "eye") return {0.05f, 0.04f, 0.04f, 1};
  if (slot == "accent") return {0.70f, 0.12f, 0.10f, 1};
  if (slot == "trim") return {0.72f, 0.58f, 0.28f, 1};
  if (slot == "straw") return {0.78f, 0.66f, 0.40f, 1};
  return {0.25f, 0.27f, 0.32f, 1};
}

}  // namespace

bool ActorRenderer::PartSnapshot::Matches(const BodyPart& p) const {
  return shape == static_cast<uint8_t>(p.shape) && length == p.length && radiusStart == p.radiusStart &&
         radiusEnd == p.radiusEnd && axis == p.axis && offset == p.offset && visible == p.visible;
}

void ActorRenderer::Start() {
  if (!collected_) RefreshParts();
}

Color ActorRenderer::SlotColor(const std::string& slot) const {
  const BodyPalette* palette = Node().GetComponentInChildren<BodyPalette>(true);
  if (!palette) palette = Node().GetComponentInParent<BodyPalette>();
  Vec3 c;
  float a = 1;
  if (palette && palette->ColorOf(slot, c, a)) return {c.x, c.y, c.z, a};
  return DefaultSlotColor(slot);
}

int ActorRenderer::BoneIndex(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (const SceneNode* n = bones_[i].node.Get(); n && n->Name() == name) return static_cast<int>(i);
  return -1;
}

void ActorRenderer::RefreshParts() {
  collected_ = true;
  pelvis_ = Node().FindInDescendants("pelvis");
  blade_.Reset();
  if (weapon == E_ActorWeapon::Sword || weapon == E_ActorWeapon::TwoSwords) blade_ = Node().FindInDescendants(weaponSocket);
  Build();
}

bool ActorRenderer::BladeSegment(Vec3& hilt, Vec3& tip) const {
  const SceneNode* socket = blade_.Get();
  if (!socket || !weaponVisible || !socket->ActiveInHierarchy()) return false;
  Transform t = socket->WorldTransform();
  Vec3 axis = weaponAxis.Normalized();
  float grip = weaponLength * 0.22f;
  hilt = t.TransformPoint(axis * (grip * 0.5f));
  tip = t.TransformPoint(axis * (grip * 0.5f + weaponLength * 0.78f));
  return true;
}

void ActorRenderer::Sync(bool palette) {
  partsAsBuilt_ = -1;
  if (!collected_) RefreshParts();
  for (const PartSnapshot& s : parts_)
    if (const BodyPart* p = s.part.Get(); p && !s.Matches(*p)) {
      Build();
      break;
    }
  bounds_ = {};
  shown_ = false;
  for (size_t j = 0; j < bones_.size(); ++j) {
    const Bone& b = bones_[j];
    const SceneNode* n = b.node.Get();
    Transform world = n ? n->WorldTransform() : Node().WorldTransform();
    if (n && n->ActiveInHierarchy() && !(b.weapon && !weaponVisible)) {
      if (palette) palette_[j] = Mat4::FromTransform(world) * b.bindInverse;
      if (!b.local.IsEmpty()) {
        bounds_.Encapsulate(b.local.Transformed(world));
        shown_ = true;
      }
    } else if (palette) {
      // Collapsed to a point where the bone is: nothing of it shows.
      Mat4 point;
      for (int k = 0; k < 12; ++k) point.m[k] = 0;
      point.m[12] = world.position.x, point.m[13] = world.position.y, point.m[14] = world.position.z;
      palette_[j] = point;
    }
  }
  bounds_.Encapsulate(SyncShadow());
}

bool ActorRenderer::PartsAsBuilt() const {
  for (const PartSnapshot& s : parts_)
    if (const BodyPart* p = s.part.Get(); p && !s.Matches(*p)) return false;
  return true;
}

Bounds ActorRenderer::SyncAnchor() {
  partsAsBuilt_ = -1;
  if (!collected_) RefreshParts();
  Bounds shadow = SyncShadow();
  if (!shadow.IsEmpty() || anchor_ < 0 || !mesh_) return shadow;
  partsAsBuilt_ = PartsAsBuilt() ? 1 : 0;
  if (!partsAsBuilt_) return {};
  const Bone& b = bones_[static_cast<size_t>(anchor_)];
  const SceneNode* n = b.node.Get();
  if (!n || !n->ActiveInHierarchy() || b.local.IsEmpty()) return {};
  // The very sums Sync makes for this bone, so its box is one of those Sync's bounds gather.
  return b.local.Transformed(n->WorldTransform());
}

bool ActorRenderer::SyncHolder(Bounds& holder) {
  if (!collected_) RefreshParts();
  const int8_t looked = partsAsBuilt_;
  partsAsBuilt_ = -1;
  if (looked == 0 || (looked < 0 && !PartsAsBuilt())) return false;
  const SceneNode& actor = Node();
  const SceneNode* pelvis = pelvis_.Get();
  auto largest = [](Vec3 s) { return std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z))); };
  // Per axis, a rotated box's bounds stray from its centre by at most its half diagonal, and a
  // point from its hub by at most the summed offsets down to it: reach is counted in the space of
  // the hub each chain ends at, the pelvis (most bones) or the actor's node.
  float toPelvis = -1, toActor = -1;
  for (const Bone& b : bones_) {
    if (b.local.IsEmpty()) continue;
    const SceneNode* n = b.node.Get();
    float r = b.local.center.Magnitude() + b.local.extents.Magnitude();
    if (!n || n == &actor) {
      toActor = std::max(toActor, r);
      continue;
    }
    if (n == pelvis) {
      toPelvis = std::max(toPelvis, r);
      continue;
    }
    r *= largest(n->LocalScale());
    for (;;) {  // Horner's scheme up the chain: offset plus the child's reach, scaled by the parent
      r += n->LocalPosition().Magnitude();
      const SceneNode* up = n->Parent();
      if (up == pelvis) {
        toPelvis = std::max(toPelvis, r);
        break;
      }
      if (up == &actor) {
        toActor = std::max(toActor, r);
        break;
      }
      if (!up) return false;  // not below the actor: only Sync can tell
      r *= largest(up->LocalScale());
      n = up;
    }
  }
  // Rounding, and quaternions a hair off unit length: a little more.
  auto cube = [&](const Transform& hub, float reach) {
    float e = reach * largest(hub.scale) * 1.001f + 1e-3f;
    holder.Encapsulate(Bounds{hub.position, {e, e, e}});
  };
  holder = {};
  if (toActor >= 0) cube(actor.WorldTransform(), toActor);
  if (toPelvis >= 0) cube(pelvis->WorldTransform(), toPelvis);
  holder.Encapsulate(SyncShadow());
  return true;
}

Bounds ActorRenderer::SyncShadow() {
  const SceneNode* pelvis = pelvis_.Get();
  Vec3 base = Node().Position();
  Vec3 above = pelvis ? pelvis->Position() : base;
  shadowCenter_ = {above.x, base.y + 0.015f, above.z};
  if (!blobShadow) return {};
  return {shadowCenter_, {shadowRadius, 0.01f, shadowRadius}};
}

}  // namespace sk
