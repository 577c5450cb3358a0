#pragma once
// The six combos' names in the two languages, in combo order: the shop's captions and dialogs
// and the HUD's flash when a combo lands show these.
#include <array>

namespace sk {

struct ComboName {
  const char* turkish;
  const char* english;
};

inline constexpr std::array<ComboName, 6> kComboNames = {{{"Yükselen Kılıç", "Rising Blade"},
                                                          {"Demir Fırtına", "Iron Storm"},
                                                          {"Kızıl Yelpaze", "Crimson Fan"},
                                                          {"Şimşek Adımı", "Thunder Step"},
                                                          {"Yüz Kesik", "Hundred Cuts"},
                                                          {"Ejder Düşüşü", "Dragon Fall"}}};

}  // namespace sk
