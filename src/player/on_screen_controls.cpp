/*
 * Feeds the virtual buttons and axes from raw touches, one group of controls per component.
 * OnEnable turns the button names into slots and enters the group in a shared table, which PollAll
 * walks. Poll lays the group out if needed, then gives each landing finger to the stick or to one
 * free button, which keeps that finger's id until it lifts. OnDisable lets go of whatever is still
 * held.
 */
#include "player/on_screen_controls.h"

#include <algorithm>

#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "player/controls_layout.h"
#include "world/game.h"

namespace sk {

namespace {

// Live groups; a handful at most, kept in a fixed array so polling never allocates.
constexpr int kMaxGroups = 8;
OnScreenControls* s_groups[kMaxGroups] = {};

// The stick takes a finger that lands within this many stick radii of its centre: thumbs miss.
constexpr float kStickCatch = 1.6f;

// Index into ControlsLayout::Buttons. OnEnable refuses names that give -1, so Layout can use the
// result unchecked.
int LayoutIndex(E_VirtualButton b) {
  switch (b) {
    case E_VirtualButton::AttackX: return 0;
    case E_VirtualButton::AttackO: return 1;
    case E_VirtualButton::Dodge: return 2;
    case E_VirtualButton::Use: return 3;
    default: return -1;
  }
}

}  // namespace

void OnScreenControls::PollAll() {
  for (OnScreenControls* g : s_groups)
    if (g) g->Poll();
}

void OnScreenControls::OnEnable() {
  buttonCount_ = 0;
  for (const std::string& name : Buttons) {
    E_VirtualButton b;
    if (!FindVirtualButton(name, b) || LayoutIndex(b) < 0) {
      Log("OnScreenControls %s: \"%s\" is not an on-screen button (AttackX, AttackO, Dodge, Use)",
          Node().Name().c_str(), name.c_str());
      continue;
    }
    // Valid names past the fourth are dropped without a log line.
    if (buttonCount_ == kMaxButtons) break;
    held_[buttonCount_++] = Held{b, {}, -1};
  }
  // Forces a layout in the next Poll. Positions that Game changes later are picked up only at the
  // next enable or change of screen size.
  laidOutWidth_ = laidOutHeight_ = 0;
  for (OnScreenControls*& g : s_groups)
    if (!g) {
      g = this;
      return;
    }
  Log("OnScreenControls: more than %d groups live; %s takes no touches", kMaxGroups, Node().Name().c_str());
}

void OnScreenControls::OnDisable() {
  ReleaseAll();
  for (OnScreenControls*& g : s_groups)
    if (g == this) g = nullptr;
}

void OnScreenControls::Update() { Poll(); }

void OnScreenControls::Layout() {
  Input& in = Input::Current();
  const int w = in.ScreenWidth(), h = in.ScreenHeight();
  if (w == laidOutWidth_ && h == laidOutHeight_) return;
  laidOutWidth_ = w;
  laidOutHeight_ = h;
  const ControlsLayout l = ControlsLayout::Build(w, h, ControlsLayout::ControlPositions(Game::Instance()));
  for (int i = 0; i < buttonCount_; ++i) held_[i].center = l.Buttons[static_cast<size_t>(LayoutIndex(held_[i].button))].Center;
  stickCenter_ = l.JoystickCenter;
  // The floor of 1 keeps MoveStick from dividing by zero.
  stickRadius_ = std::max(l.JoystickRadius, 1.0f);
  buttonRadius_ = l.RoundButtonRadius;
}

void OnScreenControls::ReleaseAll() {
  Input& in = Input::Current();
  // Only what this group's fingers hold is released, since another group may be feeding the other
  // inputs.
  for (int i = 0; i < buttonCount_; ++i)
    if (held_[i].finger != -1) {
      held_[i].finger = -1;
      in.SetVirtualButton(held_[i].button, false);
    }
  if (stickFinger_ != -1) {
    stickFinger_ = -1;
    in.SetVirtualAxis(E_VirtualAxis::Horizontal, 0);
    in.SetVirtualAxis(E_VirtualAxis::Vertical, 0);
  }
}

void OnScreenControls::MoveStick(Vec2 position) {
  // With a radius of 100, a finger 50 pixels right of the centre gives (0.5, 0); one 150 pixels
  // above it gives 1.5, cut to (0, 1).
  Vec2 d = (position - stickCenter_) / stickRadius_;
  if (d.SqrMagnitude() > 1) d = d.Normalized();
  Input& in = Input::Current();
  in.SetVirtualAxis(E_VirtualAxis::Horizontal, d.x);
  in.SetVirtualAxis(E_VirtualAxis::Vertical, d.y);
}

void OnScreenControls::Poll() {
  if (!IsLive()) return;
  const uint64_t frame = Time::FrameCount();
  // PollAll and Update may both come here in one frame; without this check a landing would be
  // handled twice.
  if (frame == polledFrame_) return;
  polledFrame_ = frame;
  Layout();
  Input& in = Input::Current();
  for (int t = 0; t < in.TouchCount(); ++t) {
    const Touch& touch = in.GetTouch(t);
    switch (touch.phase) {
      case E_TouchPhase::Began: {
        // The stick is tried first, so it wins where its catch circle overlaps a button: a radius
        // of 100 catches fingers closer than 160 pixels.
        if (Stick && stickFinger_ == -1 && (touch.position - stickCenter_).Magnitude() < stickRadius_ * kStickCatch) {
          stickFinger_ = touch.fingerId;
          MoveStick(touch.position);
          break;
        }
        for (int i = 0; i < buttonCount_; ++i) {
          Held& b = held_[i];
          // A button already held is passed over, so a second finger can still reach another one
          // that overlaps it.
          if (b.finger != -1 || (touch.position - b.center).Magnitude() >= buttonRadius_) continue;
          b.finger = touch.fingerId;
          in.SetVirtualButton(b.button, true);
          break;
        }
        break;
      }
      case E_TouchPhase::Moved:
      case E_TouchPhase::Stationary:
        // Only the stick follows a moving finger; a button stays down until its finger lifts, even
        // when the finger slides off.
        if (touch.fingerId == stickFinger_) MoveStick(touch.position);
        break;
      case E_TouchPhase::Ended:
      case E_TouchPhase::Canceled:
        if (touch.fingerId == stickFinger_) {
          stickFinger_ = -1;
          in.SetVirtualAxis(E_VirtualAxis::Horizontal, 0);
          in.SetVirtualAxis(E_VirtualAxis::Vertical, 0);
        }
        for (int i = 0; i < buttonCount_; ++i)
          if (held_[i].finger == touch.fingerId) {
            held_[i].finger = -1;
            in.SetVirtualButton(held_[i].button, false);
          }
        break;
    }
  }
}

}  // namespace sk
