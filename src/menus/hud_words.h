#pragma once
// The HUD's words in the player's language, given to the HUD (hud/hud_words.h) at start-up. The
// dojo's banners and the saving plate take the dojo's and the in-game translations' texts; the
// combo names are the shop's (menus/combo_names.h), in capitals on a line each as the flash
// shows them; the death banner and the streak caption are a table of the same two columns here.
#include <string>
#include <string_view>

namespace sk {

void InstallHudWords();
// `text` in capitals, the Turkish way (i to İ, ı to I) when `turkish`; letters beyond Latin-1 and
// the Turkish ones stay as they are.
std::string Capitals(std::string_view text, bool turkish);

}  // namespace sk
