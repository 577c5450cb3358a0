#include "platform/render/actor_renderer.h"

#include <cmath>
#include <cstring>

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
  if (slot == "eye") return {0.05f, 0.04f, 0.04f, 1};
  if (slot == "accent") return {0.70f, 0.12f, 0.10f, 1};
  if (slot == "trim") return {0.72f, 0.58f, 0.28f, 1};
  if (slot == "straw") return {0.78f, 0.66f, 0.40f, 1};
  return {0.25f, 0.27f, 0.32f, 1};
}

// FNV-1a over the bytes of every input of a merged mesh.
struct KeyHash {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void F(float v) { Bytes(&v, sizeof v); }
  void V(Vec3 v) { F(v.x), F(v.y), F(v.z); }
  void Q(Quat q) { F(q.x), F(q.y), F(q.z), F(q.w); }
  void C(Color c) { F(c.r), F(c.g), F(c.b), F(c.a); }
  void Shape(const MeshShapeDesc& d) {
    uint8_t s = static_cast<uint8_t>(d.shape);
    Bytes(&s, 1);
    V(d.size), F(d.radius), F(d.radiusEnd), F(d.height), F(d.length), F(d.tiling.x), F(d.tiling.y);
    Bytes(&d.segments, sizeof d.segments);
  }
};

// Collects shapes into one mesh in a bone's space, keyed by everything that went in.
struct Composer {
  MeshCache& cache;
  KeyHash key;
  struct Item {
    MeshShapeDesc shape;
    Transform placement;
    Color color;
  };
  std::vector<Item> items;
  void Add(const MeshShapeDesc& shape, const Transform& placement, Color color) {
    key.Shape(shape), key.V(placement.position), key.Q(placement.rotation), key.V(placement.scale), key.C(color);
    items.push_back({shape, placement, color});
  }
  const MeshData& Build() {
    if (const MeshData* m = cache.FindComposite(key.h)) return *m;
    MeshData merged;
    for (const Item& i : items) AppendMesh(merged, cache.Get(i.shape), i.placement, i.color);
    return cache.AddComposite(key.h, std::move(merged));
  }
};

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

void ActorRenderer::BuildPartShape(DrawPart& d, const BodyPart* part) {
  Composer compose{RenderWorld::Of().Meshes(), {}, {}};
  if (part) {
    Vec3 axis = part->axis.Normalized();
    if (axis.SqrMagnitude() < 0.5f) axis = {0, -1, 0};
    Quat toAxis = FromToRotation(Vec3::Up(), axis);
    MeshShapeDesc desc;
    desc.segments = 10;  // smooth normals carry the roundness; triangles cost on a software GPU
    Transform at;
    switch (part->shape) {
      case E_BodyShape::Capsule:
        desc.shape = E_MeshShape::Limb;
        desc.length = part->length;
        desc.radius = part->radiusStart;
        desc.radiusEnd = part->radiusEnd;
        at = {part->offset, toAxis, Vec3::One()};
        break;
      case E_BodyShape::Box:
        // Rounded: a torso, hand or foot reads as flesh and cloth, not as a crate.
        desc.shape = E_MeshShape::RoundBox;
        desc.size = {part->radiusStart * 2, part->length, part->radiusEnd * 2};
        desc.radius = 0.45f;
        at = {part->offset + axis * (part->length * 0.5f), toAxis, Vec3::One()};
        break;
      case E_BodyShape::Sphere:
        desc.shape = E_MeshShape::Sphere;
        desc.radius = part->radiusStart;
        desc.segments = 12;
        at = {part->offset + axis * (part->length * 0.5f), toAxis, Vec3::One()};
        break;
    }
    compose.Add(desc, at, SlotColor(part->materialSlot));
    d.shape = static_cast<uint8_t>(part->shape);
    d.length = part->length;
    d.radiusStart = part->radiusStart;
    d.radiusEnd = part->radiusEnd;
    d.axis = part->axis;
    d.offset = part->offset;
  }
  for (const DressPiece& piece : d.dressing) compose.Add(piece.Shape(), piece.Placement(), SlotColor(piece.slot));
  d.local = {};
  d.color = Color::White();
  d.mesh = &compose.Build();
}

