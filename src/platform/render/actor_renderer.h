#pragma once
// Draws an actor's rig as one smooth skinned mesh: every visible BodyPart below its node as a
// smooth shape (tapered capsules for limbs, rounded blocks for torso, hands and feet, a sphere
// for the head), what the rig's BodyDressing puts on each bone (face, hair, hat, robe, armour)
// and the carried weapons on their socket nodes, merged in the rig's bind pose (its pose when
// the parts are collected, the template's rest pose) with up to four bone weights per vertex
// (skin_weights.h: joints blend between their bones, robes follow the legs), painted per vertex
// by the rig's BodyPalette slots. Sync computes the bone palette each frame (world from bind, one
// matrix per bone), which the host skins the mesh with in every pass; a soft blob shadow lies on
// the ground under the pelvis.
//
// A dead-body piece is the same mesh cut: at joints (`cutJoints`, keeping the bones beyond them
// or the rest) and/or by a plane through the rig's origin (`cutPlane`), every cut closed by a
// flesh-coloured cap (mesh_cut.h). A bone whose node goes inactive, and the weapon sockets while
// the weapon is hidden, collapse to a point. Merged meshes come from the render world's mesh
// cache under a key of all their inputs: actors of one kind share them, and a part changed later
// (a palette override) rebuilds the mesh once. Per frame: a matrix product per bone, no allocation.
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/render/mat4.h"
#include "platform/render/renderer.h"

namespace sk {

class BodyPart;
struct MeshData;

enum class E_ActorWeapon : uint8_t { None, Sword, TwoSwords, Bow };

class ActorRenderer : public Renderer {
 public:
  ActorRenderer() : Renderer(E_Kind::Actor) {}

  // Bones a skinned actor may have (the shared rig has 20); the host's palette slots are this size.
  static constexpr int kMaxBones = 24;

  E_ActorWeapon weapon = E_ActorWeapon::Sword;
  std::string weaponSocket = "weaponR";
  std::string secondWeaponSocket = "weaponL";  // the second sword of a two-sword fighter
  Vec3 weaponAxis{0, 0, 1};                    // blade direction in the socket's space
  float weaponLength = 0.85f;
  bool weaponVisible = true;
  Color tint{1, 1, 1, 1};                      // times every part; alpha fades the body
  bool blobShadow = true;
  float shadowRadius = 0.6f;
  std::vector<std::string> cutJoints;          // a piece: cut where these bones join their parents
  bool keepBeyondJoints = true;                // keep the bones beyond the joints, else the rest
  Vec3 cutPlane;                               // non-zero: keep the side of the rig's mid-plane it points to

  // Collects the BodyParts, dressing and weapon sockets below the node and builds the mesh.
  void RefreshParts();
  // The skinned mesh (bind space), null before the parts are collected or when nothing is shown.
  const MeshData* Mesh() const { return mesh_; }
  // The same body with fewer segments on its curved pieces (same palette, same cuts),
  // for shadow casting and for an actor small on screen; null exactly when Mesh() is.
  const MeshData* CoarseMesh() const { return coarse_; }
  // What the body casts into the sun's depth map: half the segments, pieces under a few
  // centimetres left out; null exactly when Mesh() is.
  const MeshData* CasterMesh() const { return caster_; }
  int BoneCount() const { return static_cast<int>(bones_.size()); }
  // World from bind for each bone, refreshed by Sync.
  const Mat4* Palette() const { return palette_; }
  // Palette index of the bone node named `name`, or -1.
  int BoneIndex(std::string_view name) const;
  // Whether anything draws this frame.
  bool Shown() const { return mesh_ && shown_; }
  // The first blade's hilt (top of the grip) and tip in world space; false without a sword.
  bool BladeSegment(Vec3& hilt, Vec3& tip) const;
  // Ground point of the blob shadow (under the pelvis, at the actor node's height).
  Vec3 ShadowCenter() const { return shadowCenter_; }

  // Refreshes the palette and bounds; the render world calls it each frame. Without `palette`
  // (a frame nobody draws) only the bounds: the palette keeps its last values.
  void Sync(bool palette = true);
  // Places one piece whose box Sync's bounds always hold: the blob shadow, else what the pelvis
  // bone leads; returns that box (empty when neither is there or a part's shape has changed).
  // A frame that draws nothing asks this first: an actor one of whose pieces a camera surely sees
  // is seen without its other parts being placed.
  Bounds SyncAnchor();
  // A box that surely holds Sync's bounds, worked out from the rig's local transforms alone (no
  // world transform below the actor's node, no palette): every bone's box lies within the summed
  // lengths of the offsets down to it, scaled, plus its own reach. A frame that draws nothing asks
  // this of an actor SyncAnchor could not show seen: a box no camera can see needs no parts
  // placed. False when a part's shape changed since the mesh was built (Sync rebuilds it first).
  // Right after SyncAnchor (nothing run between) it takes that call's look at the parts.
  bool SyncHolder(Bounds& holder);
  Bounds WorldBounds() const override { return bounds_; }
  void Start() override;

 private:
  struct Bone {
    NodeHandle node;
    Mat4 bindInverse;  // bone space from bind space
    Bounds local;      // of the vertices it leads, in its own space
    bool weapon = false;
  };
  // What a part looked like when the mesh was built, to notice overrides applied later.
  struct PartSnapshot {
    Handle<BodyPart> part;
    uint8_t shape = 0;
    float length = 0, radiusStart = 0, radiusEnd = 0;
    Vec3 axis, offset;
    bool visible = true;
    bool Matches(const BodyPart& p) const;
  };

  void Build();
  Color SlotColor(const std::string& slot) const;
  // Whether every part still has the shape the mesh was built with.
  bool PartsAsBuilt() const;

  std::vector<Bone> bones_;
  std::vector<PartSnapshot> parts_;
  Mat4 palette_[kMaxBones];
  const MeshData* mesh_ = nullptr;
  const MeshData* coarse_ = nullptr;
  const MeshData* caster_ = nullptr;
  NodeHandle pelvis_;
  NodeHandle blade_;  // the socket of the first sword
  // The blob shadow's box (empty without one), from the actor's and the pelvis' positions.
  Bounds SyncShadow();

  Vec3 shadowCenter_;
  Bounds bounds_;
  int anchor_ = -1;  // the pelvis bone's palette index, or -1
  bool collected_ = false;
  bool shown_ = false;
  // What SyncAnchor found of the parts, for the SyncHolder right after it: -1 not looked.
  int8_t partsAsBuilt_ = -1;
};

}  // namespace sk
