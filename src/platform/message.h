#pragma once
// Named messages and delayed calls. A name is interned once into a small MessageId; dispatch
// compares ids, never strings. Interning a new name allocates; do it at start-up (static
// MessageId constants) rather than on the frame path. The table lives for the whole process.
#include <cstdint>
#include <string_view>

#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

struct MessageId {
  uint16_t value = 0;  // 0 is "no message"
  constexpr bool operator==(const MessageId&) const = default;
  constexpr explicit operator bool() const { return value != 0; }
};

MessageId Intern(std::string_view name);
std::string_view NameOf(MessageId id);

// The argument of a message: none, bool, int, float, string, Vec3 or a node handle.
// A string argument is a view: the sender keeps the text alive for the call (messages are
// synchronous; delayed calls carry no argument).
struct MessageArg {
  enum class E_Kind : uint8_t { None, Bool, Int, Float, String, Vector, Node };
  E_Kind kind = E_Kind::None;
  union {
    bool b;
    int i;
    float f;
  };
  std::string_view s;
  Vec3 v;
  NodeHandle node;

  MessageArg() : i(0) {}
  MessageArg(bool value) : kind(E_Kind::Bool), b(value) {}
  MessageArg(int value) : kind(E_Kind::Int), i(value) {}
  MessageArg(float value) : kind(E_Kind::Float), f(value) {}
  MessageArg(std::string_view value) : kind(E_Kind::String), i(0), s(value) {}
  MessageArg(const char* value) : kind(E_Kind::String), i(0), s(value) {}
  MessageArg(Vec3 value) : kind(E_Kind::Vector), i(0), v(value) {}
  MessageArg(NodeHandle value) : kind(E_Kind::Node), i(0), node(value) {}
};

}  // namespace sk
