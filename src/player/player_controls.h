#pragma once
// The hero's own touch buttons on the sprite HUD: the shop button during combat and the buttons
// of the shop screens. Hit-tests the frame's raw touches against round and rectangular areas
// (ControlsLayout), keeps a pressed/released status per button for ComponentPlayer to read right
// after Update, and tells the HUD when a button goes down or up. Input modes switch which buttons
// take touches. Movement, attacks, roll and use do not pass through here: they are the on-screen
// controls' virtual inputs. A plain object owned by ComponentPlayer; fixed storage, main thread.
#include <array>

#include "platform/input/touch.h"
#include "platform/math3d.h"
#include "player/controls_layout.h"

namespace sk {

class PlayerControls {
 public:
  enum class E_ButtonStatus : int { UpFirst = 0, Up = 1, DownFirst = 2, Down = 3, Cancel = 4 };
  enum class E_ButtonsName : int {
    None = -1,
    AttackX = 0,
    AttackO = 1,
    Roll = 2,
    Use = 3,
    Shop = 4,
    InGameMenu = 5,
    ShopOk = 6,
    ShopCancel = 7,
    ShopHealth = 8,
    ShopSword = 9,
    ShopCombo1 = 10,
    ShopCombo2 = 11,
    ShopCombo3 = 12,
    ShopCombo4 = 13,
    ShopCombo5 = 14,
    ShopCombo6 = 15,
    ShopInfoBuy = 16,
    ShopInfoBack = 17,
    Max = 18,
  };
  static constexpr int kButtonCount = static_cast<int>(E_ButtonsName::Max);

  class Button {
   public:
    int FingerId = -1;
    E_ButtonStatus Status = E_ButtonStatus::Up;
    bool On = true;
    float PressTime = -1;
    bool useRadius = true;
    bool keyPress = false, keyRelease = false;  // a press by keys or a pad, taking effect in Update
    Vec2 Center;
    float Left = 0, Bottom = 0, Width = 0, Height = 0;
    float Radius = 0;  // round buttons: 0.07 of the screen width when laid out

    // Strictly inside: on the circle or on a rectangle's edge misses.
    bool IsInsideButton(const Touch& touch) const;
  };

  struct JoystickControl {
    int FingerID = -1;
    bool On = false;
    Vec3 Direction;
    float Force = 0;
    Vec2 Center;
  };

  std::array<Button, kButtonCount> Buttons{};
  JoystickControl Joystick;

  // Lays the buttons out for the current screen and Game's positions, then combat mode.
  void Start();
  void Start(const ControlsLayout& layout);
  // Once per frame: statuses age by one frame, then the frame's touches are handled.
  void Update();
  void Update(const Touch* touches, int count);

  // Presses a button as a tap would (down in the next Update, up in the one after), for the menu
  // focus; a button that takes no touches now ignores it.
  void Press(E_ButtonsName name);

  void SwitchToCombatMode();
  void SwitchToShopMode();
  void SwitchToShopBuyMode(bool buyEnabled);
  void DisableInput();
  void EnableInput();
  void Reset();
  void EnableShopInput(bool enable);
  void EnableShopInfoInput(bool buyEnabled, bool enable);
  bool FingerIdInUse(const Touch& touch) const;

  Button& Get(E_ButtonsName name) { return Buttons[static_cast<size_t>(name)]; }
  const Button& Get(E_ButtonsName name) const { return Buttons[static_cast<size_t>(name)]; }
  bool IsDownFirst(E_ButtonsName name) const { return Get(name).Status == E_ButtonStatus::DownFirst; }
  // True between SwitchToCombatMode (or EnableInput) and the next other mode: the hero takes
  // orders only then, so nothing pressed in the shop or the pause menu reaches the fight.
  bool InCombatMode() const { return combatMode_; }
  // Grows each time the touch areas are laid out again (a resized window).
  int LayoutCount() const { return layoutCount_; }

 private:
  bool combatMode_ = false;
  void TouchBegin(const Touch& touch);
  void TouchEnd(const Touch& touch);
  void SetOn(int first, int last, bool on);
  void Place(const ControlsLayout& layout);  // geometry only
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
  int layoutCount_ = 0;   // 0: laid out by hand (tests), never re-laid
};

}  // namespace sk
