#pragma once
// Upgrade levels bought in the shop and the price of reaching each level. Levels start at 1;
// where Max equals the last level it is an alias of it. A price enumeration is a type of its
// own: convert between a level and its price through the integer value.
#include <cstdint>

#include "core/enum_codec_decl.h"

namespace sk {

enum class E_ComboLevel : int32_t { One = 1, Two = 2, Three = 3, Max = 3 };
enum class E_ComboLevelPrice : int32_t { One = 0, Two = 1000, Three = 2000 };

enum class E_SwordLevel : int32_t { One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Max = 5 };
enum class E_SwordLevelPrice : int32_t { One = 0, Two = 1000, Three = 1500, Four = 2000, Five = 3000 };

enum class E_HealthLevel : int32_t { One = 1, Two = 2, Three = 3, Max = 3 };
enum class E_HealtLevelPrice : int32_t { One = 0, Two = 1500, Three = 3000 };

}  // namespace sk

SK_NAMED_ENUM_CODEC(sk::E_ComboLevel)
SK_NAMED_ENUM_CODEC(sk::E_ComboLevelPrice)
SK_NAMED_ENUM_CODEC(sk::E_SwordLevel)
SK_NAMED_ENUM_CODEC(sk::E_SwordLevelPrice)
SK_NAMED_ENUM_CODEC(sk::E_HealthLevel)
SK_NAMED_ENUM_CODEC(sk::E_HealtLevelPrice)