void ActorRenderer::AddWeapon(SceneNode* socket) {
  if (!socket) return;
  Composer compose{RenderWorld::Of().Meshes(), {}, {}};
  Color metal = SlotColor("metal"), leather = SlotColor("leather");
  Color gold = SlotColor("trim");
  Quat toAxis = FromToRotation(Vec3::Forward(), weaponAxis.Normalized());
  auto piece = [&](const MeshShapeDesc& shape, Vec3 position, Quat rotation, Color color) {
    compose.Add(shape, {toAxis * position, toAxis * rotation, Vec3::One()}, color);
  };
  auto box = [](Vec3 size) {
    MeshShapeDesc d;
    d.shape = E_MeshShape::Box;
    d.size = size;
    return d;
  };
  auto capsule = [](float radius, float height) {
    MeshShapeDesc d;
    d.shape = E_MeshShape::Capsule;
    d.radius = radius;
    d.height = height;
    d.segments = 10;
    return d;
  };
  Quat alongZ = Quat::Euler(90, 0, 0);  // capsules and cylinders are built along Y
  if (weapon == E_ActorWeapon::Bow) {
    // Two curved limbs meeting at a wrapped grip, and the string.
    float half = weaponLength * 0.5f;
    for (float s : {1.0f, -1.0f}) {
      for (int k = 0; k < 3; ++k) {
        float t = (static_cast<float>(k) + 0.5f) / 3.0f;
        Quat tilt = Quat::Euler(s * (6.0f + 14.0f * t), 0, 0);
        piece(capsule(0.02f - 0.006f * t, half * 0.4f), Vec3{0, s * half * (t * 0.95f + 0.05f), 0.02f + 0.07f * t * t},
              tilt, leather);
      }
    }
    piece(capsule(0.026f, 0.12f), {0, 0, 0}, Quat::Identity(), SlotColor("accent"));
    piece(box({0.005f, weaponLength * 0.98f, 0.005f}), {0, 0, 0.11f}, Quat::Identity(), {0.92f, 0.9f, 0.82f, 1});
  } else {
    // A katana: a long blade with a bright edge, a round guard, a wrapped grip and a pommel cap.
    float blade = weaponLength * 0.78f;
    float grip = weaponLength * 0.22f;
    piece(capsule(0.02f, grip), {0, 0, 0}, alongZ, leather);
    MeshShapeDesc guard;
    guard.shape = E_MeshShape::Cylinder;
    guard.radius = 0.045f;
    guard.height = 0.014f;
    guard.segments = 12;
    piece(guard, {0, 0, grip * 0.5f}, alongZ, gold);
    piece(box({0.016f, 0.05f, blade * 0.94f}), {0, 0.004f, grip * 0.5f + blade * 0.47f}, Quat::Identity(), metal);
    // The point: a short wedge, so the blade ends sharp.
    piece(box({0.014f, 0.035f, blade * 0.08f}), {0, -0.004f, grip * 0.5f + blade * 0.96f}, Quat::Euler(-8, 0, 0),
          metal);
    Color edge{std::min(1.0f, metal.r * 1.25f), std::min(1.0f, metal.g * 1.25f), std::min(1.0f, metal.b * 1.25f), 1};
    piece(box({0.018f, 0.012f, blade * 0.9f}), {0, 0.028f, grip * 0.5f + blade * 0.47f}, Quat::Identity(), edge);
    piece(box({0.03f, 0.03f, 0.022f}), {0, 0, -grip * 0.5f}, Quat::Identity(), gold);
  }
  DrawPart d;
  d.bone = socket;
  d.weapon = true;
  d.mesh = &compose.Build();
  d.color = Color::White();
  parts_.push_back(std::move(d));
}

void ActorRenderer::RefreshParts() {
  collected_ = true;
  parts_.clear();
  std::vector<BodyPart*> found;
  Node().GetComponentsInChildren<BodyPart>(found, true);
  std::vector<BodyDressing*> dressings;
  Node().GetComponentsInChildren<BodyDressing>(dressings, true);
  // Pieces by the bone they sit on; a bone without a part gets a part of its own.
  struct Placed {
    SceneNode* bone;
    const DressPiece* piece;
  };
  std::vector<Placed> placed;
  for (BodyDressing* dress : dressings)
    for (const DressPiece& p : dress->pieces) {
      SceneNode* bone = dress->Node().FindInDescendants(p.bone);
      if (bone) placed.push_back({bone, &p});
    }
  auto take = [&](DrawPart& d, SceneNode* bone) {
    for (Placed& p : placed)
      if (p.bone == bone && p.piece) {
        d.dressing.push_back(*p.piece);
        p.piece = nullptr;
      }
  };
  for (BodyPart* p : found) {
    DrawPart d;
    d.bone = &p->Node();
    d.part = p;
    d.hasPart = true;
    take(d, &p->Node());
    BuildPartShape(d, p);
    parts_.push_back(std::move(d));
  }
  for (Placed& p : placed) {
    if (!p.piece) continue;
    DrawPart d;
    d.bone = p.bone;
    take(d, p.bone);
    BuildPartShape(d, nullptr);
    parts_.push_back(std::move(d));
  }
  pelvis_ = Node().FindInDescendants("pelvis");
  anchor_ = -1;
  for (size_t i = 0; i < parts_.size() && anchor_ < 0; ++i)
    if (parts_[i].hasPart && parts_[i].bone == pelvis_ && pelvis_.Get()) anchor_ = static_cast<int>(i);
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
  if (!d.hasPart) return true;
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
        BuildPartShape(d, p);
    }
    d.world = d.bone.Get()->WorldTransform() * d.local;
    bounds_.Encapsulate(d.mesh->bounds.Transformed(d.world));
  }
  bounds_.Encapsulate(SyncShadow());
}

Bounds ActorRenderer::SyncAnchor() {
  if (!collected_) RefreshParts();
  Bounds shadow = SyncShadow();
  if (!shadow.IsEmpty() || anchor_ < 0 || !PartShown(anchor_)) return shadow;
  DrawPart& d = parts_[static_cast<size_t>(anchor_)];
  const BodyPart* p = d.part.Get();
  if (!p || d.shape != static_cast<uint8_t>(p->shape) || d.length != p->length || d.radiusStart != p->radiusStart ||
      d.radiusEnd != p->radiusEnd || !(d.axis == p->axis) || !(d.offset == p->offset))
    return {};
  // The very sums Sync makes for this part, so its box is one of those Sync's bounds gather.
  d.world = d.bone.Get()->WorldTransform() * d.local;
  return d.mesh->bounds.Transformed(d.world);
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
