// GuiHud: the hit streak and the name of a finished combo, with the small fades and pulses they
// share.
#include "hud/gui_combat_progress.h"
#include "hud/gui_elements.h"
#include "hud/gui_hud.h"
#include "hud/gui_manager.h"
#include "hud/gui_sprite_fades.h"
#include "hud/sprite_ui.h"
#include "world/achievements.h"
#include "world/game.h"

namespace sk {
namespace {
constexpr float kFadeTime = 0.2f;
// SetHitsCount splits the shown value into tens and units, two glyphs at most, so a streak of 137
// is drawn as 99.
constexpr int kMaxHits = 99;
using E_Channel = QuadRoutines::E_Channel;
using E_Tag = QuadRoutines::E_Tag;
}  // namespace

// A quad that is fading out is still visible, yet it counts as not showing, so a caller starts a
// new fade-in instead of letting it vanish. A null quad gives false.
bool GuiHud::IsShowing(SpriteQuad* quad) const {
  return quad && quad->visible && manager_->Routines().Running(E_Channel::Fade, quad) != E_Tag::FadeOut;
}

void GuiHud::FadeIn(SpriteQuad* quad, float time) {
  manager_->Routines().Run(E_Channel::Fade, quad, ShowSprite(Ui(), quad, time), E_Tag::FadeIn);
}

void GuiHud::FadeOut(SpriteQuad* quad, float time) {
  manager_->Routines().Run(E_Channel::Fade, quad, DisappearSprite(Ui(), quad, time), E_Tag::FadeOut);
}

// The quad's present width and height become the base size of the pulse, so callers put the
// element's own size back first.
void GuiHud::Pulse(SpriteQuad* quad, float scale, float speed, int count, float decrease) {
  manager_->Routines().Run(E_Channel::Pulse, quad,
                           BlinkSprite(Ui(), quad, scale, speed, count, decrease, quad->width, quad->height));
}

void GuiHud::ShowHitDigit(int digit, int glyph, bool blink) {
  SpriteQuad* q = SpriteHitNumbers.Sprites[static_cast<size_t>(digit)];
  if (!IsShowing(q)) FadeIn(q, kFadeTime);
  SpriteHitNumbers.ShowGlyph(Ui(), digit, glyph);
  if (blink) {
    const GuiHitNumbers& r = *GuiHitNumbers::Instance();
    // The pulse starts from the element's own size, whatever a cut-short pulse left behind.
    Ui().SetQuadSize(q, r.Size().x, r.Size().y);
    Pulse(q, 1.6f, 6, 4, 0.1f);
  }
}

// Updates are dropped while a combo name is up; BlinkComboMessage asks Game for the count again
// when the name goes. A count of zero or less fades out the caption and the digits.
void GuiHud::SetHitsCount(int hits, bool blink) {
  if (!On || ComboMessageOn || !ui_) return;
  if (hits <= 0) {
    if (IsShowing(SpriteHitsMessage)) FadeOut(SpriteHitsMessage, kFadeTime);
    for (SpriteQuad* q : SpriteHitNumbers.Sprites)
      if (IsShowing(q)) FadeOut(q, kFadeTime);
    return;
  }
  // The milestones test the real count, ahead of the clamp to 99, or 100 could not be reached.
  if (hits == 10) Achievements::UnlockAchievement(11);
  if (hits == 50) Achievements::UnlockAchievement(12);
  if (hits == 100) Achievements::UnlockAchievement(13);
  const GuiRect& word = GuiCombatProgress::H;
  if (hits == 1)
    Ui().SetSpriteUv(SpriteHitsMessage, GuiCombatProgress::HSingleUvLeft, GuiCombatProgress::HSingleUvLower,
                     word.UvWidth(), word.UvHeight());
  else
    Ui().SetSpriteUv(SpriteHitsMessage, word.UvLeft(), word.UvTop(), word.UvWidth(), word.UvHeight());
  HitsWords.Set(HudWord(hits == 1 ? E_HudWord::Hit : E_HudWord::Hits));
  if (!IsShowing(SpriteHitsMessage)) FadeIn(SpriteHitsMessage, kFadeTime);
  if (blink) {
    const GuiRect& caption = GuiCombatProgress::H;
    Ui().SetQuadSize(SpriteHitsMessage, caption.Size().x, caption.Size().y);
    Pulse(SpriteHitsMessage, 1.8f, 10, 1, 0);
  }
  int v = hits < kMaxHits ? hits : kMaxHits;
  // Sprite 0 holds the units and sprite 1 the tens: 47 gives glyph 7 here, then glyph 4 below.
  ShowHitDigit(0, v % 10, blink);
  if (v >= 10) {
    ShowHitDigit(1, v / 10, blink);
  } else if (IsShowing(SpriteHitNumbers.Sprites[1])) {
    FadeOut(SpriteHitNumbers.Sprites[1], kFadeTime);  // a shorter streak drops its tens
  }
}

void GuiHud::ShowComboMessage(int comboIndex) {
  if (!ui_) return;
  GuiCombatProgress::AtlasRect r = GuiCombatProgress::ComboName(comboIndex);
  Ui().SetSpriteUv(SpriteComboMessage, r.left, r.lower, r.width, r.height);
  ComboWords.Set(HudWord(ComboWord(comboIndex)));
  // The name's base size is its glyph's atlas size on a 1280 x 720 screen, and grows with the
  // screen as the rest of the HUD does (the same share of a 1920 x 1080 screen, not a smaller one).
  const GuiRect& cm = GuiCombatProgress::CM;
  const int referenceHeight = cm.PixelsAt(1280, 720).height;
  // An on-screen height of 60 against a reference of 40 makes k 1.5. A reference height of zero
  // cannot be divided by, so the scale then stays 1.
  const float k = referenceHeight > 0 ? static_cast<float>(cm.ScreenHeight()) / static_cast<float>(referenceHeight) : 1;
  manager_->StartRoutine(BlinkComboMessage(SpriteComboMessage, 1.6f, 2, 1, 0.1f,
                                           k * static_cast<float>(GuiCombatProgress::CMUvWidth),
                                           k * static_cast<float>(GuiCombatProgress::CMUvHeight)));
}

TimedRoutine GuiHud::BlinkComboMessage(SpriteQuad* quad, float scale, float speed, int count, float decrease,
                                       float baseWidth, float baseHeight) {
  // Raised before the wait, so that hits landing during the name cannot bring the fading caption
  // and digits back.
  ComboMessageOn = true;
  if (IsShowing(SpriteHitsMessage)) FadeOut(SpriteHitsMessage, kFadeTime);
  for (SpriteQuad* q : SpriteHitNumbers.Sprites)
    if (IsShowing(q)) FadeOut(q, kFadeTime);
  co_await WaitForSeconds(0.1f);
  FadeIn(quad, kFadeTime);
  co_await BlinkSprite(Ui(), quad, scale, speed, count, decrease, baseWidth, baseHeight, true);
  // A fade still running on the quad must not go on working on it once it is hidden.
  manager_->Routines().Stop(E_Channel::Fade, quad);
  Ui().HideQuad(quad);
  // SetHitsCount returns at once while this is true, so it has to drop before the call below.
  // Without a Game the count is 0 and the streak stays hidden.
  ComboMessageOn = false;
  Game* game = Game::Instance();
  SetHitsCount(game ? game->Hits() : 0, false);
}

}  // namespace sk
