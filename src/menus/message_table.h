#pragma once
// Maps the names of a component's button operations to its member functions, so scene wiring
// ("the button sends PlayCampaign to the menu") reaches them through HandleMessage. Names are
// interned once when the table is built; dispatch compares small ids.
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/message.h"

namespace sk {

template <class T>
class MessageTable {
 public:
  using Operation = void (T::*)();
  MessageTable(std::initializer_list<std::pair<std::string_view, Operation>> entries) {
    for (const auto& e : entries) entries_.push_back({Intern(e.first), e.second});
  }
  // True when the message names one of the operations (which then ran).
  bool Dispatch(T& self, MessageId id) const {
    for (const auto& e : entries_)
      if (e.first == id) {
        (self.*e.second)();
        return true;
      }
    return false;
  }

 private:
  std::vector<std::pair<MessageId, Operation>> entries_;
};

}  // namespace sk
