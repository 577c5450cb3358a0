#pragma once
// Enumerations of the game flow: screen, mode and difficulty. Difficulty is stored as an
// integer; a mode's text name prefixes its save keys.
#include <cstdint>

#include "core/enum_codec_decl.h"

namespace sk {

enum class E_GameState : int32_t { MainMenu = 0, IngameMenu = 1, Game = 2, SaleScreen = 3, Tutorial = 4, Shop = 5 };

enum class E_GameType : int32_t { SinglePlayer = 0, ChapterOnly = 1, Survival = 2, FirstTimeTutorial = 3, Tutorial = 4, SaleScreen = 5 };

enum class E_GameDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

}  // namespace sk

SK_NAMED_ENUM_CODEC(sk::E_GameState)
SK_NAMED_ENUM_CODEC(sk::E_GameType)
SK_NAMED_ENUM_CODEC(sk::E_GameDifficulty)
