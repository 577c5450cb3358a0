/*
 * Drives the whole game from a test: it launches an engine in an offscreen SDL host, feeds it
 * input, and keeps pictures of what was shown. Input goes in as pushed SDL events or through a
 * virtual gamepad, and takes effect only as frames are stepped; stepping, clicking and picture
 * taking all end in OneFrame, which also notes whether the game still runs. Launch must succeed
 * before input or navigation is used, and Quit may be followed by another Launch on the same save
 * directory. Input is recorded meanwhile, and the recording is saved only if the test has failed.
 */
#include "flow_game.h"

#include "hud/planner_overlay.h"
#include "platform/resources.h"
#include "replay_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/stored_bindings.h"
#include "player/autoplay_pilot.h"
#include "player/controls_layout.h"
#include "world/game.h"
#include "world/game_state_hash.h"
#include "world/level_replay.h"
#include "platform/host_sdl/sdl_host.h"
#include "platform/key_value_store.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "registration.h"

namespace sk::test {
namespace {

namespace fs = std::filesystem;

// Fixed step, so frame counts are game time: 600 frames are ten seconds, however long the test
// really takes.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kDrawnAfterSceneChange = 3;
constexpr int kThumbWidth = 320;
constexpr int kSheetColumns = 4;

// Registration is done once per process, while a test binary may build several FlowGames.
bool g_registered = false;

// Depth first, the node itself before its children. An inactive node hides its whole subtree, so a
// name that exists only under a closed panel gives null.
SceneNode* FindActive(SceneNode& n, std::string_view name) {
  if (!n.ActiveInHierarchy()) return nullptr;
  if (n.Name() == name) return &n;
  for (int i = 0; i < n.ChildCount(); ++i)
    if (SceneNode* f = FindActive(*n.Child(i), name)) return f;
  return nullptr;
}

// Box-filtered copy `width` pixels wide.
Image Shrink(const Image& src, int width) {
  Image out;
  out.width = width;
  // Keeps the aspect ratio, rounded down but at least one row: 2340 x 1080 at width 320 gives 1080
  // * 320 / 2340 = 147 rows.
  out.height = std::max(1, src.height * width / std::max(1, src.width));
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  for (int y = 0; y < out.height; ++y) {
    // The source rows averaged into row y. From 1080 rows to 147, row 0 takes 0 to 6 and row 1
    // takes 7 to 13, with no gap or overlap. The max keeps at least one row when the source is
    // smaller than the copy, so the count divided by below is not zero.
    int y0 = y * src.height / out.height, y1 = std::max(y0 + 1, (y + 1) * src.height / out.height);
    for (int x = 0; x < out.width; ++x) {
      int x0 = x * src.width / out.width, x1 = std::max(x0 + 1, (x + 1) * src.width / out.width);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += src.Row(sy)[sx * 4 + c];
      unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 4; ++c) out.Row(y)[x * 4 + c] = static_cast<uint8_t>(sum[c] / count);
    }
  }
  return out;
}

// Scene names and tags become parts of file names, so a space, slash or dot turns into an
// underscore: "a b/c" gives "a_b_c". The cast matters because isalnum is undefined for negative
// char values.
std::string SafeName(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  return out;
}

}  // namespace

// The probe runs once per process; later calls reuse its answer.
bool FlowGame::Available() {
  static const bool available = OffscreenRenderingAvailable();
  return available;
}

// Empties the flow's gallery, so pictures of an earlier run are not mistaken for this one's. The
// save directory carries the process id, which keeps test processes running at the same time out
// of each other's saves.
FlowGame::FlowGame(std::string flow) : flow_(std::move(flow)) {
  galleryDir_ = std::string(SK_TEST_BINARY_DIR) + "/gallery/" + flow_;
  std::error_code ec;
  fs::remove_all(galleryDir_, ec);
  fs::create_directories(galleryDir_, ec);
  dataDir_ = (fs::temp_directory_path() / ("sk_flow_" + std::to_string(::getpid()) + "_" + flow_)).string();
  fs::remove_all(dataDir_, ec);
  fs::create_directories(dataDir_, ec);
}

