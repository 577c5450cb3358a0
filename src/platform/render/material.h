#pragma once
// A material: the colours a shader reads ("_Color", multiplied into the lit surface, and
// "_TintColor", added-in glow for additive and particle materials), the main texture by resource
// path ("Level/floor_stone", "Gui/Gui4G"), its tiling and the blend mode. Shared materials live
// in the MaterialTable by name; a renderer that changes its colours gets its own copy first so
// one enemy fading out does not fade them all.
#include <string>
#include <string_view>

#include "platform/render/render_types.h"

namespace sk {

struct MaterialDef {
  std::string name;
  Color color{1, 1, 1, 1};
  Color tintColor{0.5f, 0.5f, 0.5f, 0.5f};
  std::string mainTexture;  // empty: plain colour
  Vec2 tiling{1, 1};
  E_BlendMode blend = E_BlendMode::Opaque;
  bool lit = true;          // false: colour and texture only (HUD, particles, glow)
};

class Material {
 public:
  Material() = default;
  explicit Material(const MaterialDef& def) : def_(def) {}

  void Redefine(const MaterialDef& def) { def_ = def; ++version_; }
  const std::string& Name() const { return def_.name; }
  const MaterialDef& Def() const { return def_; }

  // Colour properties by their shader names; an unknown name logs one line and reads white.
  bool HasProperty(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);

  Color MainColor() const { return def_.color; }
  void SetMainColor(Color c) { def_.color = c; ++version_; }
  Color TintColor() const { return def_.tintColor; }
  void SetTintColor(Color c) { def_.tintColor = c; ++version_; }
  const std::string& MainTexture() const { return def_.mainTexture; }
  void SetMainTexture(std::string_view path) { def_.mainTexture = path; ++version_; }
  Vec2 Tiling() const { return def_.tiling; }
  E_BlendMode Blend() const { return def_.blend; }
  void SetBlend(E_BlendMode b) { def_.blend = b; ++version_; }
  bool Lit() const { return def_.lit; }
  bool IsTransparent() const { return def_.blend != E_BlendMode::Opaque; }
  // Rises on every change, so a host can tell when to refresh what it derived.
  unsigned Version() const { return version_; }

 private:
  MaterialDef def_;
  unsigned version_ = 0;
};

}  // namespace sk
