// GuiManager: the full-screen black layer every level opens from and every scene change, camera
// cut and shop visit fades through. A fade covers its distance linearly in its duration of
// scaled time and stops at its target.
#include "hud/gui_manager.h"
#include "hud_layout/hud_screen.h"
#include "platform/game_time.h"
#include "world/game.h"

namespace sk {

void GuiManager::FadeIn() { FadeIn(fadeDuration, 0); }
void GuiManager::FadeIn(float duration) { FadeIn(duration, 0); }
void GuiManager::FadeIn(float duration, float to) {
  currentDuration = duration;
  targetAlpha = to;
  alphaDifference = Clamp01(currentAlpha - to);
  fadeDirection = -1;
}

void GuiManager::FadeOut() { FadeOut(fadeDuration, 1); }
void GuiManager::FadeOut(float duration) { FadeOut(duration, 1); }
void GuiManager::FadeOut(float duration, float to) {
  currentDuration = duration;
  targetAlpha = to;
  alphaDifference = Clamp01(to - currentAlpha);
  fadeDirection = 1;
}

void GuiManager::FitFadeToScreen(SpriteUI& ui) {
  float w = static_cast<float>(HudScreen::Width()), h = static_cast<float>(HudScreen::Height());
  if (Fade->width == w && Fade->height == h) return;
  ui.UpdateUISize();  // the window changed size: the layer still covers all of it
  ui.UpdateSpriteSize(Fade, {0, 0}, w, h);
}

void GuiManager::LateUpdate() {
  // The player is told while saves keep failing; the store retries and keeps everything meanwhile.
  const Game* game = Game::Instance();
  const bool failing = game && game->SaveFailing();
  if (failing != saveFailedShown_) {
    saveFailedShown_ = failing;
    SetActive(SaveFailed, failing);
  }
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!started_ || !ui || !Fade) return;
  bool under_way = fadeDirection > 0 ? currentAlpha < targetAlpha : currentAlpha > targetAlpha;
  if (under_way) {
    float next = currentDuration > 0
                     ? currentAlpha + alphaDifference * static_cast<float>(fadeDirection) * Time::DeltaTime() /
                                          currentDuration
                     : targetAlpha;  // no duration: at once
    // Stop at the target rather than one frame's step past it.
    if (fadeDirection > 0 ? next > targetAlpha : next < targetAlpha) next = targetAlpha;
    currentAlpha = Clamp01(next);
    ui->SetQuadColor(Fade, alphaColor.WithAlpha(currentAlpha));
  }
  // A new screen size lays the HUD out anew; an open shop keeps its screen until it closes.
  if ((HudScreen::Width() != laidOutWidth_ || HudScreen::Height() != laidOutHeight_) &&
      !(game && game->GameState() == E_GameState::Shop))
    Relayout(*ui);
  FitFadeToScreen(*ui);
  // The words take what this frame's fades and pulses did to their quads.
  Hud.FollowWords();
  Message.Words.Follow();
  if (currentAlpha != 0)
    ui->ShowQuad(Fade);
  else
    ui->HideQuad(Fade);
}

}  // namespace sk
