#pragma once
// Keyboard and pad focus for every widget screen: one focused widget (RenderWorld::Focused) that
// the arrows and WASD, the d-pad and the left stick move between buttons, sliders and toggles
// (the menus' own keys, whatever the game's bindings say); Enter, Space or pad A presses it (a click, a flip);
// left / right move a focused slider; Esc or pad B presses the reachable cancel widget (Back, No,
// close). Mouse and touch keep working beside it: a pointer's press focuses what it pressed and
// the mouse moving over a widget focuses it.
//
// Which widgets take part: interactive ones that a pointer could press at their centre, so a
// dialog with a veil that takes clicks also keeps the focus inside. When widgets appear (a
// dialog, a panel, a new screen) the focus moves to them — their default-focus widget, else the
// top-left one — and returns to where it was when they go.
//
// An engine system, created with the first widget; it acts in BeforeUpdate, so the screens'
// Update sees a press the menu answered as already taken (Input::ConsumePress). A screen that
// listens for raw keys itself (rebinding a control) holds the navigator meanwhile. Unscaled time,
// so a paused game's menus still repeat held directions. Fixed storage once warmed up.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Input;
class RenderWorld;
class UiWidget;

class UiNavigator : public EngineSystem {
 public:
  static constexpr float kRepeatDelay = 0.4f;   // a held direction repeats after this ...
  static constexpr float kRepeatPeriod = 0.12f;  // ... every this many seconds
  static constexpr float kAxisThreshold = 0.5f;
  static constexpr int kSliderSteps = 20;        // left / right move a slider by 1/20 of its range

  static UiNavigator& Of();  // the current engine's

  // While held, keys and pads do nothing here (a rebinding screen listening for any key).
  void Hold(bool held) { held_ = held; }
  bool Held() const { return held_; }

  void BeforeUpdate() override;
  void BeforeSceneChange() override;

 private:
  enum class E_Dir : uint8_t { None, Left, Right, Up, Down };

  void Collect(RenderWorld& world);
  bool Reachable(const UiWidget& w, const RenderWorld& world) const;
  bool IsCandidate(const UiWidget* w) const;
  UiWidget* FirstOf(uint64_t newerThan) const;
  void FocusNewcomers(RenderWorld& world);
  void KeepFocusValid(RenderWorld& world);
  void FollowMouse(RenderWorld& world, const Input& in);
  E_Dir HeldDirection(const Input& in) const;
  void Move(RenderWorld& world, E_Dir dir);
  void Submit(RenderWorld& world, Input& in);
  bool Cancel(Input& in);
  void Push(UiWidget* w);

  std::vector<UiWidget*> candidates_;  // this frame's focusable widgets
  Handle<UiWidget> lastFocused_;       // at the end of the last frame
  Handle<UiWidget> history_[8];        // where the focus was before newer widgets took it
  int historyCount_ = 0;
  uint64_t seenSerial_ = 0;
  E_Dir heldDir_ = E_Dir::None;
  float repeatIn_ = 0;
  Vec2 lastMouse_{-1, -1};
  bool held_ = false;
};

}  // namespace sk
