#pragma once
// Keys and pads on the hero's sprite buttons: one undrawn widget over each touch area of the shop
// screens, active only while its button takes touches, so the menu focus moves over the shop as
// over any menu (Back and the buy dialog's Back are its cancel) and pressing one is a tap. The
// areas are the touch areas' own rectangles (PlayerControls, laid out from the HUD layout), so
// what the keys press is what a finger presses. A plain object owned by ComponentPlayer; its
// nodes sit under one root node of the level (a panel of its own, away from the hero's rig) and
// go with the scene.
#include <array>

#include "platform/component.h"
#include "platform/handle.h"
#include "player/player_controls.h"

namespace sk {

class ComponentPlayer;
class UiButton;

// The component on an area's node: the widget's click presses the button.
class ControlArea : public Component {
 public:
  PlayerControls::E_ButtonsName button = PlayerControls::E_ButtonsName::None;
  Handle<ComponentPlayer> owner;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
};

class ControlAreas {
 public:
  // The buttons that get an area: those of the shop and its buy dialog.
  static constexpr int kFirst = static_cast<int>(PlayerControls::E_ButtonsName::ShopOk);
  static constexpr int kLast = static_cast<int>(PlayerControls::E_ButtonsName::ShopInfoBack);

  // Makes (or moves) the areas over the controls' touch areas for a screen of that size; the
  // focus frames the pictures.
  void Layout(ComponentPlayer& owner, const PlayerControls& controls, int screenWidth, int screenHeight);
  // Shows the areas of the buttons that take touches now (a survival shop has no health or
  // sword item); once per frame after the controls' Update.
  void Sync(const PlayerControls& controls, bool survival);

 private:
  NodeHandle root_;
  std::array<Handle<UiButton>, kLast - kFirst + 1> areas_{};
};

}  // namespace sk
