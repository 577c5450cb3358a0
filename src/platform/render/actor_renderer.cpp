#include "platform/render/actor_renderer.h"

#include <cmath>

#include "platform/clips/body_part.h"
#include "platform/render/mesh.h"
#include "platform/render/render_world.h"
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
  return {0.25f, 0.27f, 0.32f, 1};
}

}  // namespace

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

void ActorRenderer::BuildPartShape(DrawPart& d, const BodyPart& part) {
  MeshCache& cache = RenderWorld::Of().Meshes();
  Vec3 axis = part.axis.Normalized();
  if (axis.SqrMagnitude() < 0.5f) axis = {0, -1, 0};
  Quat toAxis = FromToRotation(Vec3::Up(), axis);
  MeshShapeDesc desc;
  desc.segments = 12;
  switch (part.shape) {
    case E_BodyShape::Capsule:
      desc.shape = E_MeshShape::Limb;
      desc.length = part.length;
      desc.radius = part.radiusStart;
      desc.radiusEnd = part.radiusEnd;
      d.local = {part.offset, toAxis, Vec3::One()};
      break;
    case E_BodyShape::Box:
      desc.shape = E_MeshShape::Box;
      desc.size = {part.radiusStart * 2, part.length, part.radiusEnd * 2};
      d.local = {part.offset + axis * (part.length * 0.5f), toAxis, Vec3::One()};
      break;
    case E_BodyShape::Sphere:
      desc.shape = E_MeshShape::Sphere;
      desc.radius = part.radiusStart;
      desc.segments = 16;
      d.local = {part.offset + axis * (part.length * 0.5f), toAxis, Vec3::One()};
      break;
  }
  d.mesh = &cache.Get(desc);
  d.color = SlotColor(part.materialSlot);
  d.shape = static_cast<uint8_t>(part.shape);
  d.length = part.length;
  d.radiusStart = part.radiusStart;
  d.radiusEnd = part.radiusEnd;
  d.axis = part.axis;
  d.offset = part.offset;
}

void ActorRenderer::AddPart(BodyPart& part) {
  DrawPart d;
  d.bone = &part.Node();
  d.part = &part;
  BuildPartShape(d, part);
  parts_.push_back(d);
}

void ActorRenderer::AddWeaponPiece(SceneNode* socket, const MeshData& mesh, Vec3 position, Quat rotation,
                                   Color color) {
  DrawPart d;
  d.bone = socket;
  d.weapon = true;
  d.mesh = &mesh;
  Quat toAxis = FromToRotation(Vec3::Forward(), weaponAxis.Normalized());
  d.local = {toAxis * position, toAxis * rotation, Vec3::One()};
  d.color = color;
  parts_.push_back(d);
}

void ActorRenderer::AddWeapon(SceneNode* socket) {
  if (!socket) return;
  MeshCache& cache = RenderWorld::Of().Meshes();
  Color metal = SlotColor("metal"), leather = SlotColor("leather");
  Color gold{0.72f, 0.58f, 0.28f, 1};
  auto box = [&](Vec3 size) -> const MeshData& {
    MeshShapeDesc d;
    d.shape = E_MeshShape::Box;
    d.size = size;
    return cache.Get(d);
  };
  auto capsule = [&](float radius, float height) -> const MeshData& {
    MeshShapeDesc d;
    d.shape = E_MeshShape::Capsule;
    d.radius = radius;
    d.height = height;
    d.segments = 10;
    return cache.Get(d);
  };
  Quat alongZ = Quat::Euler(90, 0, 0);  // capsules are built along Y
  if (weapon == E_ActorWeapon::Bow) {
    // Two curved limbs meeting at the grip, and the string.
    float half = weaponLength * 0.5f;
    for (float s : {1.0f, -1.0f}) {
      Quat tilt = Quat::Euler(s * 12.0f, 0, 0);
      AddWeaponPiece(socket, capsule(0.015f, half), tilt * Vec3{0, s * half * 0.5f, 0.03f}, tilt, leather);
    }
    AddWeaponPiece(socket, box({0.004f, weaponLength * 0.95f, 0.004f}), {0, 0, -0.06f}, Quat::Identity(),
                   {0.9f, 0.88f, 0.8f, 1});
    return;
  }
  // A katana: long thin blade, a small round guard, a wrapped grip and a pommel cap.
  float blade = weaponLength * 0.78f;
  float grip = weaponLength * 0.22f;
  AddWeaponPiece(socket, capsule(0.018f, grip), {0, 0, 0}, alongZ, leather);
  AddWeaponPiece(socket, box({0.05f, 0.07f, 0.012f}), {0, 0, grip * 0.5f}, Quat::Identity(), gold);
  AddWeaponPiece(socket, box({0.016f, 0.055f, blade}), {0, 0.004f, grip * 0.5f + blade * 0.5f}, Quat::Identity(),
                 metal);
  AddWeaponPiece(socket, box({0.022f, 0.022f, 0.02f}), {0, 0, -grip * 0.5f}, Quat::Identity(), gold);
}

void ActorRenderer::RefreshParts() {
  collected_ = true;
  parts_.clear();
  std::vector<BodyPart*> found;
  Node().GetComponentsInChildren<BodyPart>(found, true);
  for (BodyPart* p : found) AddPart(*p);
  pelvis_ = Node().FindInDescendants("pelvis");
  blade_.Reset();
  if (weapon == E_ActorWeapon::Sword || weapon == E_ActorWeapon::TwoSwords) blade_ = Node().FindInDescendants(weaponSocket);
  if (weapon != E_ActorWeapon::None) {
    AddWeapon(Node().FindInDescendants(weaponSocket));
    if (weapon == E_ActorWeapon::TwoSwords) AddWeapon(Node().FindInDescendants(secondWeaponSocket));
  }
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

bool ActorRenderer::PartShown(int i) const {
  const DrawPart& d = parts_[static_cast<size_t>(i)];
  const SceneNode* bone = d.bone.Get();
  if (!bone || !bone->ActiveInHierarchy()) return false;
  if (d.weapon) return weaponVisible;
  const BodyPart* p = d.part.Get();
  return p && p->visible;
}

void ActorRenderer::Sync() {
  if (!collected_) RefreshParts();
  bounds_ = {};
  for (size_t i = 0; i < parts_.size(); ++i) {
    DrawPart& d = parts_[i];
    if (!PartShown(static_cast<int>(i))) continue;
    if (const BodyPart* p = d.part.Get()) {
      if (d.shape != static_cast<uint8_t>(p->shape) || d.length != p->length || d.radiusStart != p->radiusStart ||
          d.radiusEnd != p->radiusEnd || !(d.axis == p->axis) || !(d.offset == p->offset))
        BuildPartShape(d, *p);
    }
    d.world = d.bone.Get()->WorldTransform() * d.local;
    bounds_.Encapsulate(d.mesh->bounds.Transformed(d.world));
  }
  const SceneNode* pelvis = pelvis_.Get();
  Vec3 base = Node().Position();
  Vec3 above = pelvis ? pelvis->Position() : base;
  shadowCenter_ = {above.x, base.y + 0.015f, above.z};
  if (blobShadow) {
    Bounds shadow{shadowCenter_, {shadowRadius, 0.01f, shadowRadius}};
    bounds_.Encapsulate(shadow);
  }
}

}  // namespace sk