// Quit does the work after a normal run. The steps after it matter when Launch failed before a
// host existed: Quit then returns at once, and the recording and the engine are still here to be
// dealt with. The save directory goes last, after the engine that holds its store.
FlowGame::~FlowGame() {
  Quit();
  UnplugPad();
  host_.reset();
  KeepReplayOfAFailure();
  engine_.reset();
  WriteContactSheet();
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

// Returns false with a test failure already reported. The save directory outlives Quit, so a
// second Launch finds what the first one stored.
bool FlowGame::Launch(int width, int height) {
  if (!g_registered) {
    RegisterAllComponents();
    InstallGameStateHash();  // the game's share of the state hash, as steel-karma installs it
    g_registered = true;
  }
  width_ = width;
  height_ = height;
  engine_ = std::make_unique<Engine>();
  engine_->SetStore(OpenUserStore(dataDir_));
  std::string error;
  ReplayHeader replay;
  replay.contentVersion = ContentVersion(engine_->Res().ContentDir());
  replay.width = width;
  replay.height = height;
  replay.scene = engine_->Scenes().SceneCount() > 0 ? engine_->Scenes().SceneName(0) : "";
  // The stored values are copied into the recording's header before any frame has run, so they are
  // those the run started from.
  for (const auto& [key, value] : engine_->Store()->Values()) replay.store.emplace_back(key, value);
  recorder_ = std::make_unique<InputRecorder>(replay);
  // Input gets a plain pointer; recorder_ keeps ownership, so the recorder must be detached before
  // it is destroyed.
  engine_->System<Input>().SetRecorder(recorder_.get());
  ++launches_;
  ApplyStoredBindings(engine_->System<Input>(), *engine_->Store());  // as main does
  engine_->System<PlannerOverlay>();
  engine_->System<LevelReplay>();
  if (!engine_->Scenes().LoadSceneNow(engine_->Scenes().SceneName(0))) {
    ADD_FAILURE() << engine_->Scenes().LastError();
    return false;
  }
  // The host is built on a reference to the engine, which is why host_ is reset before engine_
  // wherever both are torn down.
  host_ = std::make_unique<SdlHost>(*engine_);
  SdlHostOptions o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  if (!host_->Open(o, error)) {
    ADD_FAILURE() << error;
    return false;
  }
  running_ = true;
  lastLoadCount_ = engine_->Scenes().LoadCount();
  drawAfterChange_ = kDrawnAfterSceneChange;
  return true;
}

// Ends the game the way a player closing the window does, and fails the test if the frame that
// gets the quit event does not stop it. Does nothing without a host, so a second call is harmless.
void FlowGame::Quit() {
  if (!host_) return;
  if (running_) {
    SDL_Event e;
    SDL_zero(e);  // `{}` zeroes only the union's first member
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    OneFrame(true);
    EXPECT_FALSE(running_) << "the game went on after the window closed";
    running_ = false;
  }
  host_->Close();
  host_.reset();
  // Has to come between the host and the engine: the last frame is recorded by now, and detaching
  // the recorder still needs the engine's Input.
  KeepReplayOfAFailure();
  engine_.reset();  // commits the store
}

void FlowGame::KeepReplayOfAFailure() {
  if (!recorder_ || !engine_) return;
  engine_->System<Input>().SetRecorder(nullptr);
  // Looks at the whole test so far, so a failed check in the test body counts as much as one
  // raised here. The launch number in the name keeps a second launch from overwriting the first
  // one's recording.
  if (::testing::Test::HasFailure()) {
    std::string path = galleryDir_ + "/failed-run-" + std::to_string(launches_) + ".skr";
    std::string error;
    if (recorder_->Save(path, error)) std::fprintf(stderr, "%s: the failed run is kept in %s\n", flow_.c_str(), path.c_str());
    else std::fprintf(stderr, "%s: %s\n", flow_.c_str(), error.c_str());
  }
  recorder_.reset();
}

void FlowGame::OneFrame(bool draw, const std::string& picture) {
  if (!host_) return;
  // Frames are normally run without drawing; the countdown forces drawing for a few frames after a
  // scene load even when the caller asked for none.
  running_ = host_->Frame(kFrameTime, draw || drawAfterChange_ > 0, picture);
  if (drawAfterChange_ > 0) --drawAfterChange_;
  // Compares load counts, not scene names, so reloading the same scene is noticed too. The
  // countdown is set after this frame's decrement, so the next three frames are drawn.
  if (engine_->Scenes().LoadCount() != lastLoadCount_) {
    lastLoadCount_ = engine_->Scenes().LoadCount();
    drawAfterChange_ = kDrawnAfterSceneChange;
  }
}

// Stops early once the game has ended, so fewer frames than asked may run.
void FlowGame::Step(int frames) {
  for (int i = 0; i < frames && running_; ++i) OneFrame(false);
}

// The condition is tested before each frame and once more after the last, so success on the final
// frame counts and a limit of 0 still tests once. A game that has ended gives false, whatever the
// condition says.
bool FlowGame::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && running_; ++i) {
    if (done()) return true;
    OneFrame(false);
  }
  return running_ && done();
}

