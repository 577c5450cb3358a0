// Building an actor's skinned mesh: the palette and its bind pose, every part, dressing piece and
// weapon shape placed and weighted (skin_weights.h), the cuts of a dead-body piece (mesh_cut.h),
// all under one key in the render world's mesh cache.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clips/body_part.h"
#include "platform/log.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/body_dressing.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_cut.h"
#include "platform/render/render_world.h"
#include "platform/render/skin_weights.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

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

constexpr Color kFlesh{0.6f, 0.1f, 0.08f, 1};

// A shape placed on one bone, with what its vertices ask of the skin.
struct Item {
  const MeshData* mesh;
  const MeshData* coarse;  // the same shape with three fifths of the segments
  const MeshData* caster;  // with half of them; null for a piece too small to cast a shadow
  Transform placement;  // in the bone's space
  Color color;
  SkinPiece piece;
};

// Where a vertex goes: the bone space placement, then the bone's bind.
struct Placed {
  const Mat4& bind;
  const Transform& placement;
  Vec3 inv;  // 1 / placement scale, for normals
  Placed(const Mat4& b, const Transform& t) : bind(b), placement(t) {
    Vec3 s = t.scale;
    inv = {1 / std::max(std::fabs(s.x), 1e-4f), 1 / std::max(std::fabs(s.y), 1e-4f), 1 / std::max(std::fabs(s.z), 1e-4f)};
  }
  Vec3 Point(Vec3 p) const { return bind.MultiplyPoint(placement.TransformPoint(p)); }
  Vec3 Normal(Vec3 n) const { return bind.MultiplyDirection(placement.rotation * Scale(n, inv)).Normalized(); }
};

// The coarse body: curved pieces with three fifths of their segments (a hat's rim stays round,
// limbs keep six sides), a little over half the triangles, for the sun's depth pass and actors
// small on screen, where a software rasteriser pays per vertex for detail no one sees.
MeshShapeDesc Coarse(MeshShapeDesc d) {
  d.segments = std::max(5, (d.segments * 3 + 2) / 5);
  return d;
}

// The sun's caster: half the segments, and without the pieces a filtered shadow map cannot show
// (eyes, buttons, trims under a few centimetres across).
MeshShapeDesc Caster(MeshShapeDesc d) {
  d.segments = std::max(4, (d.segments + 1) / 2);
  return d;
}
constexpr float kSmallestCaster = 0.05f;  // metres of half diagonal

enum class E_Detail { Full, Coarse, Caster };

MeshData Merge(const std::vector<Item>& items, const std::vector<Mat4>& bind, const std::vector<SkinBone>& skin,
               E_Detail detail) {
  MeshData m;
  for (const Item& it : items) {
    const MeshData* chosen = detail == E_Detail::Full ? it.mesh : detail == E_Detail::Coarse ? it.coarse : it.caster;
    if (!chosen) continue;
    const MeshData& piece = *chosen;
    Placed at(bind[static_cast<size_t>(it.piece.owner)], it.placement);
    SkinPiece sp = it.piece;
    if (!sp.follow.empty()) {
      sp.top = -1e9f, sp.bottom = 1e9f;
      for (Vec3 p : piece.positions) {
        float y = at.Point(p).y;
        sp.top = std::max(sp.top, y), sp.bottom = std::min(sp.bottom, y);
      }
    }
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (size_t i = 0; i < piece.positions.size(); ++i) {
      Vec3 p = at.Point(piece.positions[i]);
      m.positions.push_back(p);
      m.normals.push_back(at.Normal(piece.normals[i]));
      m.uvs.push_back(piece.uvs[i]);
      m.colors.push_back((piece.colors.empty() ? Color::White() : piece.colors[i]) * it.color);
      m.skin.push_back(WeighVertex(skin, sp, p));
      m.bounds.Encapsulate(p);
    }
    for (uint32_t idx : piece.indices) m.indices.push_back(base + idx);
  }
  return m;
}

bool IsWithin(const SceneNode* n, const SceneNode* ancestor) {
  for (; n; n = n->Parent())
    if (n == ancestor) return true;
  return false;
}

}  // namespace

