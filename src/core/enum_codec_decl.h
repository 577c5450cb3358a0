#pragma once
// Declares that an enumeration is read from data files by its own member names and values
// (core/enum_field_codec.h) rather than by position: several shared enumerations start at -1 or
// 1. Declared next to each enumeration so that no file can read one by position by accident.
namespace sk {
template <class T, class Enable>
struct FieldCodec;
}  // namespace sk

#define SK_NAMED_ENUM_CODEC(E) \
  namespace sk {               \
  template <>                  \
  struct FieldCodec<E, void>;  \
  }
