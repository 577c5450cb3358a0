#pragma once
// Start-up wiring: every module's component types into the registry, the user's store.
#include <memory>
#include <string>

namespace sk {

class KeyValueStore;

void RegisterAllComponents();
// Opens the save store in the data directory (user_store.cpp; desktop only). False with a message for the user when the game
// must not start (the store is held by another running copy).
bool OpenUserStore(const std::string& dataDirOption, std::unique_ptr<KeyValueStore>& out, std::string& error);

}  // namespace sk
