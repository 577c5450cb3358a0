#pragma once
// The player's language: one string under "Language" in the store, written by the language
// buttons and read every frame by the translation components. Only the two exact values count;
// anything else (or no key at all) means "no choice yet" and the scene-authored texts stay.
#include <string_view>

namespace sk {

enum class E_Language { None, Turkish, English };

inline constexpr std::string_view kLanguageKey = "Language";
// Stored spellings: the Turkish value is written with a plain u, unlike the label "Türkçe".
inline constexpr std::string_view kLanguageTurkish = "Turkçe";
inline constexpr std::string_view kLanguageEnglish = "English";

// The stored choice of the current engine's store (None without a store).
E_Language CurrentLanguage();
bool HasLanguageChoice();
void StoreLanguage(E_Language language);

}  // namespace sk