void ActorRenderer::Build() {
  partsAsBuilt_ = -1;
  MeshCache& cache = RenderWorld::Of().Meshes();
  bones_.clear();
  parts_.clear();
  mesh_ = coarse_ = caster_ = nullptr;
  std::vector<BodyPart*> found;
  Node().GetComponentsInChildren<BodyPart>(found, true);
  std::vector<BodyDressing*> dressings;
  Node().GetComponentsInChildren<BodyDressing>(dressings, true);

  // The palette: bones with parts first (parents before children), then dressed bones, sockets.
  std::vector<Mat4> bind;
  std::vector<SkinBone> skin;
  bool full = false;
  auto boneOf = [&](SceneNode* n) -> int {
    for (size_t i = 0; i < bones_.size(); ++i)
      if (bones_[i].node.Get() == n) return static_cast<int>(i);
    if (bones_.size() >= static_cast<size_t>(kMaxBones)) {
      if (!full) Log("ActorRenderer on %s: more than %d bones; %s and beyond are left out", Node().Name().c_str(), kMaxBones,
                     n->Name().c_str());
      full = true;
      return -1;
    }
    // From the local transforms up to this node: every copy of a look gets the very same bind,
    // wherever it stands, and so shares one mesh.
    Mat4 b;
    for (const SceneNode* up = n; up && up != &Node(); up = up->Parent()) b = Mat4::FromTransform(up->LocalTransform()) * b;
    bones_.push_back({NodeHandle(n), b.Inverse(), {}, false});
    bind.push_back(b);
    skin.push_back({});
    return static_cast<int>(bones_.size() - 1);
  };
  for (BodyPart* p : found) {
    int j = boneOf(&p->Node());
    if (j < 0) continue;
    SkinBone& s = skin[static_cast<size_t>(j)];
    const Mat4& b = bind[static_cast<size_t>(j)];
    Vec3 axis = p->axis.Normalized();
    if (axis.SqrMagnitude() < 0.5f) axis = {0, -1, 0};
    Vec3 along = b.MultiplyDirection(axis);
    float scale = along.Magnitude();
    s.hasPart = true;
    s.jointAtStart = p->offset.Magnitude() < 0.01f;
    s.start = b.MultiplyPoint(p->offset);
    s.dir = along * (1 / std::max(scale, 1e-6f));
    s.length = p->length * scale;
    s.radius = (p->shape == E_BodyShape::Box ? std::min(p->radiusStart, p->radiusEnd) : p->radiusStart) * scale;
  }
  for (size_t j = 0; j < bones_.size(); ++j)
    for (SceneNode* up = bones_[j].node.Get()->Parent(); up && up != &Node(); up = up->Parent()) {
      int k = -1;
      for (size_t i = 0; i < j; ++i)
        if (bones_[i].node.Get() == up) k = static_cast<int>(i);
      if (k >= 0 && skin[static_cast<size_t>(k)].hasPart) {
        skin[j].parent = k;
        break;
      }
    }
  LinkSkinChains(skin);

  std::vector<Item> items;
  KeyHash key;
  auto add = [&](const MeshShapeDesc& shape, const Transform& placement, Color color, const SkinPiece& piece) {
    key.Shape(shape), key.V(placement.position), key.Q(placement.rotation), key.V(placement.scale), key.C(color);
    key.Bytes(&piece.owner, sizeof piece.owner);
    key.Bytes(&piece.rigid, 1);
    key.F(piece.followAmount);
    for (int f : piece.follow) key.Bytes(&f, sizeof f);
    const MeshData& full = cache.Get(shape);
    Vec3 reach = Scale(full.bounds.extents, placement.scale);
    const MeshData* caster = reach.Magnitude() < kSmallestCaster ? nullptr : &cache.Get(Caster(shape));
    items.push_back({&full, &cache.Get(Coarse(shape)), caster, placement, color, piece});
  };

  for (BodyPart* part : found) {
    parts_.push_back({part, static_cast<uint8_t>(part->shape), part->length, part->radiusStart, part->radiusEnd, part->axis,
                      part->offset, part->visible});
    int j = boneOf(&part->Node());
    if (j < 0 || !part->visible) continue;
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
    SkinPiece piece;
    piece.owner = j;
    add(desc, at, SlotColor(part->materialSlot), piece);
  }

  // Dressing goes with its bone; a piece on a bone whose part is hidden hides with it.
  for (BodyDressing* dress : dressings)
    for (const DressPiece& p : dress->pieces) {
      SceneNode* bone = dress->Node().FindInDescendants(p.bone);
      if (!bone) continue;
      const BodyPart* part = bone->GetComponent<BodyPart>();
      if (part && !part->visible) continue;
      int j = boneOf(bone);
      if (j < 0) continue;
      SkinPiece piece;
      piece.owner = j;
      piece.rigid = p.rigid;
      piece.followAmount = p.followAmount;
      for (const std::string& name : p.follow)
        if (SceneNode* f = dress->Node().FindInDescendants(name))
          if (int k = boneOf(f); k >= 0) piece.follow.push_back(k);
      add(p.Shape(), p.Placement(), SlotColor(p.slot), piece);
    }

  // Weapons: rigid on their sockets.
  auto addWeapon = [&](SceneNode* socket) {
    if (!socket) return;
    int j = boneOf(socket);
    if (j < 0) return;
    bones_[static_cast<size_t>(j)].weapon = true;
    SkinPiece rigid;
    rigid.owner = j;
    rigid.rigid = true;
    Color metal = SlotColor("metal"), leather = SlotColor("leather");
    Color gold = SlotColor("trim");
    Quat toAxis = FromToRotation(Vec3::Forward(), weaponAxis.Normalized());
    auto piece = [&](const MeshShapeDesc& shape, Vec3 position, Quat rotation, Color color) {
      add(shape, {toAxis * position, toAxis * rotation, Vec3::One()}, color, rigid);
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
  };
  if (weapon != E_ActorWeapon::None) {
    addWeapon(Node().FindInDescendants(weaponSocket));
    if (weapon == E_ActorWeapon::TwoSwords) addWeapon(Node().FindInDescendants(secondWeaponSocket));
  }
  if (items.empty()) return;

  // Which bones lie beyond the cut joints.
  std::vector<uint8_t> beyond(bones_.size(), 0);
  bool jointCut = false;
  for (const std::string& name : cutJoints) {
    const SceneNode* joint = Node().FindInDescendants(name);
    if (!joint) {
      Log("ActorRenderer on %s: no cut joint '%s' below it", Node().Name().c_str(), name.c_str());
      continue;
    }
    jointCut = true;
    key.Bytes(name.data(), name.size());
    for (size_t j = 0; j < bones_.size(); ++j)
      if (IsWithin(bones_[j].node.Get(), joint)) beyond[j] = 1;
  }
  key.Bytes(&keepBeyondJoints, 1);
  key.V(cutPlane);
  for (const Mat4& b : bind) key.Bytes(b.m, sizeof b.m);

  auto build = [&](E_Detail detail) -> const MeshData* {
    uint64_t id = key.h;
    if (detail != E_Detail::Full) id = (key.h ^ (0x9e3779b97f4a7c15ull * static_cast<uint64_t>(detail))) * 1099511628211ull;
    if (const MeshData* m = cache.FindComposite(id)) return m;
    MeshData merged = Merge(items, bind, skin, detail);
    std::vector<float> field;
    if (jointCut) {
      field.resize(merged.positions.size());
      for (size_t i = 0; i < field.size(); ++i) {
        const SkinWeights& w = merged.skin[i];
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += beyond[w.bone[k]] ? w.weight[k] : 0;
        field[i] = keepBeyondJoints ? sum - 0.5f : 0.5f - sum;
      }
      merged = CutMesh(merged, field, kFlesh);
    }
    if (cutPlane.SqrMagnitude() > 1e-8f) {
      Vec3 n = cutPlane.Normalized();
      field.resize(merged.positions.size());
      for (size_t i = 0; i < field.size(); ++i) field[i] = Dot(merged.positions[i], n);
      merged = CutMesh(merged, field, kFlesh);
    }
    return &cache.AddComposite(id, std::move(merged));
  };
  mesh_ = build(E_Detail::Full);
  coarse_ = build(E_Detail::Coarse);
  caster_ = build(E_Detail::Caster);
  if (caster_->positions.empty()) caster_ = coarse_;  // nothing big enough: cast the coarse body
  // Each bone's reach, in its own space, for the bounds.
  for (size_t i = 0; i < mesh_->positions.size(); ++i) {
    Bone& b = bones_[mesh_->skin[i].bone[0]];
    b.local.Encapsulate(b.bindInverse.MultiplyPoint(mesh_->positions[i]));
  }
  if (mesh_->positions.empty() || coarse_->positions.empty()) mesh_ = coarse_ = caster_ = nullptr;
  anchor_ = -1;
  for (size_t j = 0; j < bones_.size(); ++j)
    if (pelvis_.Get() && bones_[j].node.Get() == pelvis_.Get()) anchor_ = static_cast<int>(j);
}
}  // namespace sk
