#pragma once
// The in-level pause, settings and shop captions. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsInGame : public TranslationComponent<TranslationsInGame> {
 public:
  NodeHandle earncoinsbut, setfpsmode, showfpscounter, saving, savefailed, healtlevel, combolevel, buytext, pausedtext,
      audio, audiotext, musicvolume, sfxvolume, settingsback, exit;

  static std::span<const TranslationRow<TranslationsInGame>> Rows();
};

}  // namespace sk
