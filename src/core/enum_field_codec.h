#pragma once
// Reads the shared enumerations from data files: a member name ("SwordsMan") or the member's
// integer value (4); anything else is a fault naming the accepted names. Include it where
// fields of these types are registered.
#include <string>

#include "core/enum_names.h"
#include "platform/component_registry.h"

namespace sk {

template <class E>
bool ReadNamedEnum(const DataValue& v, E& out, ReadContext& c) {
  if (v.IsString()) {
    if (EnumFromName(v.AsString(), out)) return true;
  } else if (v.IsInteger()) {
    if (EnumFromInt(static_cast<int32_t>(v.AsNumber()), out)) return true;
  }
  std::string all;
  for (const EnumEntry& e : EnumEntries<E>()) {
    all += all.empty() ? "" : ", ";
    all += e.name;
    all += " (" + std::to_string(e.value) + ")";
  }
  return c.FailValue("one of " + all, v);
}

#define SK_DEFINE_NAMED_ENUM_CODEC(E)                                                                  \
  template <>                                                                                          \
  struct FieldCodec<E, void> {                                                                         \
    static bool Read(const DataValue& v, E& o, ReadContext& c) { return ReadNamedEnum(v, o, c); } \
  };
SK_CORE_ENUMS(SK_DEFINE_NAMED_ENUM_CODEC)
#undef SK_DEFINE_NAMED_ENUM_CODEC

}  // namespace sk
