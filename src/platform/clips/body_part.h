#pragma once
// What an actor's body looks like, as data on its rig: each bone node may carry one BodyPart
// (a simple shape hanging off the bone), and the rig's root a BodyPalette (the colour of each
// material slot, and per-kind replacements of parts). The renderer draws a BodyPart at its
// bone's world transform; a part whose bone is cut off (dismemberment: the bone node is moved
// to another parent) goes with it, and its clip player lets it go.
//
// Shape geometry in the bone's local space: the part starts at `offset` and extends `length`
// along `axis` (unit vector; limbs hang down -Y in the rest pose, the torso and head go up +Y,
// feet point forward +Z).
//   Capsule: radius `radiusStart` at the start, `radiusEnd` at the far end (a tapered capsule).
//   Box:     `length` along the axis, `radiusStart` half its extent along local X, `radiusEnd` half
//            its extent along the remaining axis (Z, or Y when the axis runs along Z).
//   Sphere:  centred `length` / 2 along the axis, radius `radiusStart`.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math3d.h"

namespace sk {

enum class E_BodyShape : uint8_t { Capsule, Box, Sphere };

class BodyPart : public Component {
 public:
  E_BodyShape shape = E_BodyShape::Capsule;
  float length = 0.2f;
  float radiusStart = 0.05f;
  float radiusEnd = 0.05f;
  Vec3 axis{0, -1, 0};
  Vec3 offset;
  std::string materialSlot = "skin";
  bool detachable = false;  // a critical blow may cut the body off here
  bool visible = true;

  // The far end of the part in the bone's local space.
  Vec3 LocalEnd() const { return offset + axis.Normalized() * length; }
};

struct BodySlotColor {
  std::string slot;
  Vec3 color{1, 1, 1};  // linear RGB 0..1
  float alpha = 1;
};

// A replacement of the part on one bone, for a kind whose body differs from the shared rig.
struct BodyPartOverride {
  std::string bone;  // node name below the palette's node
  E_BodyShape shape = E_BodyShape::Capsule;
  float length = 0.2f;
  float radiusStart = 0.05f;
  float radiusEnd = 0.05f;
  std::string materialSlot = "skin";
  bool visible = true;
};

class BodyPalette : public Component {
 public:
  std::vector<BodySlotColor> slots;
  std::vector<BodyPartOverride> overrides;

  void Awake() override;  // applies `overrides`
  // The colour of a material slot; white (and false) for a slot the palette lacks.
  bool ColorOf(const std::string& slot, Vec3& color, float& alpha) const;
  // Applies the overrides to the BodyPart components below this node (again, after a change).
  void ApplyOverrides();
};

}  // namespace sk