std::string FlowGame::Scene() const { return engine_ ? engine_->Scenes().ActiveSceneName() : std::string(); }

bool FlowGame::Reach(std::string_view scene, int maxFrames, int settleFrames) {
  if (!StepUntil([&] { return Scene() == scene; }, maxFrames)) {
    ADD_FAILURE() << flow_ << ": did not reach \"" << scene << "\" in " << maxFrames << " frames; showing \"" << Scene()
                  << "\"";
    Picture("stuck");
    return false;
  }
  // The scene must still be showing after the settling frames, which catches one that only flashes
  // by on the way to another.
  Step(settleFrames);
  if (Scene() != scene) {
    ADD_FAILURE() << flow_ << ": \"" << scene << "\" left at once for \"" << Scene() << "\"";
    return false;
  }
  Picture();
  return true;
}

// Costs the game one frame, since the picture is taken by running a drawn one. The running number
// sorts files in the order taken: index 3 in scene "MainMenu" with tag "roll" gives
// "03-MainMenu-roll.png".
void FlowGame::Picture(std::string_view tag) {
  if (!running_) return;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02d-", pictureIndex_++);
  std::string name = prefix;
  name += SafeName(Scene());
  if (!tag.empty()) {
    name += '-';
    name += SafeName(tag);
  }
  std::string path = galleryDir_ + "/" + name + ".png";
  OneFrame(true, path);
  Image shot;
  if (LoadImageFile(path, shot)) thumbs_.push_back(Shrink(shot, kThumbWidth));
  else ADD_FAILURE() << "no picture written: " << path;
  // Done even when loading failed, so a test does not go on to examine the picture before.
  lastPicture_ = std::move(shot);
}

void FlowGame::WriteContactSheet() {
  if (thumbs_.empty()) return;
  int cellH = 0;
  for (const Image& t : thumbs_) cellH = std::max(cellH, t.height);
  const int gap = 4;
  const int cols = std::min(kSheetColumns, static_cast<int>(thumbs_.size()));
  // Rounds up: five thumbnails in four columns need (5 + 3) / 4 = 2 rows. With fewer than four,
  // the sheet is only as wide as they need.
  const int rows = (static_cast<int>(thumbs_.size()) + cols - 1) / cols;
  Image sheet;
  sheet.width = cols * (kThumbWidth + gap) + gap;
  sheet.height = rows * (cellH + gap) + gap;
  // Sets all four channels to 40, a dark grey that shows in the gaps; the alpha is made opaque
  // after the thumbnails are copied in.
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 40);
  for (size_t i = 0; i < thumbs_.size(); ++i) {
    const Image& t = thumbs_[i];
    // Thumbnail 5 in four columns lands in column 1, row 1, so its left edge is 4 + 324 = 328.
    // Cells are as tall as the tallest thumbnail, so shots of different shapes do not overlap.
    int ox = gap + static_cast<int>(i % cols) * (kThumbWidth + gap);
    int oy = gap + static_cast<int>(i / cols) * (cellH + gap);
    for (int y = 0; y < t.height; ++y)
      std::copy(t.Row(y), t.Row(y) + t.width * 4, sheet.Row(oy + y) + ox * 4);
  }
  for (size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 255;
  WritePng(std::string(SK_TEST_BINARY_DIR) + "/gallery/" + flow_ + ".png", sheet);
}

// Null before Launch and after Quit, as well as when no active node has the name.
SceneNode* FlowGame::Find(std::string_view node) const {
  if (!engine_) return nullptr;
  for (int i = 0; i < engine_->RootCount(); ++i)
    if (SceneNode* f = FindActive(*engine_->Root(i), node)) return f;
  return nullptr;
}

