/*
 * Passes both sizes through from the current Input, keeping no copy.
 */
#include "hud_layout/hud_screen.h"

#include "platform/input/input.h"

namespace sk {

int HudScreen::Width() { return Input::Current().ScreenWidth(); }
int HudScreen::Height() { return Input::Current().ScreenHeight(); }

}  // namespace sk
