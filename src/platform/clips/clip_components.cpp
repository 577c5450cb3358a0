/*
 * Describes the clip and body types to the component registry, pairing each listed field's text
 * name with a member pointer so that data files can fill it in. Enumerations are given as lists of
 * names, plain structs as the elements of BodyPalette's vectors, and components as types a node
 * can carry.
 */
#include "platform/clips/clip_components.h"

#include "platform/clips/body_part.h"
#include "platform/clips/clip_player.h"
#include "platform/component_registry.h"

namespace sk {

void RegisterClipComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  // Only names are passed, in the order the enumerators are declared, so a new enumerator needs
  // its name at the same position. The wrap names also match those of WrapModeName.
  r.RegisterEnum<E_WrapMode>({"default", "once", "loop", "pingPong", "clampForever"});
  r.RegisterEnum<E_BodyShape>({"capsule", "box", "sphere"});
  r.Register<ClipPlayer>("ClipPlayer")
      .Field("libraries", &ClipPlayer::libraries)
      .Field("clip", &ClipPlayer::clip)
      .Field("playAutomatically", &ClipPlayer::playAutomatically)
      .Field("wrapMode", &ClipPlayer::wrapMode)
      .Field("rigRoot", &ClipPlayer::rigRoot);
  r.Register<BodyPart>("BodyPart")
      .Field("shape", &BodyPart::shape)
      .Field("length", &BodyPart::length)
      .Field("radiusStart", &BodyPart::radiusStart)
      .Field("radiusEnd", &BodyPart::radiusEnd)
      .Field("axis", &BodyPart::axis)
      .Field("offset", &BodyPart::offset)
      .Field("materialSlot", &BodyPart::materialSlot)
      .Field("detachable", &BodyPart::detachable)
      .Field("visible", &BodyPart::visible);
  r.RegisterStruct<BodySlotColor>("BodySlotColor")
      .Field("slot", &BodySlotColor::slot)
      .Field("color", &BodySlotColor::color)
      .Field("alpha", &BodySlotColor::alpha);
  // Has no axis, offset or detachable field, because ApplyOverrides leaves those of the bone's
  // part alone.
  r.RegisterStruct<BodyPartOverride>("BodyPartOverride")
      .Field("bone", &BodyPartOverride::bone)
      .Field("shape", &BodyPartOverride::shape)
      .Field("length", &BodyPartOverride::length)
      .Field("radiusStart", &BodyPartOverride::radiusStart)
      .Field("radiusEnd", &BodyPartOverride::radiusEnd)
      .Field("materialSlot", &BodyPartOverride::materialSlot)
      .Field("visible", &BodyPartOverride::visible);
  r.Register<BodyPalette>("BodyPalette")
      .Field("slots", &BodyPalette::slots)
      .Field("overrides", &BodyPalette::overrides);
}

}  // namespace sk
