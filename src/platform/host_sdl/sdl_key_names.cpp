#include "platform/host_sdl/sdl_key_names.h"

#include <SDL.h>

namespace sk {

SdlKeyNames::SdlKeyNames(bool install) : installed_(install) {
  if (installed_) SetKeyNameSource(this);
}

SdlKeyNames::~SdlKeyNames() {
  if (installed_) SetKeyNameSource(nullptr);
}

const char* SdlKeyNames::KeyName(E_Scancode key) const {
  // Only keys that print a character follow the layout (the key on the A place of an AZERTY
  // keyboard is "Q"); named keys keep the game's own names.
  SDL_Keycode code = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(key));
  if (code <= 32 || code >= 127) return nullptr;
  return SDL_GetKeyName(code);
}

}  // namespace sk
