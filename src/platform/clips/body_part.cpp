/*
 * Turns the palette's override list into BodyPart settings on the bones below its node, once on
 * waking and again on request, and looks up slot colours for callers.
 */
#include "platform/clips/body_part.h"

#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

void BodyPalette::Awake() { ApplyOverrides(); }

bool BodyPalette::ColorOf(const std::string& slot, Vec3& color, float& alpha) const {
  for (const BodySlotColor& s : slots)
    if (s.slot == slot) {
      color = s.color;
      alpha = s.alpha;
      return true;
    }
  color = Vec3::One();
  alpha = 1;
  return false;
}

void BodyPalette::ApplyOverrides() {
  for (const BodyPartOverride& o : overrides) {
    SceneNode* bone = Node().FindInDescendants(o.bone);
    BodyPart* part = bone ? bone->GetComponent<BodyPart>() : nullptr;
    if (!part && bone) part = bone->AddComponent<BodyPart>();
    if (!part) {
      Log("body palette on '%s': no bone '%s' to override", Node().Name().c_str(), o.bone.c_str());
      continue;
    }
    // Only these six fields are replaced: an existing part keeps its axis, offset and detachable
    // flag, and a new one gets their defaults.
    part->shape = o.shape;
    part->length = o.length;
    part->radiusStart = o.radiusStart;
    part->radiusEnd = o.radiusEnd;
    part->materialSlot = o.materialSlot;
    part->visible = o.visible;
  }
}

}  // namespace sk
