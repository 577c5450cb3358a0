#pragma once
// A group of on-screen touch controls: optionally the movement stick, and round buttons that feed
// the virtual buttons ("AttackX", "AttackO", "Dodge", "Use") the hero's component polls. Each
// sits where Game keeps its position (the light attack at ButtonXPositon, the heavy attack and the
// use button at ButtonOPositon, the roll at ButtonRPositon, the stick at JoystickPositon). The
// combat group and the use group are two such nodes switched as wholes; switching a group off
// releases what its fingers held. The pictures are the HUD's.
//
// A group reads the frame's touches once per frame: in its Update, or earlier when the hero's
// component calls PollAll before reading the virtual inputs, so a press always reaches the hero
// in the frame its finger lands. Fixed storage; no allocation after OnEnable.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/input/virtual_input.h"
#include "platform/math3d.h"

namespace sk {

class OnScreenControls : public Component {
 public:
  static constexpr int kMaxButtons = 4;

  bool Stick = true;
  std::vector<std::string> Buttons;  // virtual button names

  // Every live group reads this frame's touches (each at most once per frame).
  static void PollAll();
  void Poll();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Held {
    E_VirtualButton button = E_VirtualButton::AttackX;
    Vec2 center;
    int finger = -1;
  };
  void Layout();
  void ReleaseAll();
  void MoveStick(Vec2 position);

  Held held_[kMaxButtons];
  int buttonCount_ = 0;
  int stickFinger_ = -1;
  Vec2 stickCenter_;
  float stickRadius_ = 1;
  float buttonRadius_ = 1;
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
  uint64_t polledFrame_ = UINT64_MAX;
};

}  // namespace sk
