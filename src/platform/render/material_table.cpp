/*
 * Keeps the shared materials in one list, searched by name from the front. Scene data enters
 * through the library component's Awake and Define, and lookups through Get fall back to the first
 * entry.
 */
#include "platform/render/material_table.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/render/render_world.h"

namespace sk {

MaterialTable::MaterialTable() {
  MaterialDef d;
  d.name = "Default";
  d.color = {0.7f, 0.7f, 0.7f, 1};
  // Must stay the first entry, as Default() returns the front.
  materials_.push_back(std::make_unique<Material>(d));
}

Material* MaterialTable::Define(const MaterialDef& def) {
  if (Material* m = Find(def.name)) {
    // Overwrites colours changed at run time too, for everyone holding this pointer.
    m->Redefine(def);
    return m;
  }
  materials_.push_back(std::make_unique<Material>(def));
  return materials_.back().get();
}

Material* MaterialTable::Find(std::string_view name) const {
  for (const auto& m : materials_)
    if (m->Name() == name) return m.get();
  return nullptr;
}

Material* MaterialTable::Get(std::string_view name) {
  if (name.empty()) return Default();
  if (Material* m = Find(name)) return m;
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.emplace_back(name);
    Log("Material \"%.*s\" is not defined; drawing with the default material", static_cast<int>(name.size()),
        name.data());
  }
  return Default();
}

void MaterialLibrary::Awake() {
  // When a name comes twice, the later definition wins.
  for (const MaterialDef& d : materials) RenderWorld::Of().Materials().Define(d);
}

}  // namespace sk
