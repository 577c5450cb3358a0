/*
 * Animates one quad's alpha or size as a coroutine that changes it a step, then waits for the next
 * frame. The quad and the SpriteUI are held by pointer and reference across those waits, so both
 * must outlive the routine.
 */
#include "hud/gui_sprite_fades.h"

#include <cmath>

#include "hud/sprite_ui.h"
#include "platform/game_time.h"

namespace sk {

TimedRoutine ShowSprite(SpriteUI& ui, SpriteQuad* quad, float time) {
  if (!quad) co_return;
  ui.ShowQuad(quad);
  // With no time the quad starts opaque and the loop, with its division by time, is skipped.
  float alpha = time > 0 ? 0.0f : 1.0f;
  ui.SetQuadColor(quad, Color::White().WithAlpha(alpha));
  while (alpha < 1) {
    co_await NextFrame();
    alpha = std::fmin(1.0f, alpha + Time::DeltaTime() / time);
    ui.SetQuadColor(quad, Color::White().WithAlpha(alpha));
  }
}

TimedRoutine DisappearSprite(SpriteUI& ui, SpriteQuad* quad, float time) {
  if (!quad) co_return;
  float alpha = 1;
  ui.SetQuadColor(quad, quad->color.WithAlpha(alpha));
  while (alpha > 0 && time > 0) {
    co_await NextFrame();
    alpha = std::fmax(0.0f, alpha - Time::DeltaTime() / time);
    ui.SetQuadColor(quad, quad->color.WithAlpha(alpha));
  }
  ui.HideQuad(quad);
}

TimedRoutine BlinkSprite(SpriteUI& ui, SpriteQuad* quad, float scale, float speed, int count, float decrease,
                         float baseWidth, float baseHeight, bool fadeSecondHalf) {
  if (!quad || speed <= 0) co_return;
  for (int i = 0; i < count; ++i) {
    float p = 0;
    while (p < 2) {
      // The cap at 2 makes the last step draw sin(pi), so the pulse ends at the base size.
      p = std::fmin(2.0f, p + speed * Time::DeltaTime());
      float k = std::sin(p * kPi * 0.5f);
      ui.SetQuadSize(quad, Lerp(baseWidth, baseWidth * scale, k), Lerp(baseHeight, baseHeight * scale, k));
      if (fadeSecondHalf && p > 1) ui.SetQuadColor(quad, quad->color.WithAlpha(2 - p));
      co_await NextFrame();
    }
    // Scale 1.5 with decrease 0.2 peaks at 1.5, then 1.3, then 1.1.
    scale -= decrease;
  }
}

}  // namespace sk
