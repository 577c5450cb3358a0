#pragma once
// Start-up wiring: every module's component types into the registry, the user's store.
#include <memory>
#include <string>

namespace sk {

class KeyValueStore;

void RegisterAllComponents();
// Opens the save store in the data directory (user_store.cpp; desktop only). When it cannot be
// written (no folder, no permission, held by another running copy) the game plays on a store in
// memory and keeps nothing, with a line that says so.
std::unique_ptr<KeyValueStore> OpenUserStore(const std::string& dataDirOption);

}  // namespace sk
