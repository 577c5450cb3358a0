#pragma once
// The player's controls in the save store: the binding table's text form under one key. Read once
// at start-up (and after a wipe of the store), written by the rebinding screen with each change.
#include <string_view>

namespace sk {

class Input;
class KeyValueStore;

inline constexpr std::string_view kStoredBindingsKey = "InputBindings";

// Applies the stored table over the defaults. Nothing stored: the defaults. A stored table that
// does not read: one log line naming the key and the fault, the defaults, and the stored text is
// left as it was (a later version may read it).
void ApplyStoredBindings(Input& input, const KeyValueStore& store);
// Stores the input's live table.
void StoreBindings(const Input& input, KeyValueStore& store);

}  // namespace sk
