/*
 * Builds the fight HUD's quads and switches them between shown and hidden. Start creates the quads
 * once, in an order that also sets which lies on top, and ends hidden. Show brings up the health
 * bar and money but keeps the combo and hit messages dark until something triggers them.
 * SetHealthPercent and ShowComboProgress then change the existing quads and make no new ones. With
 * no sprite batch, Start returns early and the methods that draw do nothing.
 */
#include "hud/gui_hud.h"

#include "hud/gui_blood.h"
#include "hud/gui_combat_progress.h"
#include "hud/gui_health_bar.h"
#include "hud/gui_elements.h"
#include "hud/gui_manager.h"
#include "hud/gui_sprite_fades.h"
#include "hud/sprite_ui.h"
#include "world/game.h"

namespace sk {
namespace {
constexpr float kDepth = 9;
using E_Channel = QuadRoutines::E_Channel;

// The lettering the atlas painted on these cells: line height, widest block and rim in the
// cell's pixels, and its colours from top to bottom.
QuadLettering CaptionLook() {
  // Text size and widest block are in atlas pixels: 136 fits within the caption's 144-pixel cell,
  // as 162 does in the combo name's 170 and 148 in Saving's 154.
  return {static_cast<float>(GuiCombatProgress::H.UvHeight()), 50, 136, 3, {1, 0.95f, 0.8f}, {0.95f, 0.55f, 0.15f}};
}
QuadLettering ComboNameLook() {
  return {static_cast<float>(GuiCombatProgress::CMUvHeight), 40, 162, 3, {1, 0.86f, 0.4f}, {0.85f, 0.5f, 0.1f}, 1.1f};
}
QuadLettering SavingLook() {
  // Top and bottom colours are equal, so this lettering is one flat grey with no gradient.
  return {static_cast<float>(GuiSaving::Instance()->UvHeight()), 30, 148, 2, {0.8f, 0.82f, 0.86f}, {0.8f, 0.82f, 0.86f}};
}

SpriteQuad* AddRect(SpriteUI& ui, const GuiRect& r, float depth) {
  return ui.AddElement(r.Corner(), static_cast<float>(r.ScreenWidth()), static_cast<float>(r.ScreenHeight()), depth,
                       r.UvLeft(), r.UvTop(), r.UvWidth(), r.UvHeight());
}
}  // namespace

SpriteUI& GuiHud::Ui() const { return *ui_; }

void GuiHud::Start(GuiManager& manager) {
  manager_ = &manager;
  ui_ = manager.DefaultSpriteUI.Get();
  if (!ui_) return;
  SpriteUI& ui = *ui_;
  const GuiRect& cp = GuiCombatProgress::CP;
  float cpw = static_cast<float>(cp.ScreenWidth()), cph = static_cast<float>(cp.ScreenHeight());
  // Slot 0 is the rightmost and each further slot lies one icon width to the left;
  // ShowComboProgress relies on this order.
  for (int k = 0; k < kComboQuads; ++k) {
    const auto& x = GuiCombatProgress::IconX;
    SpriteComboProgress[k] = ui.AddElement({cp.Corner().x - static_cast<float>(k) * cpw, cp.Corner().y}, cpw, cph,
                                           kDepth, x.left, x.lower, x.width, x.height);
    ui.HideQuad(SpriteComboProgress[k]);  // an empty chain shows nothing
  }
  // Frame, track and fill share one depth, where the later quad draws on top, so they must be made
  // in this order or the track would cover the fill.
  SpriteHealthBackground = AddRect(ui, GuiHealthBar::B, kDepth);
  SpriteHealthBar = AddRect(ui, GuiHealthBar::HB, kDepth);
  SpriteHealth = AddRect(ui, GuiHealthBar::H, kDepth);
  SpriteHitsMessage = AddRect(ui, GuiCombatProgress::H, kDepth);
  HitsWords.Make(ui, SpriteHitsMessage, CaptionLook());

  const GuiHitNumbers& hits = *GuiHitNumbers::Instance();
  // Starting from an empty GuiNumbers drops digit quads left from an earlier Start, which the
  // push_back below would otherwise add to.
  SpriteHitNumbers = GuiNumbers();
  SpriteHitNumbers.UvLeft = hits.UvLeft();
  SpriteHitNumbers.UvTop = hits.UvTop();
  SpriteHitNumbers.UvWidth = hits.UvWidth();
  SpriteHitNumbers.UvHeight = hits.UvHeight();
  // Show and Hide index Sprites[0] and Sprites[1] directly, so both digits must exist once Start
  // has run.
  for (int k = 0; k < 2; ++k)
    SpriteHitNumbers.Sprites.push_back(
        ui.AddElement({hits.Corner().x - static_cast<float>(k * hits.ScreenWidth()), hits.Corner().y},
                      hits.Size().x, hits.Size().y, kDepth, hits.UvLeft(), hits.UvTop(), hits.UvWidth(),
                      hits.UvHeight()));

  const GuiRect& cm = GuiCombatProgress::CM;
  GuiCombatProgress::AtlasRect name = GuiCombatProgress::ComboName(0);
  SpriteComboMessage = ui.AddElement(cm.Corner(), cm.Size().x, cm.Size().y, kDepth, name.left, name.lower,
                                     name.width, name.height);
  // Tilts the combo name by 5 about the forward axis, so it turns within the picture's plane.
  if (SceneNode* n = SpriteComboMessage->node.Get()) n->SetLocalRotation(Quat::AngleAxis(5, Vec3::Forward()));
  ComboWords.Make(ui, SpriteComboMessage, ComboNameLook());

  SpriteMoneyNumbers = GuiNumbers();
  Game* game = Game::Instance();
  // A Survival game gets no money digits and the list stays empty; Show and Hide loop over it and
  // so cope with that. Without a Game the digits are made.
  if (!game || game->GameType() != E_GameType::Survival) {
    const GuiMoneyNumbers& money = *GuiMoneyNumbers::Instance();
    SpriteMoneyNumbers.UvLeft = money.UvLeft();
    SpriteMoneyNumbers.UvTop = money.UvTop();
    SpriteMoneyNumbers.UvWidth = money.UvWidth();
    SpriteMoneyNumbers.UvHeight = money.UvHeight();
    for (int k = 0; k < 5; ++k)
      SpriteMoneyNumbers.Sprites.push_back(
          ui.AddElement({money.Corner().x - static_cast<float>(k * money.ScreenWidth()), money.Corner().y},
                        money.Size().x, money.Size().y, kDepth, money.UvLeft(), money.UvTop(), money.UvWidth(),
                        money.UvHeight()));
  }

  GuiSaving::Instance()->Sprite = AddRect(ui, *GuiSaving::Instance(), kDepth);
  SavingWords.Make(ui, GuiSaving::Instance()->Sprite, SavingLook());
  SavingWords.Set(HudWord(E_HudWord::Saving));

  BloodSplashes.GuiSprites.clear();
  BloodSplashes.GuiSpritesInUse.clear();
  // Room for every blood quad is set aside in both lists, so either can hold the full set without
  // reallocating.
  BloodSplashes.GuiSprites.reserve(kBloodQuads);
  BloodSplashes.GuiSpritesInUse.reserve(kBloodQuads);
  for (int i = 0; i < kBloodQuads; ++i) {
    // Made with no size and hidden, at depth 7 where the rest of the HUD uses 9.
    SpriteQuad* q = ui.AddElement({0, 0}, 0, 0, 7, GuiBlood::GlyphLeft[0], GuiBlood::GlyphLower[0], GuiBlood::kGlyphPixels,
                                 GuiBlood::kGlyphPixels);
    ui.HideQuad(q);
    BloodSplashes.GuiSprites.push_back(q);
  }
  // Comes last because Hide touches quads from all the steps above, including the hit digits and
  // the blood lists.
  Hide();
}

void GuiHud::Show() {
  if (!ui_) return;
  SpriteUI& ui = Ui();
  On = true;
  ui.ShowQuad(SpriteHealthBackground);
  ui.ShowQuad(SpriteHealthBar);
  ui.ShowQuad(SpriteHealth);
  for (SpriteQuad* q : {SpriteComboMessage, SpriteHitsMessage, SpriteHitNumbers.Sprites[0], SpriteHitNumbers.Sprites[1]}) {
    // A fade left from before is stopped first, so it cannot go on changing a quad that has just
    // been hidden.
    manager_->Routines().Stop(E_Channel::Fade, q);
    ui.HideQuad(q);
  }
  for (size_t k = 0; k < SpriteMoneyNumbers.Sprites.size(); ++k) {
    // Only the rightmost digit is shown at first; SetMoney below is then given the current sum as
    // both of its arguments.
    if (k == 0)
      ui.ShowQuad(SpriteMoneyNumbers.Sprites[k]);
    else
      ui.HideQuad(SpriteMoneyNumbers.Sprites[k]);
  }
  ui.HideQuad(GuiSaving::Instance()->Sprite);
  Game* game = Game::Instance();
  int money = game ? game->Money() : 0;
  SetMoney(money, money);
}

void GuiHud::Hide() {
  if (!ui_) return;
  SpriteUI& ui = Ui();
  for (SpriteQuad* q : {SpriteHealthBackground, SpriteHealthBar, SpriteHealth, SpriteComboMessage, SpriteHitsMessage,
                        SpriteHitNumbers.Sprites[0], SpriteHitNumbers.Sprites[1]}) {
    manager_->Routines().Stop(E_Channel::Fade, q);
    ui.HideQuad(q);
  }
  for (SpriteQuad* q : SpriteMoneyNumbers.Sprites) ui.HideQuad(q);
  if (manager_) manager_->StopRoutine(moneyRoutine_);
  ui.HideQuad(GuiSaving::Instance()->Sprite);
  ReleaseAllBlood();
  On = false;
}

void GuiHud::Reset() {
  if (!ui_) return;
  ReleaseAllBlood();
  ComboMessageOn = false;
  SetHitsCount(0, true);
  // Hide runs last, so hit quads that SetHitsCount may have shown end up hidden, and On ends
  // false.
  Hide();
}

void GuiHud::FollowWords() {
  HitsWords.Follow();
  ComboWords.Follow();
  SavingWords.Follow();
}

// The bar's length follows the health level: with a full width of 200 pixels, level One gives 100,
// Two 150 and Three 200. Without a Game the level counts as One.
float GuiHud::HealthBarLength() {
  float w = static_cast<float>(GuiHealthBar::H.ScreenWidth());
  Game* game = Game::Instance();
  E_HealthLevel level = game ? game->HealthLevel : E_HealthLevel::One;
  switch (level) {
    case E_HealthLevel::Three:
      return w;
    case E_HealthLevel::Two:
      return 0.75f * w;
    default:
      return 0.5f * w;
  }
}

void GuiHud::SetHealthPercent(float current, float max) {
  if (!On || !ui_) return;
  SpriteUI& ui = Ui();
  float w = HealthBarLength();
  const GuiRect& h = GuiHealthBar::H;
  if (current > 0) {
    // A health above its maximum (or a maximum of 0) still draws a sane bar: full at most.
    float fraction = max > 0 ? Clamp01(current / max) : 1.0f;
    ui.ShowQuad(SpriteHealth);
    ui.UpdateSpriteSize(SpriteHealth, h.Corner(), fraction * w, static_cast<float>(h.ScreenHeight()));
  } else {
    ui.HideQuad(SpriteHealth);
  }
  const GuiRect& hb = GuiHealthBar::HB;
  // The track is resized on every call, even at zero health, so a change of HealthLevel shows with
  // the next health update.
  ui.UpdateSpriteSize(SpriteHealthBar, hb.Corner(), w, static_cast<float>(hb.ScreenHeight()));
}

void GuiHud::ShowComboProgress(const std::vector<E_AttackType>& chain) {
  if (!ui_) return;
  SpriteUI& ui = Ui();
  for (SpriteQuad* q : SpriteComboProgress) ui.HideQuad(q);
  if (chain.empty()) return;
  auto show = [&](int slot, const GuiCombatProgress::AtlasRect& r) {
    ui.SetSpriteUv(SpriteComboProgress[slot], r.left, r.lower, r.width, r.height);
    ui.ShowQuad(SpriteComboProgress[slot]);
  };
  // Right cap, the presses newest first, left cap; a longer chain than the row shows its newest.
  int n = static_cast<int>(chain.size());
  // Two slots are kept for the caps, so the left cap at n + 1 never passes the last quad.
  if (n > kComboQuads - 2) n = kComboQuads - 2;
  show(0, GuiCombatProgress::CapRight);
  for (int i = 1; i <= n; ++i) {
    // Counts back from the end. For X, O, X the slots hold right cap, X, O, X, left cap; as slots
    // grow leftwards, the row reads in the order pressed.
    E_AttackType press = chain[chain.size() - static_cast<size_t>(i)];
    show(i, press == E_AttackType::X ? GuiCombatProgress::IconX : GuiCombatProgress::IconO);
  }
  show(n + 1, GuiCombatProgress::CapLeft);
}

}  // namespace sk