// Gives the centre in window pixels, and false for a widget that is not live, has no area or is
// centred outside the window.
bool FlowGame::WidgetCentre(std::string_view node, float& x, float& y) const {
  SceneNode* n = Find(node);
  if (!n) return false;
  UiWidget* w = n->GetComponent<UiWidget>();
  if (!w || !w->IsLive()) return false;
  const RenderWorld& world = engine_->System<RenderWorld>();
  PixelRect r = w->ScreenRect(world.TargetWidth(), world.TargetHeight());
  if (r.width <= 0 || r.height <= 0) return false;
  x = r.x + r.width / 2;
  // Widget rectangles count y upwards from the bottom. In a target 720 high, a rectangle at 100
  // with height 40 has its centre at 120, which becomes 719 - 120 = 599.
  y = static_cast<float>(world.TargetHeight() - 1) - (r.y + r.height / 2);  // to the window's top-left origin
  return x >= 0 && y >= 0 && x < width_ && y < height_;
}

bool FlowGame::Click(std::string_view node) {
  float x = 0, y = 0;
  if (!WidgetCentre(node, x, y)) {
    ADD_FAILURE() << flow_ << ": no \"" << node << "\" to click on \"" << Scene() << "\"";
    return false;
  }
  ClickAt(x, y);
  return true;
}

bool FlowGame::Tap(std::string_view node) {
  float x = 0, y = 0;
  if (!WidgetCentre(node, x, y)) {
    ADD_FAILURE() << flow_ << ": no \"" << node << "\" to tap on \"" << Scene() << "\"";
    return false;
  }
  TapAt(x, y);
  return true;
}

bool FlowGame::KeyTo(std::string_view node) { return NavigateTo(node, false); }
bool FlowGame::PadTo(std::string_view node) { return NavigateTo(node, true); }

