#pragma once
// Shared materials by name, owned by the render world for the engine's life (a level defines a
// few dozen). Pointers stay valid: redefining a name updates the material in place. A missing
// name logs one line once and yields the neutral default material, never null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/render/material.h"

namespace sk {

class MaterialTable {
 public:
  MaterialTable();
  Material* Define(const MaterialDef& def);
  // Null when unknown (no log): for callers that have their own fallback.
  Material* Find(std::string_view name) const;
  // The named material, or the default one with one log line per unknown name.
  Material* Get(std::string_view name);
  Material* Default() const { return materials_.front().get(); }
  int Count() const { return static_cast<int>(materials_.size()); }

 private:
  std::vector<std::unique_ptr<Material>> materials_;
  std::vector<std::string> reportedMissing_;
};

// Defines materials from scene data when it wakes: {"type": "MaterialLibrary", "materials": [...]}.
class MaterialLibrary : public Component {
 public:
  std::vector<MaterialDef> materials;
  void Awake() override;
};

}  // namespace sk
