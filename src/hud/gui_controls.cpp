/*
 * Moves and lights the pictures of the on-screen controls. Start makes a quad for each picture and
 * highlight and stores the pointers in the shared element records, which the other methods read
 * back. Nearly every movement goes through Slide, either to a place on the screen or to a parking
 * place beyond its edge. Without a sprite batch ui_ stays null, and the public methods that touch
 * the quads return early. On is separate from the sliding: Show and Hide set it, FadeIn and
 * FadeOut leave it alone.
 */
#include "hud/gui_controls.h"

#include "hud/gui_elements.h"
#include "hud/gui_button_select.h"
#include "hud/gui_joystick_hat.h"
#include "hud/gui_manager.h"
#include "hud/gui_sprite_fades.h"
#include "hud_layout/hud_screen.h"
#include "hud/sprite_ui.h"
#include "world/game.h"
#include "world/game_links.h"

namespace sk {
namespace {
using E_Channel = QuadRoutines::E_Channel;
using E_Tag = QuadRoutines::E_Tag;

// The size comes from the rectangle but the atlas cell is passed separately, so a highlight can
// take its button's size while showing the ring's cell.
SpriteQuad* AddAt(SpriteUI& ui, Vec2 corner, const GuiRect& size, int uvLeft, int uvLower, int uvWidth, int uvHeight) {
  return ui.AddElement(corner, size.Size().x, size.Size().y, GuiControls::kDepth, uvLeft, uvLower, uvWidth, uvHeight);
}
SpriteQuad* AddElementAt(SpriteUI& ui, Vec2 corner, const GuiRect& r) {
  return AddAt(ui, corner, r, r.UvLeft(), r.UvTop(), r.UvWidth(), r.UvHeight());
}
float Bottom(const GuiRect& r) { return static_cast<float>(r.ScreenBottom()); }
}  // namespace

// Dereferences ui_ without a check, so callers test ui_ first; the private helpers rely on their
// public callers having done so.
SpriteUI& GuiControls::Ui() const { return *ui_; }

Vec2 GuiControls::ButtonXPosition() {
  Game* g = Game::Instance();
  return g ? g->ButtonXPositon() : GuiButtonX::Instance()->Corner();
}
// The use button is placed at this corner too, so the heavy-attack and use pictures share one spot
// and one must be parked before the other arrives.
Vec2 GuiControls::ButtonOPosition() {
  Game* g = Game::Instance();
  return g ? g->ButtonOPositon() : GuiButtonY::Instance()->Corner();
}
Vec2 GuiControls::ButtonRPosition() {
  Game* g = Game::Instance();
  return g ? g->ButtonRPositon() : GuiButtonRoll::Instance()->Corner();
}
Vec2 GuiControls::JoystickPosition() {
  Game* g = Game::Instance();
  return g ? g->JoystickPositon() : GuiJoystick::Instance()->Corner();
}
Vec2 GuiControls::JoystickHatPosition() {
  Game* g = Game::Instance();
  return g ? g->JoystickHatPositon() : GuiJoystickHat::Corner();
}

// The quad's own width to the left of zero puts its right edge exactly on the screen edge: a quad
// 200 wide goes to x = -200.
Vec2 GuiControls::StickPark(const SpriteQuad* quad, float bottom) { return {quad ? -quad->width : 0, bottom}; }
// The corner lies one quad width past the right edge: on a 1920-pixel screen a quad 150 wide parks
// at x = 2070.
Vec2 GuiControls::ButtonPark(const SpriteQuad* quad, float bottom) {
  return {static_cast<float>(HudScreen::Width()) + (quad ? quad->width : 0), bottom};
}

// With no player the answer is false, so the combat buttons are the default set.
bool GuiControls::HeroInUseMode() { return GameLinks::player && GameLinks::player->InUseMode(); }

// The pictures are created at their on-screen places and only the highlights are hidden here;
// Reset is what parks the pictures.
void GuiControls::Start(GuiManager& manager) {
  manager_ = &manager;
  ui_ = manager.DefaultSpriteUI.Get();
  if (!ui_) return;
  SpriteUI& ui = *ui_;
  GuiButtonX& x = *GuiButtonX::Instance();
  GuiButtonY& o = *GuiButtonY::Instance();
  GuiButtonUse& use = *GuiButtonUse::Instance();
  GuiButtonRoll& roll = *GuiButtonRoll::Instance();
  GuiJoystick& stick = *GuiJoystick::Instance();
  GuiButtonInGameMenu& menu = *GuiButtonInGameMenu::Instance();
  x.Sprite = AddElementAt(ui, ButtonXPosition(), x);
  o.Sprite = AddElementAt(ui, ButtonOPosition(), o);
  use.Sprite = AddElementAt(ui, ButtonOPosition(), use);
  roll.Sprite = AddElementAt(ui, ButtonRPosition(), roll);
  stick.Sprite = AddElementAt(ui, JoystickPosition(), stick);
  // The hat is square on the screen: its width serves as its height too.
  float hat = static_cast<float>(GuiJoystickHat::ScreenWidth());
  GuiJoystickHat::Sprite = ui.AddElement(JoystickHatPosition(), hat, hat, kDepth, GuiJoystickHat::UvLeft,
                                         GuiJoystickHat::UvTop, GuiJoystickHat::UvWidth, GuiJoystickHat::UvHeight);
  menu.Sprite = AddElementAt(ui, menu.Corner(), menu);
  auto highlight = [&](Vec2 corner, const GuiRect& size) {
    return AddAt(ui, corner, size, GuiButtonSelect::UvLeft, GuiButtonSelect::UvTop, GuiButtonSelect::UvWidth,
                 GuiButtonSelect::UvHeight);
  };
  // Each ring takes its button's corner and size, so the one atlas cell is scaled to fit every
  // control.
  GuiButtonSelect::SpriteX = highlight(ButtonXPosition(), x);
  GuiButtonSelect::SpriteO = highlight(ButtonOPosition(), o);
  GuiButtonSelect::SpriteUse = highlight(ButtonOPosition(), use);
  GuiButtonSelect::SpriteRoll = highlight(ButtonRPosition(), roll);
  GuiButtonSelect::SpriteJoystick = highlight(JoystickPosition(), stick);
  // Highlights at the depth the sliding pictures end at, so each draws over its button (same
  // depth: the later quad draws on top).
  for (SpriteQuad* q : {GuiButtonSelect::SpriteX, GuiButtonSelect::SpriteO, GuiButtonSelect::SpriteUse,
                        GuiButtonSelect::SpriteRoll, GuiButtonSelect::SpriteJoystick}) {
    ui.SetSpritePosition(q, ui.SpriteCorner(q));
    ui.HideQuad(q);
  }
}

// A null quad is skipped, so callers can pass a record's Sprite unchecked. Slides run on the Move
// channel and the menu button's fades on the Fade channel.
void GuiControls::Slide(SpriteQuad* quad, Vec2 corner, float time, float delay) {
  if (!quad) return;
  manager_->Routines().Run(E_Channel::Move, quad, Ui().MoveSprite(quad, time, delay, corner));
}

void GuiControls::ParkStick(float time) {
  Slide(GuiJoystickHat::Sprite, StickPark(GuiJoystickHat::Sprite, static_cast<float>(GuiJoystickHat::ScreenBottom())),
        time);
  GuiJoystick& stick = *GuiJoystick::Instance();
  Slide(stick.Sprite, StickPark(stick.Sprite, Bottom(stick)), time);
}

// The use button is left out because it trades places with these three; callers that want it gone
// park it themselves.
void GuiControls::ParkCombatButtons(float time) {
  for (GuiElementData* e : std::initializer_list<GuiElementData*>{GuiButtonX::Instance(), GuiButtonY::Instance(),
                                                                   GuiButtonRoll::Instance()})
    Slide(e->Sprite, ButtonPark(e->Sprite, Bottom(*e)), time);
}

// The stick's ring is left out, so a mode switch while the stick is held does not put it out.
// Callers that end the stick's press too hide it separately.
void GuiControls::HideButtonHighlights() {
  for (SpriteQuad* q : {GuiButtonSelect::SpriteX, GuiButtonSelect::SpriteO, GuiButtonSelect::SpriteUse,
                        GuiButtonSelect::SpriteRoll})
    Ui().HideQuad(q);
}

// Parks both button sets at once, whatever mode the hero is in, and leaves On unchanged.
void GuiControls::Reset() {
  if (!ui_) return;
  ParkStick(0);
  ParkCombatButtons(0);
  GuiButtonUse& use = *GuiButtonUse::Instance();
  Slide(use.Sprite, ButtonPark(use.Sprite, Bottom(use)), 0);
  HideButtonHighlights();
  Ui().HideQuad(GuiButtonSelect::SpriteJoystick);
  SpriteQuad* menu = GuiButtonInGameMenu::Instance()->Sprite;
  // The fade is stopped before the quad is hidden; one still running could go on changing the quad
  // afterwards.
  manager_->Routines().Stop(E_Channel::Fade, menu);
  Ui().HideQuad(menu);
}

void GuiControls::ResetControls() {
  if (!ui_) return;
  HideButtonHighlights();
  Ui().HideQuad(GuiButtonSelect::SpriteJoystick);
  // The hat goes back onto the stick only while the pictures are shown: the shop resets the
  // controls after sending them away, and a hat left on the screen would sit over it.
  if (On) Slide(GuiJoystickHat::Sprite, JoystickHatPosition(), 0);
}

void GuiControls::FadeIn() {
  if (!ui_) return;
  Slide(GuiJoystickHat::Sprite, JoystickHatPosition());
  Slide(GuiJoystick::Instance()->Sprite, JoystickPosition());
  // The mode is read at the moment of the call. Only that mode's buttons slide in; the other set
  // stays where it is.
  if (HeroInUseMode()) {
    Slide(GuiButtonUse::Instance()->Sprite, ButtonOPosition());
  } else {
    Slide(GuiButtonX::Instance()->Sprite, ButtonXPosition());
    Slide(GuiButtonY::Instance()->Sprite, ButtonOPosition());
    Slide(GuiButtonRoll::Instance()->Sprite, ButtonRPosition());
  }
  SpriteQuad* menu = GuiButtonInGameMenu::Instance()->Sprite;
  manager_->Routines().Run(E_Channel::Fade, menu, ShowSprite(Ui(), menu, kFadeTime), E_Tag::FadeIn);
}

void GuiControls::FadeOut() {
  if (!ui_) return;
  ParkStick(kSlideTime);
  // Only the current mode's set is sent away. The other is expected to be parked already, by Reset
  // or by the last mode switch.
  if (HeroInUseMode()) {
    GuiButtonUse& use = *GuiButtonUse::Instance();
    Slide(use.Sprite, ButtonPark(use.Sprite, Bottom(use)));
  } else {
    ParkCombatButtons(kSlideTime);
  }
  SpriteQuad* menu = GuiButtonInGameMenu::Instance()->Sprite;
  manager_->Routines().Run(E_Channel::Fade, menu, DisappearSprite(Ui(), menu, kFadeTime), E_Tag::FadeOut);
}

void GuiControls::Show() {
  FadeIn();
  On = true;
}

void GuiControls::Hide() {
  FadeOut();
  On = false;
}

// The outgoing buttons take 0.1 s and the incoming one is given a 0.2 s delay, so the shared
// corner is empty before the use button comes in.
void GuiControls::SwitchToUseMode() {
  if (!ui_) return;
  ParkCombatButtons(kSlideTime);
  Slide(GuiButtonUse::Instance()->Sprite, ButtonOPosition(), kSlideTime, kSwapDelay);
  SpriteQuad* menu = GuiButtonInGameMenu::Instance()->Sprite;
  // A mode switch cuts short any menu fade and shows the button at once, so a fade-out under way
  // cannot take it off the screen.
  manager_->Routines().Stop(E_Channel::Fade, menu);
  Ui().ShowQuad(menu);
  HideButtonHighlights();
}

// The mirror of SwitchToUseMode: the use button leaves first and the three combat buttons follow
// after the swap delay.
void GuiControls::SwitchToCombatMode() {
  if (!ui_) return;
  GuiButtonUse& use = *GuiButtonUse::Instance();
  Slide(use.Sprite, ButtonPark(use.Sprite, Bottom(use)));
  Slide(GuiButtonX::Instance()->Sprite, ButtonXPosition(), kSlideTime, kSwapDelay);
  Slide(GuiButtonY::Instance()->Sprite, ButtonOPosition(), kSlideTime, kSwapDelay);
  Slide(GuiButtonRoll::Instance()->Sprite, ButtonRPosition(), kSlideTime, kSwapDelay);
  SpriteQuad* menu = GuiButtonInGameMenu::Instance()->Sprite;
  manager_->Routines().Stop(E_Channel::Fade, menu);
  Ui().ShowQuad(menu);
  HideButtonHighlights();
}

// Everything jumps into place with no slide. The use button is not shown, since it would lie over
// the heavy-attack button.
void GuiControls::ShowForCustomize() {
  if (!ui_) return;
  Slide(GuiJoystickHat::Sprite, JoystickHatPosition(), 0);
  Slide(GuiJoystick::Instance()->Sprite, JoystickPosition(), 0);
  Slide(GuiButtonX::Instance()->Sprite, ButtonXPosition(), 0);
  Slide(GuiButtonY::Instance()->Sprite, ButtonOPosition(), 0);
  Slide(GuiButtonRoll::Instance()->Sprite, ButtonRPosition(), 0);
}

void GuiControls::HideAfterCustomize() {
  if (!ui_) return;
  SpriteUI& ui = Ui();
  // The rings do not slide with their buttons, so they are moved here to the corners as they stand
  // after customizing. The pictures need no such step: FadeIn asks for the positions afresh.
  ui.SetSpritePosition(GuiButtonSelect::SpriteX, ButtonXPosition());
  ui.SetSpritePosition(GuiButtonSelect::SpriteO, ButtonOPosition());
  ui.SetSpritePosition(GuiButtonSelect::SpriteRoll, ButtonRPosition());
  ui.SetSpritePosition(GuiButtonSelect::SpriteUse, ButtonOPosition());
  ui.SetSpritePosition(GuiButtonSelect::SpriteJoystick, JoystickPosition());
  HideButtonHighlights();
  ui.HideQuad(GuiButtonSelect::SpriteJoystick);
  ParkStick(0);
  ParkCombatButtons(0);
}

void GuiControls::JoystickDown() {
  if (!ui_) return;
  Ui().ShowQuad(GuiButtonSelect::SpriteJoystick);
  Slide(GuiJoystickHat::Sprite, JoystickPosition(), 0);
}

void GuiControls::JoystickUpdate(Vec2 offset) {
  if (!ui_) return;
  Game* g = Game::Instance();
  Vec2 shift = g ? g->ControlsJoystickOffset : Vec2{};
  // The offset is added to the hat's rest corner and the player's layout shift, not to its last
  // place, so calls do not accumulate. Rest (100, 80), shift (20, 0) and offset (15, -10) give
  // (135, 70).
  Vec2 corner{static_cast<float>(GuiJoystickHat::ScreenLeft()) + shift.x + offset.x,
              static_cast<float>(GuiJoystickHat::ScreenBottom()) + shift.y + offset.y};
  Slide(GuiJoystickHat::Sprite, corner, 0);
}

void GuiControls::JoystickUp() {
  if (!ui_) return;
  Ui().HideQuad(GuiButtonSelect::SpriteJoystick);
  Slide(GuiJoystickHat::Sprite, JoystickHatPosition(), 0);
}

// Null means the button has no ring; ButtonDown then does nothing, and ButtonUp plays the click
// instead.
SpriteQuad* GuiControls::HighlightOf(E_ButtonsName button) const {
  switch (button) {
    case E_ButtonsName::AttackX:
      return GuiButtonSelect::SpriteX;
    case E_ButtonsName::AttackO:
      return GuiButtonSelect::SpriteO;
    case E_ButtonsName::Roll:
      return GuiButtonSelect::SpriteRoll;
    case E_ButtonsName::Use:
      return GuiButtonSelect::SpriteUse;
    default:
      return nullptr;
  }
}

void GuiControls::ButtonDown(E_ButtonsName button) {
  if (!On || !ui_) return;
  if (SpriteQuad* q = HighlightOf(button)) Ui().ShowQuad(q);
}

void GuiControls::ButtonUp(E_ButtonsName button) {
  if (!On || !ui_) return;
  if (SpriteQuad* q = HighlightOf(button)) {
    Ui().HideQuad(q);
    return;
  }
  // Reached only by buttons without a ring: attack, roll and use releases have returned above, so
  // they make no click here.
  manager_->PlayButtonSound();
}

}  // namespace sk
