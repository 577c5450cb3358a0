/*
 * Keeps a press status for each button from two sources, fingers and queued key presses. Update
 * first ages the statuses, then settles key presses and releases, then handles the frame's
 * landings and lifts, so a reader that runs after it sees each change once. The mode switches only
 * choose which buttons are on; Place only moves the areas, so a new layout leaves fingers and
 * statuses alone. Reset clears the presses and leaves the modes and areas as they are.
 */
#include "player/player_controls.h"

#include "platform/game_time.h"
#include "platform/input/input.h"
#include "player/i_player_hud.h"
#include "world/game.h"

namespace sk {

namespace {
constexpr int kShopOk = static_cast<int>(PlayerControls::E_ButtonsName::ShopOk);
constexpr int kShopCombo6 = static_cast<int>(PlayerControls::E_ButtonsName::ShopCombo6);
constexpr int kShopInfoBuy = static_cast<int>(PlayerControls::E_ButtonsName::ShopInfoBuy);
constexpr int kShopInfoBack = static_cast<int>(PlayerControls::E_ButtonsName::ShopInfoBack);
constexpr int kShop = static_cast<int>(PlayerControls::E_ButtonsName::Shop);
constexpr int kInGameMenu = static_cast<int>(PlayerControls::E_ButtonsName::InGameMenu);
constexpr int kUse = static_cast<int>(PlayerControls::E_ButtonsName::Use);
}  // namespace

bool PlayerControls::Button::IsInsideButton(const Touch& touch) const {
  const Vec2 p = touch.position;
  if (useRadius) return (p - Center).Magnitude() < Radius;
  return p.x > Left && p.x < Left + Width && p.y > Bottom && p.y < Bottom + Height;
}

void PlayerControls::Start() {
  Input& in = Input::Current();
  // A width other than zero is what lets Update follow a resized window.
  laidOutWidth_ = in.ScreenWidth();
  laidOutHeight_ = in.ScreenHeight();
  Start(ControlsLayout::Build(laidOutWidth_, laidOutHeight_, ControlsLayout::ControlPositions(Game::Instance())));
}

void PlayerControls::Start(const ControlsLayout& layout) {
  // A fresh Button is on, so the mode switch has to come last: it leaves just Shop and InGameMenu
  // on.
  for (Button& b : Buttons) b = Button{};
  Joystick = JoystickControl{};
  Place(layout);
  SwitchToCombatMode();
}

void PlayerControls::Place(const ControlsLayout& layout) {
  for (int i = 0; i < kButtonCount; ++i) {
    const ControlsLayout::Area& a = layout.Buttons[static_cast<size_t>(i)];
    Button& b = Buttons[static_cast<size_t>(i)];
    b.useRadius = a.useRadius;
    b.Center = a.Center;
    b.Left = a.Left;
    b.Bottom = a.Bottom;
    b.Width = a.Width;
    b.Height = a.Height;
    b.Radius = layout.RoundButtonRadius;
  }
  Joystick.Center = layout.JoystickCenter;
}

void PlayerControls::Update() {
  Input& in = Input::Current();
  // A resized window moves the pictures; the touch areas follow (what each button holds stays).
  if (laidOutWidth_ != 0 && (in.ScreenWidth() != laidOutWidth_ || in.ScreenHeight() != laidOutHeight_)) {
    laidOutWidth_ = in.ScreenWidth();
    laidOutHeight_ = in.ScreenHeight();
    Place(ControlsLayout::Build(laidOutWidth_, laidOutHeight_, ControlsLayout::ControlPositions(Game::Instance())));
    ++layoutCount_;
  }
  // The frame's touches are copied so that Update(touches) serves tests and the engine alike.
  Touch touches[Input::kMaxTouches];
  const int n = in.TouchCount() < Input::kMaxTouches ? in.TouchCount() : Input::kMaxTouches;
  for (int i = 0; i < n; ++i) touches[i] = in.GetTouch(i);
  Update(touches, n);
}

void PlayerControls::Update(const Touch* touches, int count) {
  PlayerHud* hud = PlayerHud::Instance();
  for (int i = 0; i < kButtonCount; ++i) {
    Button& b = Buttons[static_cast<size_t>(i)];
    // Ageing comes before the touches, so the two First states last one Update: a finger landing
    // in frame 10 reads DownFirst in 10 and Down in 11.
    if (b.Status == E_ButtonStatus::UpFirst)
      b.Status = E_ButtonStatus::Up;
    else if (b.Status == E_ButtonStatus::DownFirst)
      b.Status = E_ButtonStatus::Down;
    // Set by the key press of the Update before, and settled ahead of a new press: a tap queued
    // meanwhile goes down again in this same Update, after the HUD heard the release. On is not
    // tested, so a button switched off in between is still released.
    if (b.keyRelease) {
      b.keyRelease = false;
      b.Status = E_ButtonStatus::UpFirst;
      if (hud) hud->ButtonUp(static_cast<E_ButtonsName>(i));
    }
    if (b.keyPress) {
      b.keyPress = false;
      // The request is already cleared, so a press on a button that is off or held by a finger is
      // dropped, not kept for later.
      if (!b.On || b.FingerId != -1) continue;
      b.Status = E_ButtonStatus::DownFirst;
      b.keyRelease = true;
      if (hud) hud->ButtonDown(static_cast<E_ButtonsName>(i));
    }
  }
  for (int i = 0; i < count; ++i) {
    const Touch& t = touches[i];
    if (t.phase == E_TouchPhase::Began)
      TouchBegin(t);
    else if (t.phase == E_TouchPhase::Ended || t.phase == E_TouchPhase::Canceled)
      TouchEnd(t);
  }
}

bool PlayerControls::FingerIdInUse(const Touch& touch) const {
  if (Joystick.FingerID == touch.fingerId) return true;
  for (const Button& b : Buttons)
    if (b.On && b.FingerId == touch.fingerId) return true;
  return false;
}

void PlayerControls::TouchBegin(const Touch& touch) {
  // A finger that already holds a button cannot take a second one.
  if (FingerIdInUse(touch)) return;
  const Game* game = Game::Instance();
  // Survival's shop shows no health or sword item, but sells its combos (and their buy dialog).
  const bool survival = game && game->GameType() == E_GameType::Survival;
  for (int i = 0; i < kButtonCount; ++i) {
    if (survival && (i == static_cast<int>(E_ButtonsName::ShopHealth) || i == static_cast<int>(E_ButtonsName::ShopSword)))
      continue;
    Button& b = Buttons[static_cast<size_t>(i)];
    // The first match in index order takes the finger, so where areas overlap the lower index
    // wins.
    if (!b.On || b.FingerId != -1 || !b.IsInsideButton(touch)) continue;
    b.FingerId = touch.fingerId;
    b.Status = E_ButtonStatus::DownFirst;
    b.PressTime = Time::TimeSinceLevelLoad();
    if (PlayerHud* hud = PlayerHud::Instance()) hud->ButtonDown(static_cast<E_ButtonsName>(i));
    return;
  }
}

void PlayerControls::TouchEnd(const Touch& touch) {
  for (int i = 0; i < kButtonCount; ++i) {
    Button& b = Buttons[static_cast<size_t>(i)];
    if (!b.On || b.FingerId != touch.fingerId) continue;
    // Where the finger lifts does not matter: sliding off the button before letting go still
    // counts as its release.
    b.Status = E_ButtonStatus::UpFirst;
    b.FingerId = -1;
    b.PressTime = -1;
    if (PlayerHud* hud = PlayerHud::Instance()) hud->ButtonUp(static_cast<E_ButtonsName>(i));
    return;
  }
}

void PlayerControls::Press(E_ButtonsName name) {
  const int i = static_cast<int>(name);
  // None is -1 and fails the range test, so it is ignored like a button that is off.
  if (i < 0 || i >= kButtonCount || !Buttons[static_cast<size_t>(i)].On) return;
  Buttons[static_cast<size_t>(i)].keyPress = true;
}

// Both ends are included, and the range is not checked against the array.
void PlayerControls::SetOn(int first, int last, bool on) {
  for (int i = first; i <= last; ++i) Buttons[static_cast<size_t>(i)].On = on;
}

void PlayerControls::SwitchToCombatMode() {
  // This call and the lines below set all 18 buttons, so the result does not depend on the mode
  // before.
  SetOn(0, kUse, false);
  Buttons[kShop].On = true;
  // The pause picture is drawn during the fight, so it takes a tap or a click there.
  Buttons[kInGameMenu].On = true;
  combatMode_ = true;
  SetOn(kShopOk, kShopInfoBack, false);
  Joystick.On = false;
}

void PlayerControls::SwitchToShopMode() {
  // Drops held fingers, queued key presses and pending key releases, so nothing begun in the fight
  // carries on in the shop.
  Reset();
  combatMode_ = false;
  SetOn(0, kInGameMenu, false);
  SetOn(kShopOk, kShopCombo6, true);
  SetOn(kShopInfoBuy, kShopInfoBack, false);
  Joystick.On = false;
}

void PlayerControls::SwitchToShopBuyMode(bool buyEnabled) {
  combatMode_ = false;
  // There is no Reset here, so a key tap on a shop item that is still waiting for its release gets
  // it in the next Update, though the item is now off.
  SetOn(0, kShopCombo6, false);
  Buttons[kShopInfoBuy].On = buyEnabled;
  Buttons[kShopInfoBack].On = true;
  Joystick.On = false;
}

void PlayerControls::DisableInput() {
  Reset();
  combatMode_ = false;
  SetOn(0, kShopInfoBack, false);
  Joystick.On = false;
}

// Ends in combat mode whatever mode was active before DisableInput; a shop screen has to be
// switched to again.
void PlayerControls::EnableInput() { SwitchToCombatMode(); }

void PlayerControls::Reset() {
  for (Button& b : Buttons) {
    b.FingerId = -1;
    // Goes straight to Up without passing UpFirst, so readers see no release; the HUD gets one
    // ResetControls in place of a ButtonUp for each button.
    b.Status = E_ButtonStatus::Up;
    b.keyPress = b.keyRelease = false;
  }
  Joystick.FingerID = -1;
  Joystick.Direction = {};
  Joystick.Force = 0;
  if (PlayerHud* hud = PlayerHud::Instance()) hud->ResetControls();
}

// Changes only which buttons are on; the combat flag, held fingers and statuses stay as they were.
void PlayerControls::EnableShopInput(bool enable) { SetOn(kShopOk, kShopCombo6, enable); }

void PlayerControls::EnableShopInfoInput(bool buyEnabled, bool enable) {
  // Back follows enable alone: with buyEnabled false and enable true, the dialog can be left but
  // nothing can be bought.
  Buttons[kShopInfoBuy].On = buyEnabled && enable;
  Buttons[kShopInfoBack].On = enable;
}

}  // namespace sk
