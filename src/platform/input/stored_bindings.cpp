/*
 * Moves the binding table between Input and the save store as text. Applying ends in SetBindings
 * on each path, with either the stored table or the defaults.
 */
#include "platform/input/stored_bindings.h"

#include <string>

#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

namespace sk {

void ApplyStoredBindings(Input& input, const KeyValueStore& store) {
  // Load changes only the inputs its text names, so starting from the defaults gives the others a
  // binding.
  InputBindings table = InputBindings::Defaults();
  if (store.TypeOf(kStoredBindingsKey) == KeyValueStore::E_ValueType::None) {
    input.SetBindings(table);
    return;
  }
  std::string error;
  if (store.TypeOf(kStoredBindingsKey) != KeyValueStore::E_ValueType::String) {
    error = "expected the text of a binding table";
  } else if (table.Load(store.GetString(kStoredBindingsKey), error)) {
    input.SetBindings(table);
    return;
  }
  Log("save store: key \"%.*s\": %s; the default controls are used", static_cast<int>(kStoredBindingsKey.size()),
      kStoredBindingsKey.data(), error.c_str());
  input.SetBindings(InputBindings::Defaults());
}

void StoreBindings(const Input& input, KeyValueStore& store) {
  store.SetString(kStoredBindingsKey, input.Bindings().Save());
}

}  // namespace sk
