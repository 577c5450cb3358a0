/*
 * Maps the two shader colour names onto the material's fields. Reads take the field directly,
 * while writes go through the typed setters so that the version rises and a host can notice.
 */
#include "platform/render/material.h"

#include "platform/log.h"

namespace sk {

bool Material::HasProperty(std::string_view property) const { return property == "_Color" || property == "_TintColor"; }

Color Material::GetColor(std::string_view property) const {
  if (property == "_Color") return def_.color;
  if (property == "_TintColor") return def_.tintColor;
  // The length is passed along because a string_view need not end in a null.
  Log("Material %s: no colour property \"%.*s\"", def_.name.c_str(), static_cast<int>(property.size()), property.data());
  return Color::White();
}

void Material::SetColor(std::string_view property, Color value) {
  if (property == "_Color") {
    SetMainColor(value);
  } else if (property == "_TintColor") {
    SetTintColor(value);
  } else {
    Log("Material %s: no colour property \"%.*s\"", def_.name.c_str(), static_cast<int>(property.size()),
        property.data());
  }
}

}  // namespace sk
