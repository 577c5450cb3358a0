/*
 * Turns names into small ids and back through one shared append-only list, where an id is the
 * index plus one.
 */
#include "platform/message.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace sk {
namespace {
// Each string has its own allocation, so views from NameOf survive the vector growing.
std::vector<std::unique_ptr<std::string>>& Names() {
  static std::vector<std::unique_ptr<std::string>> names;
  return names;
}
}  // namespace

MessageId Intern(std::string_view name) {
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (*names[i] == name) return MessageId{static_cast<uint16_t>(i + 1)};
  // The last id given out is 65534; a full table still finds the names it already holds.
  if (names.size() >= 0xFFFE) {
    Log("message table full, cannot intern '%.*s'", static_cast<int>(name.size()), name.data());
    return MessageId{};
  }
  names.push_back(std::make_unique<std::string>(name));
  return MessageId{static_cast<uint16_t>(names.size())};
}

std::string_view NameOf(MessageId id) {
  auto& names = Names();
  if (id.value == 0 || id.value > names.size()) return {};
  return *names[id.value - 1];
}

}  // namespace sk
