#pragma once
// The shipped game as a player meets it, for flow tests: the real SDL/OpenGL host offscreen (EGL
// surfaceless), the game started as steel-karma starts it (every component registered, the user
// store in a data directory, the first scene of the build list), and input pushed through SDL's
// own event queue: mouse clicks and finger taps at a widget's centre, keys, and a virtual pad.
// The test reads the scene to know where a button is and which scene is showing; it never calls
// into the game.
//
// Frames step at a fixed 1/60 s as fast as the machine goes and are drawn only when a picture is
// taken, plus a few frames after each scene change (so a renderer that keeps a dead scene object
// is caught where a player would crash). Every picture lands in the build tree as
// gallery/<flow>/NN-<scene>.png, and the flow's contact sheet (all its pictures, small) beside
// them as gallery/<flow>.png. Log lines are captured; Errors() gives those of error severity.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_recording.h"
#include "platform/log.h"
#include "platform/render/image.h"

namespace sk {

class AutoplayPilot;
class Engine;
class Input;
class SdlHost;
class SceneNode;

namespace test {

class FlowGame {
 public:
  // `flow` names the gallery folder. The data directory is fresh unless `dataDir` is given.
  explicit FlowGame(std::string flow);
  ~FlowGame();
  FlowGame(const FlowGame&) = delete;
  FlowGame& operator=(const FlowGame&) = delete;

  static bool Available();  // an offscreen GL context can be made here

  // Starts the game (or starts it again after Quit, on the same data directory).
  bool Launch(int width = 1280, int height = 720);
  // Closes the game as a player does: a quit event (the window's close button), the last frame,
  // the store committed when the engine goes.
  void Quit();
  const std::string& DataDir() const { return dataDir_; }
  Engine& GameEngine() { return *engine_; }
  bool Running() const { return running_; }

  void Step(int frames = 1);
  // Steps until `done` holds (checked before each frame); false when `maxFrames` ran out.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);
  // Steps until `scene` is showing and has run `settleFrames` frames; then takes its picture.
  bool Reach(std::string_view scene, int maxFrames = 600, int settleFrames = 20);
  std::string Scene() const;
  // Writes gallery/<flow>/NN-<scene>[-<tag>].png of the next frame.
  void Picture(std::string_view tag = {});
  // The last picture as written (empty before the first).
  const Image& LastPicture() const { return lastPicture_; }

  // Input through SDL's queue. Each press is down, a frame, up, a frame.
  SceneNode* Find(std::string_view node) const;  // a live, active node or null
  bool Click(std::string_view node);             // false when it is not on the screen
  bool Tap(std::string_view node);
  // Keyboard only (arrows, then Enter) or pad only (d-pad, then A): moves the menu focus to the
  // widget of `node` and presses it. False when the focus cannot get there.
  bool KeyTo(std::string_view node);
  bool PadTo(std::string_view node);
  // A tap on one of the hero's on-screen controls (PlayerControls::E_ButtonsName), where the
  // controls' layout puts it at the current size.
  void TapControl(int button);
  void ClickAt(float x, float y);  // window pixels, top-left origin
  void TapAt(float x, float y);
  void Press(SDL_Scancode key);
  void Hold(SDL_Scancode key, bool down);
  void PushWindowEvent(Uint8 event, int data1 = 0, int data2 = 0);
  void Resize(int width, int height);
  // A virtual pad, plugged in (hot-plug) or out; its buttons are pressed through SDL's joystick
  // layer, which sends the controller events a real pad would.
  bool PlugPad();
  void UnplugPad();
  void PadPress(SDL_GameControllerButton button);
  void PadHold(SDL_GameControllerButton button, bool down);
  // The autoplay pilot plays on the virtual pad (stick and buttons through the live bindings)
  // until `done` holds; false when `maxFrames` ran out.
  bool PlayByPad(const std::function<bool()>& done, int maxFrames, bool strike = true);
  void ReleasePad();

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::vector<std::string> Errors() const { return log_.LinesAtLeast(E_LogSeverity::Error); }
  const LogCapture& Log() const { return log_; }
  int Pictures() const { return static_cast<int>(thumbs_.size()); }

 private:
  bool WidgetCentre(std::string_view node, float& x, float& y) const;
  bool NavigateTo(std::string_view node, bool pad);
  void OneFrame(bool draw, const std::string& picture = {});
  void WriteContactSheet();
  void KeepReplayOfAFailure();

  std::string flow_;
  std::string galleryDir_;
  // Each launch's input; a flow that failed leaves it as gallery/<flow>/failed-run-N.skr, to be
  // watched with --replay.
  std::unique_ptr<InputRecorder> recorder_;
  int launches_ = 0;
  std::string dataDir_;
  LogCapture log_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SdlHost> host_;
  bool running_ = false;
  int width_ = 1280, height_ = 720;
  int lastLoadCount_ = 0;
  int drawAfterChange_ = 0;
  int pictureIndex_ = 0;
  Image lastPicture_;
  std::vector<Image> thumbs_;
  SDL_Joystick* pad_ = nullptr;
  int padIndex_ = -1;
  std::unique_ptr<AutoplayPilot> pilot_;
  std::unique_ptr<Input> intent_;  // what the pilot wants pressed, before it becomes pad events
  bool padHeld_[SDL_CONTROLLER_BUTTON_MAX] = {};
  int64_t pilotFrame_ = 0;
};

// Skips a flow where no offscreen OpenGL context can be made.
#define REQUIRE_GL()                                                        \
  do {                                                                      \
    if (!FlowGame::Available()) GTEST_SKIP() << "no offscreen OpenGL here"; \
  } while (false)

// Every line of error severity the flow logged fails it.
inline void ExpectNoErrors(const FlowGame& game) {
  for (const std::string& line : game.Errors()) ADD_FAILURE() << "error logged: " << line;
}

}  // namespace test
}  // namespace sk