// Moves the focus step by step as a player would, then confirms. True means the confirm was
// pressed, not that it had an effect. The pad variant needs PlugPad first, since pad presses do
// nothing without one.
bool FlowGame::NavigateTo(std::string_view node, bool pad) {
  const RenderWorld& world = engine_->System<RenderWorld>();
  // Towards the target along the larger gap first; when that does not move the focus, the other.
  bool triedOther = false;
  // Positions are read afresh at each step, because a move may scroll or change the screen. The
  // limit ends a walk that circles without arriving.
  for (int step = 0; step < 30 && running_; ++step) {
    SceneNode* n = Find(node);
    UiWidget* target = n ? n->GetComponent<UiWidget>() : nullptr;
    if (!target) break;
    UiWidget* focus = world.Focused();
    if (focus == target) {
      if (pad) PadPress(SDL_CONTROLLER_BUTTON_A);
      else Press(SDL_SCANCODE_RETURN);
      return true;
    }
    PixelRect t = target->ScreenRect(world.TargetWidth(), world.TargetHeight());
    float dx = 0, dy = 0;
    if (focus) {
      PixelRect f = focus->ScreenRect(world.TargetWidth(), world.TargetHeight());
      dx = (t.x + t.width / 2) - (f.x + f.width / 2);
      dy = (t.y + t.height / 2) - (f.y + f.height / 2);  // up is +
    } else {
      dy = -1;  // nothing focused yet: any move brings the focus in
    }
    bool horizontal = std::abs(dx) > std::abs(dy);
    // With gaps of 300 across and -80 up, the first try is right; if the focus stays put, the next
    // is down. The two checks below undo the swap when the other axis has no gap to close.
    if (triedOther) horizontal = !horizontal;
    if (horizontal && dx == 0) horizontal = false;
    if (!horizontal && dy == 0) horizontal = true;
    SDL_Scancode key = horizontal ? (dx > 0 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT)
                                  : (dy > 0 ? SDL_SCANCODE_UP : SDL_SCANCODE_DOWN);
    SDL_GameControllerButton button = horizontal ? (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                                                 : (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    if (pad) PadPress(button);
    else Press(key);
    // Set only when a move along the larger gap left the focus where it was. After a try along the
    // other axis it is cleared again, so two blocked directions alternate.
    triedOther = world.Focused() == focus && !triedOther;
  }
  ADD_FAILURE() << flow_ << ": the " << (pad ? "pad" : "keyboard") << " focus cannot reach \"" << node << "\" on \""
                << Scene() << "\"";
  return false;
}

void FlowGame::ClickAt(float x, float y) {
  SDL_Event e;
  SDL_zero(e);  // `{}` zeroes only the union's first member
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(x);
  e.motion.y = static_cast<Sint32>(y);
  // The pointer is moved before the button goes down, as with a real mouse.
  SDL_PushEvent(&e);
  SDL_zero(e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(x);
  e.button.y = static_cast<Sint32>(y);
  SDL_PushEvent(&e);
  // Gives the press a frame of its own before the release. The release reuses the same event, so
  // it keeps the position and button.
  Step(1);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  Step(1);
}

void FlowGame::TapAt(float x, float y) {
  static SDL_FingerID nextFinger = 1;
  SDL_Event e;
  SDL_zero(e);  // `{}` zeroes only the union's first member
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 7;
  // A new id for each tap, so no tap looks like the continuation of an earlier finger; the release
  // below carries the same id.
  e.tfinger.fingerId = nextFinger++;
  // SDL touch positions are fractions of the window: x = 640 in a width of 1280 is sent as 0.5.
  e.tfinger.x = x / static_cast<float>(width_);
  e.tfinger.y = y / static_cast<float>(height_);
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
  Step(1);
  e.type = SDL_FINGERUP;
  SDL_PushEvent(&e);
  Step(1);
}

// Only queues the event; the game sees it when a frame is stepped, and the key stays down until a
// call with false.
void FlowGame::Hold(SDL_Scancode key, bool down) {
  SDL_Event e;
  SDL_zero(e);  // `{}` zeroes only the union's first member
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  SDL_PushEvent(&e);
}

// SDL may hand a pushed event over one poll late (behind its poll sentinel); a press is held until
// the game has seen it, so the down and the up never land in one frame.
void FlowGame::Press(SDL_Scancode key) {
  const Input& in = engine_->System<Input>();
  const E_Scancode k = static_cast<E_Scancode>(key);
  Hold(key, true);
  Step(1);
  // At most three extra frames for each half, so a key the game does not take up cannot hang the
  // test.
  for (int i = 0; i < 3 && running_ && !in.KeyHeld(k); ++i) Step(1);
  Hold(key, false);
  Step(1);
  for (int i = 0; i < 3 && running_ && in.KeyHeld(k); ++i) Step(1);
}

void FlowGame::PushWindowEvent(Uint8 event, int data1, int data2) {
  SDL_Event e;
  SDL_zero(e);  // `{}` zeroes only the union's first member
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  SDL_PushEvent(&e);
}

void FlowGame::Resize(int width, int height) {
  // Clicks and taps are checked and scaled against these, so they must change together with the
  // window.
  width_ = width;
  height_ = height;
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, width, height);
  Step(2);
}

// Safe to call repeatedly: a pad already plugged in is kept.
bool FlowGame::PlugPad() {
  if (pad_) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Flow test pad";
  padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (padIndex_ < 0) {
    ADD_FAILURE() << "no virtual pad: " << SDL_GetError();
    return false;
  }
  pad_ = SDL_JoystickOpen(padIndex_);
  if (!pad_) {
    ADD_FAILURE() << "cannot open the virtual pad: " << SDL_GetError();
    return false;
  }
  Step(2);  // the game opens it on the device-added event
  return true;
}

void FlowGame::UnplugPad() {
  if (!pad_) return;
  // The handle is closed before its device is detached; the frames afterwards let the game notice
  // the loss.
  SDL_JoystickClose(pad_);
  pad_ = nullptr;
  SDL_JoystickDetachVirtual(padIndex_);
  padIndex_ = -1;
  Step(2);
}

// Sets the state of the device without pushing an event, so a frame must follow for the game to
// see it. Buttons held this way are not noted in padHeld_, and ReleasePad leaves them down.
void FlowGame::PadHold(SDL_GameControllerButton button, bool down) {
  if (pad_) SDL_JoystickSetVirtualButton(pad_, button, down ? 1 : 0);
}

void FlowGame::PadPress(SDL_GameControllerButton button) {
  PadHold(button, true);
  Step(1);
  PadHold(button, false);
  Step(1);
}

void FlowGame::TapControl(int button) {
  const RenderWorld& world = engine_->System<RenderWorld>();
  const int w = world.TargetWidth(), h = world.TargetHeight();
  // Built from the current target size and the game's control positions, so the tap lands where
  // the control is now. The button must be a valid index into the layout.
  const ControlsLayout layout = ControlsLayout::Build(w, h, ControlsLayout::ControlPositions(Game::Instance()));
  const ControlsLayout::Area& a = layout.Buttons[static_cast<size_t>(button)];
  // Round controls carry their centre; for the others it is worked out from the left and bottom
  // edges. Both count y from the bottom, hence the flip below.
  Vec2 c = a.useRadius ? a.Center : Vec2{a.Left + a.Width / 2, a.Bottom + a.Height / 2};
  TapAt(c.x, static_cast<float>(h - 1) - c.y);
}

// Lets the autopilot play through the virtual pad until the condition holds. The pilot writes its
// wishes into intent_, an Input apart from the engine's, and these are translated into pad buttons
// and sticks, so the game reads them as it would a player's. Pilot and frame count persist between
// calls.
bool FlowGame::PlayByPad(const std::function<bool()>& done, int maxFrames, bool strike) {
  if (!PlugPad()) return false;
  if (!pilot_) pilot_ = std::make_unique<AutoplayPilot>();
  if (!intent_) intent_ = std::make_unique<Input>();
  for (int i = 0; i < maxFrames && running_; ++i) {
    if (done()) {
      ReleasePad();
      return true;
    }
    pilot_->BeforeFrame(pilotFrame_++, *intent_);
    const InputBindings& live = engine_->System<Input>().Bindings();
    bool want[SDL_CONTROLLER_BUTTON_MAX] = {};
    for (int b = 0; b < kVirtualButtonCount; ++b) {
      // Uses the first pad button bound to each action, read from the live bindings every frame,
      // so rebinding is followed. Actions sharing a button are merged: it is down if any of them
      // wants it.
      const E_PadButton pad = live.buttons[b].pads[0];
      const E_VirtualButton vb = static_cast<E_VirtualButton>(b);
      const bool blow = vb == E_VirtualButton::AttackX || vb == E_VirtualButton::AttackO || vb == E_VirtualButton::Dodge;
      // With strike false the pilot still moves, but its attacks and dodges are not passed on.
      if (blow && !strike) continue;
      if (pad != kPadNone && static_cast<int>(pad) < SDL_CONTROLLER_BUTTON_MAX && intent_->GetButton(vb)) want[pad] = true;
    }
    for (int p = 0; p < SDL_CONTROLLER_BUTTON_MAX; ++p)
      if (want[p] != padHeld_[p]) {
        SDL_JoystickSetVirtualButton(pad_, p, want[p] ? 1 : 0);
        padHeld_[p] = want[p];
      }
    for (int a = 0; a < kVirtualAxisCount; ++a) {
      const AxisBinding& axis = live.axes[a];
      if (axis.stick == kPadAxisNone) continue;
      float v = intent_->GetAxis(static_cast<E_VirtualAxis>(a));
      // Turned round beforehand for a binding that inverts the stick, so the two inversions cancel
      // out.
      if (axis.invertStick) v = -v;
      // Scales to SDL's signed 16-bit range: 0.5 becomes 16383 and -1 becomes -32767. The clamp
      // keeps larger values from overflowing.
      SDL_JoystickSetVirtualAxis(pad_, axis.stick, static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767));
    }
    OneFrame(false);
  }
  ReleasePad();
  return running_ && done();
}

// Lets go of what PlayByPad held and centres the sticks, then runs a frame so the game sees it.
// Without this the hero would keep walking after the pilot stops.
void FlowGame::ReleasePad() {
  if (!pad_) return;
  for (int p = 0; p < SDL_CONTROLLER_BUTTON_MAX; ++p)
    if (padHeld_[p]) {
      SDL_JoystickSetVirtualButton(pad_, p, 0);
      padHeld_[p] = false;
    }
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) SDL_JoystickSetVirtualAxis(pad_, a, 0);
  Step(1);
}

}  // namespace sk::test
