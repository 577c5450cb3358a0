#include "platform/key_value_store.h"

namespace sk {

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  if (const float* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
  return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
  values_.insert_or_assign(std::string(key), Value(value));
  pending_.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<float>(it->second) && std::get<float>(it->second) == value) return;
  values_.insert_or_assign(std::string(key), Value(value));
  pending_.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<std::string>(it->second) && std::get<std::string>(it->second) == value) return;
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

KeyValueStore::E_ValueType KeyValueStore::TypeOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return E_ValueType::None;
  if (std::holds_alternative<int>(it->second)) return E_ValueType::Int;
  if (std::holds_alternative<float>(it->second)) return E_ValueType::Float;
  return E_ValueType::String;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  pendingDeleteAll_ = true;
}

bool MemoryKeyValueStore::Commit() {
  if (!HasPendingWrites()) return true;
  pending_.clear();
  pendingDeleteAll_ = false;
  ++commits;
  return true;
}

}  // namespace sk
