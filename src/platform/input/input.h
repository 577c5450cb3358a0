#pragma once
// The input state the game reads each frame: virtual buttons and axes, the touch list, the mouse
// position and the screen. Hosts feed device-neutral InputEvents between frames (keyboard, pads,
// fingers, the mouse acting as one finger); on-screen controls feed the same virtual inputs with
// SetVirtualButton / SetVirtualAxis. Every source of a virtual button counts: it is held while
// any of them holds it.
//
// A frame's edges (pressed / released this frame, touch phases Began, Moved, Ended, Canceled)
// last until EndOfFrame (engine frame step 8), so everything in the frame sees them. A press and
// release inside one frame is seen as pressed and released; a finger that lands and lifts inside
// one frame is Began in that frame and Ended in the next, so the landing is never lost.
//
// Fixed storage: up to kMaxTouches fingers and kMaxPads pads; nothing allocates after
// construction. Main thread only.
#include <cstdint>
#include <string_view>

#include "platform/engine.h"
#include "platform/input/input_bindings.h"
#include "platform/input/input_event.h"
#include "platform/input/touch.h"
#include "platform/input/virtual_input.h"

namespace sk {

class InputRecorder;

// Takes the host's events while a recording plays inside the running game (Input::SetPlayback).
class LiveInputListener {
 public:
  virtual ~LiveInputListener() = default;
  virtual void OnLiveInput(const InputEvent& event) = 0;
};

// Two recordings may run at once: the run's (a replay file) and one the game keeps itself (the
// level being played, to watch again).
enum class E_RecordingSlot : uint8_t { Run, Game };

// What the player last pressed with, so prompts can name the key or pad button they would press.
enum class E_InputDevice : uint8_t { Touch, Keyboard, Pad };

enum class E_ScreenOrientation : uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Input : public EngineSystem {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMaxPads = 4;
  static constexpr float kStickDeadZone = 0.2f;

  Input();
  static Input& Current();  // the current engine's

  void Feed(const InputEvent& event);
  void EndOfFrame() override;  // the frame's edges end; ended touches leave the list

  // Virtual buttons: held, pressed this frame, released this frame.
  bool GetButton(E_VirtualButton b) const { return buttons_[Index(b)].held; }
  bool GetButtonDown(E_VirtualButton b) const { return buttons_[Index(b)].down; }
  bool GetButtonUp(E_VirtualButton b) const { return buttons_[Index(b)].up; }
  // By name ("AttackX"); an unknown name is false (one log line the first time).
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // -1..1: the strongest of keys, d-pad, stick (dead zone applied) and the on-screen stick.
  float GetAxis(E_VirtualAxis axis) const;
  float GetAxis(std::string_view name) const;

  // The on-screen controls' share of the virtual inputs.
  void SetVirtualButton(E_VirtualButton b, bool held);
  void SetVirtualAxis(E_VirtualAxis axis, float value);

  // Raw devices, for menus and a rebinding screen.
  // Any of the binding's keys or pad buttons (any pad) held.
  bool Held(const ButtonBinding& b) const;
  // The strongest value of a pad axis over all pads, dead zone applied (-1..1, as pads report it).
  float StickAxis(E_PadAxis axis) const;
  bool KeyHeld(E_Scancode key) const { return key > 0 && key < kScancodeCount && keys_[key]; }
  E_Scancode LastKeyPressed() const { return lastKey_; }          // this frame, kScanNone if none
  E_PadButton LastPadButtonPressed() const { return lastPad_; }  // this frame, kPadNone if none
  // Went down this frame (any pad for pad buttons).
  bool KeyPressed(E_Scancode key) const { return key > 0 && key < kScancodeCount && keysPressed_[key]; }
  bool PadButtonPressed(E_PadButton pad) const { return pad >= 0 && pad < kPadButtonCount && padPressed_[pad]; }
  // Takes this frame's press of a key or pad button away from every virtual button bound to it,
  // so a press a menu has answered does not also act in the game (Esc closing a dialog does not
  // pause too).
  void ConsumePress(E_Scancode key);
  void ConsumePress(E_PadButton pad);

