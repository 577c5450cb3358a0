/*
 * Binds text keys to the data members of the render components, so that scene and template files
 * can fill them by name. A single function does it in one run: enumerations first, then records
 * and components. Two helper templates add the fields that renderers share and those that widgets
 * share. The keys are what files are written against, so a member can be renamed freely in the
 * code, while a renamed key no longer matches the files that use it.
 */
#include "platform/render/render_components.h"

#include "platform/component_registry.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/blade_trail.h"
#include "platform/render/body_dressing.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material_table.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/text_renderer.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_label.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"

namespace sk {
namespace {

// Adds the fields inherited by every renderer registered here. It returns nothing, so it has to be
// the outermost call: a renderer's own fields are chained inside its argument, and T is deduced
// from the builder that chain yields.
template <class T>
void RendererFields(TypeBuilder<T> b) {
  // Base-class members need the member pointer converted to the derived type.
  b.Field("material", static_cast<std::string T::*>(&T::material))
      .Field("sortingOrder", static_cast<int T::*>(&T::sortingOrder));
}

// Adds the fields common to the widgets and hands the builder back, so a widget's own fields are
// chained after the call, unlike with RendererFields.
template <class T>
TypeBuilder<T> WidgetFields(TypeBuilder<T> b) {
  // Naming a member through T still gives a pointer to a member of the class that declares it,
  // hence the casts to T. They also pin the type: if `offset` stopped being a Vec2, this would
  // fail to compile. `color` may be written with three channels, which leaves its own alpha at 1;
  // `alpha` is a separate key.
  b.Field("anchor", static_cast<Vec2 T::*>(&T::anchor))
      .Field("offset", static_cast<Vec2 T::*>(&T::offset))
      .Field("size", static_cast<Vec2 T::*>(&T::size))
      .Field("pivot", static_cast<Vec2 T::*>(&T::pivot))
      .Field("cover", static_cast<bool T::*>(&T::cover))
      .Field("stretch", static_cast<bool T::*>(&T::stretch))
      .Field("order", static_cast<int T::*>(&T::order))
      .Field("raycastTarget", static_cast<bool T::*>(&T::raycastTarget))
      .Field("color", static_cast<Color T::*>(&T::color))
      .Field("alpha", static_cast<float T::*>(&T::alpha))
      .Field("cancel", static_cast<bool T::*>(&T::cancel))
      .Field("defaultFocus", static_cast<bool T::*>(&T::defaultFocus));
  return b;
}

}  // namespace

void RegisterRenderComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  // Camera stands for the whole set: once it is found, nothing below runs. A component registered
  // under that name elsewhere beforehand would therefore suppress all the others.
  if (r.Find("Camera")) return;  // once per process
  // Only names are passed, so a name's position is its one link to an enumerator. Each list has to
  // follow the order of its enum, and a value inserted in the middle of the enum needs its name at
  // the same place here.
  r.RegisterEnum<E_BlendMode>({"Opaque", "Alpha", "Additive"});
  r.RegisterEnum<E_CameraClear>({"SolidColor", "DepthOnly", "Nothing"});
  r.RegisterEnum<E_MeshShape>({"Box", "Ramp", "Wall", "Floor", "Cylinder", "Capsule", "Sphere", "Limb", "RoundBox", "Cone"});
  // Follows the enum in particle_emitter.h, whose values count up from 0: Sparks is the third
  // name, index 2, and the enumerator is 2 as well.
  r.RegisterEnum<E_ParticlePreset>({"None", "Blood", "Sparks", "Dust"});
  // Rows run from lower to upper and each from left to right, so the index is row * 3 + column:
  // MiddleCenter is 1 * 3 + 1 = 4.
  r.RegisterEnum<E_TextAnchor>({"LowerLeft", "LowerCenter", "LowerRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                                "UpperLeft", "UpperCenter", "UpperRight"});
  r.RegisterEnum<E_FillMethod>({"Horizontal", "Vertical", "Radial360"});
  r.RegisterEnum<E_ActorWeapon>({"None", "Sword", "TwoSwords", "Bow"});

  // Records go through RegisterStruct, not Register: they are values held in fields, not
  // components to put on a node.
  r.RegisterStruct<DressPiece>("DressPiece")
      .Field("bone", &DressPiece::bone)
      .Field("shape", &DressPiece::shape)
      .Field("size", &DressPiece::size)
      .Field("round", &DressPiece::round)
      .Field("radius", &DressPiece::radius)
      .Field("radiusEnd", &DressPiece::radiusEnd)
      .Field("length", &DressPiece::length)
      .Field("position", &DressPiece::position)
      .Field("rotation", &DressPiece::rotation)
      .Field("scale", &DressPiece::scale)
      .Field("slot", &DressPiece::slot)
      .Field("segments", &DressPiece::segments)
      .Field("follow", &DressPiece::follow)
      .Field("followAmount", &DressPiece::followAmount)
      .Field("rigid", &DressPiece::rigid);
  r.Register<BodyDressing>("BodyDressing").Field("pieces", &BodyDressing::pieces);
  r.RegisterStruct<ViewRect>("ViewRect")
      .Field("x", &ViewRect::x)
      .Field("y", &ViewRect::y)
      .Field("width", &ViewRect::width)
      .Field("height", &ViewRect::height);
  // ParticleEmitter::ApplyPreset fills this same record in code when a preset's material is
  // absent. `name` is what the material table is searched by.
  r.RegisterStruct<MaterialDef>("MaterialDef")
      .Field("name", &MaterialDef::name)
      .Field("color", &MaterialDef::color)
      .Field("tintColor", &MaterialDef::tintColor)
      .Field("mainTexture", &MaterialDef::mainTexture)
      .Field("tiling", &MaterialDef::tiling)
      .Field("blend", &MaterialDef::blend)
      .Field("lit", &MaterialDef::lit);

  // The name here is also the one the guard at the top looks for. Change both together, or a
  // second call would run through every registration again.
  r.Register<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("orthographicMinAspect", &Camera::orthographicMinAspect)
      .Field("pixelSized", &Camera::pixelSized)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("rect", &Camera::rect)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor);
  r.Register<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("ambientColor", &Light::ambientColor)
      .Field("fogEnabled", &Light::fogEnabled)
      .Field("fogColor", &Light::fogColor)
      .Field("fogStart", &Light::fogStart)
      .Field("fogEnd", &Light::fogEnd);
  r.Register<MaterialLibrary>("MaterialLibrary").Field("materials", &MaterialLibrary::materials);
  // These are exactly the fields MeshFilter::Desc copies into the lookup key; a shape parameter
  // added to one has to be added to the other. The mesh pointer has no key, so a mesh passed to
  // SetMesh can come only from code.
  r.Register<MeshFilter>("MeshFilter")
      .Field("shape", &MeshFilter::shape)
      .Field("size", &MeshFilter::size)
      .Field("radius", &MeshFilter::radius)
      .Field("radiusEnd", &MeshFilter::radiusEnd)
      .Field("height", &MeshFilter::height)
      .Field("length", &MeshFilter::length)
      .Field("tiling", &MeshFilter::tiling)
      .Field("segments", &MeshFilter::segments);
  // No key selects the geometry: it comes from the MeshFilter on the same node, and without one
  // Mesh() returns null and the bounds are the default ones.
  RendererFields(r.Register<MeshRenderer>("MeshRenderer").Field("castShadows", &MeshRenderer::castShadows));
  // `material` and `sortingOrder` are missing from this chain because RendererFields appends them
  // after `cutPlane`.
  RendererFields(r.Register<ActorRenderer>("ActorRenderer")
                     .Field("weapon", &ActorRenderer::weapon)
                     .Field("weaponSocket", &ActorRenderer::weaponSocket)
                     .Field("secondWeaponSocket", &ActorRenderer::secondWeaponSocket)
                     .Field("weaponAxis", &ActorRenderer::weaponAxis)
                     .Field("weaponLength", &ActorRenderer::weaponLength)
                     .Field("weaponVisible", &ActorRenderer::weaponVisible)
                     .Field("tint", &ActorRenderer::tint)
                     .Field("blobShadow", &ActorRenderer::blobShadow)
                     .Field("shadowRadius", &ActorRenderer::shadowRadius)
                     .Field("cutJoints", &ActorRenderer::cutJoints)
                     .Field("keepBeyondJoints", &ActorRenderer::keepBeyondJoints)
                     .Field("cutPlane", &ActorRenderer::cutPlane));
  RendererFields(r.Register<BladeTrail>("BladeTrail")
                     .Field("lifetime", &BladeTrail::lifetime)
                     .Field("inner", &BladeTrail::inner)
                     .Field("fullSpeed", &BladeTrail::fullSpeed)
                     .Field("peakAlpha", &BladeTrail::peakAlpha));
  // With a preset other than None, Awake overwrites what a file gives for the keys from `duration`
  // to `endColor`, and the material too. `preset`, `playOnAwake`, `looping`, `maxParticles`,
  // `seed` and `sortingOrder` keep their file values, though `maxParticles` is clamped to
  // 1..100000. Keys belong to their type: `size` is a start and end pair here but a Vec3 in
  // MeshFilter.
  RendererFields(r.Register<ParticleEmitter>("ParticleEmitter")
                     .Field("preset", &ParticleEmitter::preset)
                     .Field("playOnAwake", &ParticleEmitter::playOnAwake)
                     .Field("looping", &ParticleEmitter::looping)
                     .Field("duration", &ParticleEmitter::duration)
                     .Field("rate", &ParticleEmitter::rate)
                     .Field("burst", &ParticleEmitter::burst)
                     .Field("lifetime", &ParticleEmitter::lifetime)
                     .Field("speed", &ParticleEmitter::speed)
                     .Field("spread", &ParticleEmitter::spread)
                     .Field("radius", &ParticleEmitter::radius)
                     .Field("gravity", &ParticleEmitter::gravity)
                     .Field("drag", &ParticleEmitter::drag)
                     .Field("size", &ParticleEmitter::size)
                     .Field("startColor", &ParticleEmitter::startColor)
                     .Field("endColor", &ParticleEmitter::endColor)
                     .Field("maxParticles", &ParticleEmitter::maxParticles)
                     .Field("seed", &ParticleEmitter::seed));
  r.RegisterStruct<SpriteQuadDef>("SpriteQuadDef")
      .Field("position", &SpriteQuadDef::position)
      .Field("size", &SpriteQuadDef::size)
      .Field("uvLowerLeft", &SpriteQuadDef::uvLowerLeft)
      .Field("uvSize", &SpriteQuadDef::uvSize)
      .Field("color", &SpriteQuadDef::color)
      .Field("rotation", &SpriteQuadDef::rotation);
  // The quads are this component's one key of its own; the other two come from RendererFields.
  RendererFields(r.Register<SpriteBatch>("SpriteBatch").Field("quads", &SpriteBatch::quads));
  RendererFields(r.Register<TextRenderer>("TextRenderer")
                     .Field("text", &TextRenderer::text)
                     .Field("fontSize", &TextRenderer::fontSize)
                     .Field("color", &TextRenderer::color)
                     .Field("anchor", &TextRenderer::anchor)
                     .Field("lineSpacing", &TextRenderer::lineSpacing)
                     .Field("maxWidth", &TextRenderer::maxWidth)
                     .Field("shaded", &TextRenderer::shaded)
                     .Field("lowerColor", &TextRenderer::lowerColor)
                     .Field("outline", &TextRenderer::outline)
                     .Field("outlineColor", &TextRenderer::outlineColor));

  // From here on the shared fields go in first and the widget's own follow, the reverse of the
  // renderers above.
  WidgetFields(r.Register<UiLabel>("UiLabel"))
      .Field("text", &UiLabel::text)
      .Field("fontSize", &UiLabel::fontSize)
      .Field("alignment", &UiLabel::alignment);
  WidgetFields(r.Register<UiImage>("UiImage"))
      .Field("texture", &UiImage::texture)
      .Field("uvLowerLeft", &UiImage::uvLowerLeft)
      .Field("uvSize", &UiImage::uvSize)
      .Field("fillMethod", &UiImage::fillMethod)
      .Field("fillAmount", &UiImage::fillAmount);
  // The texture and uv keys repeat those of UiImage because WidgetFields does not carry them; the
  // fill keys are left to UiImage.
  WidgetFields(r.Register<UiButton>("UiButton"))
      .Field("text", &UiButton::text)
      .Field("fontSize", &UiButton::fontSize)
      .Field("texture", &UiButton::texture)
      .Field("uvLowerLeft", &UiButton::uvLowerLeft)
      .Field("uvSize", &UiButton::uvSize)
      .Field("pressedColor", &UiButton::pressedColor)
      .Field("textColor", &UiButton::textColor)
      .Field("interactable", &UiButton::interactable)
      .Field("drawn", &UiButton::drawn)
      .Field("message", &UiButton::message)
      .Field("target", &UiButton::target);
  // `interactable`, `message` and `target` are listed separately for button, slider and toggle.
  // Moving them into WidgetFields would demand the same members of UiLabel and UiImage, which
  // register none of them.
  WidgetFields(r.Register<UiSlider>("UiSlider"))
      .Field("minValue", &UiSlider::minValue)
      .Field("maxValue", &UiSlider::maxValue)
      .Field("value", &UiSlider::value)
      .Field("wholeNumbers", &UiSlider::wholeNumbers)
      .Field("interactable", &UiSlider::interactable)
      .Field("fillColor", &UiSlider::fillColor)
      .Field("message", &UiSlider::message)
      .Field("target", &UiSlider::target);
  // Takes `text` and `fontSize` as UiLabel does, but offers no `alignment` key.
  WidgetFields(r.Register<UiToggle>("UiToggle"))
      .Field("isOn", &UiToggle::isOn)
      .Field("interactable", &UiToggle::interactable)
      .Field("text", &UiToggle::text)
      .Field("fontSize", &UiToggle::fontSize)
      .Field("checkColor", &UiToggle::checkColor)
      .Field("message", &UiToggle::message)
      .Field("target", &UiToggle::target);
}

}  // namespace sk
