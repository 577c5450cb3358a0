// The scripted camera moves cut in and out with the HUD's black fade.
#include "platform/clips/clip_player.h"
#include "player/camera_behaviour.h"
#include "player/i_screen_effects.h"

namespace sk {

namespace {
void FadeOut(float duration) {
  if (IScreenEffects* screen = IScreenEffects::Instance()) screen->FadeOut(duration, 1);
}
void FadeIn() {
  if (IScreenEffects* screen = IScreenEffects::Instance()) screen->FadeIn();
}
}  // namespace

// The screen takes 0.1 s to go black and the move starts at 0.2 s, so the jump to the clip's first
// view is hidden.
TimedRoutine CameraBehaviour::FadeInOutAndCameraPlay(std::string animName) {
  FadeOut(0.1f);
  co_await WaitForSeconds(0.2f);
  // If the clip is missing, the screen still fades out and back in, with no move and no closing
  // fade.
  if (ParentAnimation && ParentAnimation->HasClip(animName)) {
    ParentAnimation->State(animName).SetBlendMode(E_ClipBlendMode::Blend);
    ParentAnimation->CrossFade(animName, kMoveFade);
    // Started beside this routine, not awaited, so the fade in below comes 0.1 s later while the
    // move is still playing.
    StartRoutine(FadeInOutAndCameraPlayEnd(ParentAnimation->ClipLength(animName) - kMoveFade));
  }
  co_await WaitForSeconds(0.1f);
  FadeIn();
}

TimedRoutine CameraBehaviour::FadeInOutAndCameraPlayEnd(float delay) {
  co_await WaitForSeconds(delay);
  FadeOut(0.3f);
  co_await WaitForSeconds(0.5f);
  FadeIn();
}

}  // namespace sk
