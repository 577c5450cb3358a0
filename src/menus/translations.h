#pragma once
// The main menu's texts. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class Translations : public TranslationComponent<Translations> {
 public:
  NodeHandle setfpsmode, showfpscounter, story, newgame, continuegame, continuesurvival, newgametext, newgamesavelost,
      newgameyes, newgameno, chapter, arena, multiplayera, settings, settingstext, audio, audiotext,
      musicvolume, sfxvolume, settingsback, exit, exittext, yes, no, comingsoon, languageselect, langtur,
      langeng;

  static std::span<const TranslationRow<Translations>> Rows();
};

}  // namespace sk
