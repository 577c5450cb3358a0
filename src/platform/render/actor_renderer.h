#pragma once
// Draws an actor's rig: every BodyPart below its node as a smooth shape at its bone (tapered
// capsules for limbs, rounded blocks for torso, hands and feet, a sphere for the head), merged
// with what the rig's BodyDressing puts on that bone (face, hair, hat, robe, armour) into one
// vertex-coloured mesh per bone, painted by the rig's BodyPalette slots and the renderer's tint;
// plus the carried weapon on its socket node and a soft blob shadow on the ground under the
// pelvis. Parts are collected once (RefreshParts) and followed by handle, so a dismembered limb
// whose bone node is moved elsewhere is still drawn where it lies, dressing and all, while its
// node lives. Merged meshes come from the render world's mesh cache under a key of all their
// inputs: actors of one kind share them. World transforms are refreshed in the render pass.
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/render/body_dressing.h"
#include "platform/render/renderer.h"

namespace sk {

class BodyPart;
struct MeshData;

enum class E_ActorWeapon : uint8_t { None, Sword, TwoSwords, Bow };

class ActorRenderer : public Renderer {
 public:
  ActorRenderer() : Renderer(E_Kind::Actor) {}

  E_ActorWeapon weapon = E_ActorWeapon::Sword;
  std::string weaponSocket = "weaponR";
  std::string secondWeaponSocket = "weaponL";  // the second sword of a two-sword fighter
  Vec3 weaponAxis{0, 0, 1};                    // blade direction in the socket's space
  float weaponLength = 0.85f;
  bool weaponVisible = true;
  Color tint{1, 1, 1, 1};                      // times every part; alpha fades the body
  bool blobShadow = true;
  float shadowRadius = 0.6f;

  struct DrawPart {
    NodeHandle bone;
    Handle<BodyPart> part;   // none for weapons and for dressing on a bone without a part
    bool hasPart = false;    // drawn only while `part` lives and is visible
    bool weapon = false;
    const MeshData* mesh = nullptr;
    Transform local;         // mesh placement in the bone's space
    Color color;
    Transform world;         // refreshed each render pass
    // Snapshot of the part's shape, to notice overrides applied later.
    uint8_t shape = 0;
    float length = 0, radiusStart = 0, radiusEnd = 0;
    Vec3 axis, offset;
    std::vector<DressPiece> dressing;  // pieces on this bone, merged into `mesh`
  };

  // Collects the BodyParts below the node and builds the weapon pieces.
  void RefreshParts();
  int PartCount() const { return static_cast<int>(parts_.size()); }
  const DrawPart& Part(int i) const { return parts_[static_cast<size_t>(i)]; }
  // Whether part i draws this frame (its bone lives, it is visible, the weapon is shown).
  bool PartShown(int i) const;
  // The first blade's hilt (top of the grip) and tip in world space; false without a sword.
  bool BladeSegment(Vec3& hilt, Vec3& tip) const;
  // Ground point of the blob shadow (under the pelvis, at the actor node's height).
  Vec3 ShadowCenter() const { return shadowCenter_; }

  // Refreshes part transforms and bounds; the render world calls it each frame.
  void Sync();
  // Places one piece whose box Sync's bounds always hold: the blob shadow, else the part on the
  // pelvis bone; returns that box (empty when neither is there or the part's shape has changed).
  // A frame that draws nothing asks this first: an actor one of whose pieces a camera surely sees
  // is seen without its other parts being placed.
  Bounds SyncAnchor();
  Bounds WorldBounds() const override { return bounds_; }
  void Start() override;

 private:
  void BuildPartShape(DrawPart& d, const BodyPart* part);
  void AddWeapon(SceneNode* socket);
  Color SlotColor(const std::string& slot) const;

  std::vector<DrawPart> parts_;
  NodeHandle pelvis_;
  NodeHandle blade_;  // the socket of the first sword
  // The blob shadow's box (empty without one), from the actor's and the pelvis' positions.
  Bounds SyncShadow();

  Vec3 shadowCenter_;
  Bounds bounds_;
  int anchor_ = -1;  // the part on the pelvis bone, or -1
  bool collected_ = false;
};

}  // namespace sk