  // Touches of this frame, in the order the fingers landed.
  int TouchCount() const { return touchCount_; }
  const Touch& GetTouch(int i) const { return touches_[i].touch; }
  Vec2 MousePosition() const { return mouse_; }

  // True in the frame the player was taken away from the game: the window lost focus or was
  // minimised, or a pad that had reported input was pulled. A level pauses on it.
  bool Interrupted() const { return interrupted_; }

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  E_ScreenOrientation Orientation() const {
    return screenWidth_ >= screenHeight_ ? E_ScreenOrientation::LandscapeLeft : E_ScreenOrientation::Portrait;
  }

  // The device of the last press (a key, a pad button or a pushed stick, a finger or the mouse);
  // Touch until anything is pressed.
  E_InputDevice LastDevice() const { return lastDevice_; }

  // While set, every fed event and every frame's end is also given to the recorder (replays).
  void SetRecorder(InputRecorder* recorder, E_RecordingSlot slot = E_RecordingSlot::Run) {
    recorders_[static_cast<int>(slot)] = recorder;
  }

  // Playback inside the running game: while a listener is set, what the host feeds is recorded
  // (the run's file keeps it) and handed to the listener instead of acting; the recording's
  // events come in through FeedRecorded. Null ends it.
  void SetPlayback(LiveInputListener* live) { live_ = live; }
  void FeedRecorded(const InputEvent& event) { Apply(event); }
  // The whole state the game reads (devices, edges, touches, screen, bindings), for a replay to
  // start from; recorders and playback stay as they are.
  void CopyStateFrom(const Input& saved);
  // Lets go of every key, pad, finger and on-screen control (no interruption is reported).
  void ReleaseAll();

  const InputBindings& Bindings() const { return bindings_; }
  void SetBindings(const InputBindings& bindings);  // applies at once
  int BindingsRevision() const { return bindingsRevision_; }  // rises with every SetBindings

 private:
  struct ButtonState {
    bool held = false, down = false, up = false;
  };
  struct Pad {
    int64_t id = 0;
    bool used = false;
    bool buttons[kPadButtonCount] = {};
    float axes[kPadAxisCount] = {};
  };
  struct TrackedTouch {
    Touch touch;
    int64_t device = 0;  // the host's finger id; kMouseFinger for the mouse
    E_TouchPhase pendingEnd = E_TouchPhase::Began;  // Began: none
  };
  static constexpr int64_t kMouseFinger = INT64_MIN;

  static int Index(E_VirtualButton b) { return static_cast<int>(b); }
  void Apply(const InputEvent& event);
  void RefreshButtons();
  Pad* FindPad(int64_t id, bool create);
  TrackedTouch* FindLiveTouch(int64_t device);
  void FingerDown(int64_t device, Vec2 position);
  void FingerMove(int64_t device, Vec2 position);
  void FingerEnd(int64_t device, Vec2 position, E_TouchPhase phase);
  void CancelAllTouches();
  bool LookUp(std::string_view name, E_VirtualButton& out) const;

  InputBindings bindings_;
  int bindingsRevision_ = 0;
  InputRecorder* recorders_[2] = {nullptr, nullptr};
  LiveInputListener* live_ = nullptr;
  E_InputDevice lastDevice_ = E_InputDevice::Touch;
  bool keys_[kScancodeCount] = {};
  bool keysPressed_[kScancodeCount] = {};
  bool padPressed_[kPadButtonCount] = {};
  int pressedCount_ = 0;  // presses this frame, so a quiet frame clears nothing
  Pad pads_[kMaxPads];
  ButtonState buttons_[kVirtualButtonCount];
  bool virtualButtons_[kVirtualButtonCount] = {};
  float virtualAxes_[kVirtualAxisCount] = {};
  TrackedTouch touches_[kMaxTouches];
  int touchCount_ = 0;
  bool mouseDown_ = false;
  Vec2 mouse_;
  E_Scancode lastKey_ = kScanNone;
  E_PadButton lastPad_ = kPadNone;
  bool interrupted_ = false;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  mutable bool reportedUnknownName_ = false;
};

}  // namespace sk
