/*
 * Feeds hand-built SDL events to TranslateSdlEvent and reads the outcome back from Input, so keys,
 * pads, fingers and the mouse are tested without a window or real devices. The translation depends
 * on earlier events: a window size sets the scale for later positions, and EndOfFrame separates
 * one frame's edges from the next. The audio tests choose a driver through SDL_AUDIODRIVER before
 * opening a device on a mixer, once with a driver that works and once with a name SDL cannot find.
 * The last test checks window sizing as plain arithmetic.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_clip.h"
#include "platform/host_sdl/sdl_audio_device.h"
#include "platform/host_sdl/sdl_host.h"
#include "platform/host_sdl/sdl_input.h"
#include "platform/input/input.h"
#include "platform/log.h"

namespace sk {
namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code, int repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = static_cast<Uint8>(repeat);
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so x and y here
// are not pixels. The default device is an ordinary touch id, distinct from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 3) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  // Motion and button events are different members of the SDL_Event union, so the coordinates must
  // go into the one that matches the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
  }
  return e;
}

TEST(SdlInput, ScancodesAndPadCodesPassStraightThrough) {
  // Our numbering is SDL's: a binding made from an SDL code means the same key.
  constexpr auto same = [](int ours, int sdl) { return ours == sdl; };
  // Checked at compile time: a scancode that drifts from SDL's stops the build. Passing both sides
  // as int avoids comparing two unrelated enum types.
  static_assert(same(kScanJ, SDL_SCANCODE_J) && same(kScanSpace, SDL_SCANCODE_SPACE) && same(kScanUp, SDL_SCANCODE_UP) &&
                same(kScanKeypadEnter, SDL_SCANCODE_KP_ENTER) && same(kScanEscape, SDL_SCANCODE_ESCAPE) &&
                same(kScanDelete, SDL_SCANCODE_DELETE) && same(kScanRightGui, SDL_SCANCODE_RGUI) &&
                same(kScanF12, SDL_SCANCODE_F12) && same(kScan0, SDL_SCANCODE_0));
  static_assert(same(kPadA, SDL_CONTROLLER_BUTTON_A) && same(kPadStart, SDL_CONTROLLER_BUTTON_START) &&
                same(kPadDpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) && kPadButtonCount >= SDL_CONTROLLER_BUTTON_MAX);
  static_assert(same(kPadLeftY, SDL_CONTROLLER_AXIS_LEFTY) && same(kPadTriggerRight, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));

  Input in;
  TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_J), in);
  EXPECT_TRUE(in.GetButtonDown(E_VirtualButton::AttackX));
  // Ends the frame so the first press is no longer fresh; otherwise the check after the
  // auto-repeat could not tell a new press from the old one.
  in.EndOfFrame();
  TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_J, 1), in);  // auto-repeat
  EXPECT_FALSE(in.GetButtonDown(E_VirtualButton::AttackX));
  TranslateSdlEvent(Key(SDL_KEYUP, SDL_SCANCODE_J), in);
  EXPECT_TRUE(in.GetButtonUp(E_VirtualButton::AttackX));

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERAXISMOTION;
  pad.caxis.which = 4;
  pad.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's stick Y is negative when pushed up, while the game's Vertical is positive. This lowest
  // 16-bit value must still give exactly 1.
  pad.caxis.value = -32768;
  TranslateSdlEvent(pad, in);
  EXPECT_EQ(in.GetAxis(E_VirtualAxis::Vertical), 1.0f);
  pad = {};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.which = 4;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  TranslateSdlEvent(pad, in);
  EXPECT_TRUE(in.GetButtonDown(E_VirtualButton::AttackO));
  pad = {};
  // No button-up or axis event comes first, so the removal itself must release what pad 4 was
  // holding.
  pad.type = SDL_CONTROLLERDEVICEREMOVED;
  pad.cdevice.which = 4;
  TranslateSdlEvent(pad, in);
  EXPECT_FALSE(in.GetButton(E_VirtualButton::AttackO));
  EXPECT_EQ(in.GetAxis(E_VirtualAxis::Vertical), 0.0f);
}

TEST(SdlInput, FingersAndMouseLandInGamePixels) {
  Input in;
  // The size must arrive before any finger: 0.25 of 1000 gives x 250, and 0.2 of 500 is 100 from
  // the top, hence 400 from the bottom. The mouse's top row 0 becomes 499.
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 1000;
  resize.window.data2 = 500;
  TranslateSdlEvent(resize, in);
  TranslateSdlEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.2f), in);
  TranslateSdlEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), in);  // echo of the mouse
  TranslateSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_TOUCH_MOUSEID), in);      // echo of the finger
  TranslateSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0), in);
  ASSERT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{250, 400}));  // bottom-left origin
  EXPECT_EQ(in.GetTouch(1).position, (Vec2{10, 499}));
  in.EndOfFrame();
  TranslateSdlEvent(Finger(SDL_FINGERMOTION, 77, 0.3f, 0.2f), in);
  // Moved and lifted within one frame: the touch must read as Ended, and it keeps index 0, so the
  // mouse is still index 1 below.
  TranslateSdlEvent(Finger(SDL_FINGERUP, 77, 0.3f, 0.2f), in);
  EXPECT_EQ(in.GetTouch(0).phase, E_TouchPhase::Ended);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  TranslateSdlEvent(focus, in);
  EXPECT_EQ(in.GetTouch(1).phase, E_TouchPhase::Canceled);
}

TEST(SdlAudio, DeviceCallbackPullsTheMixer) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    AudioMixer mixer;
    SoundClip clip("beep", 1, 48000, std::vector<float>(2400, 0.2f));  // 50 ms
    VoiceDef def;
    def.clip = &clip;
    // The voice starts before there is a device, so it has to still be waiting when the callback
    // begins to pull.
    VoiceId id = mixer.Play(def);
    ASSERT_TRUE(OpenSdlAudio(mixer));
    EXPECT_TRUE(mixer.HasDevice());
    // Polls for up to about a second (200 waits of 5 ms) and leaves as soon as the voice ends,
    // since the device runs on its own thread.
    for (int i = 0; i < 200 && mixer.IsPlaying(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(id));  // the device thread played it to the end
  }  // the mixer closes the device before the clip dies
  SDL_Quit();
}

TEST(SdlAudio, NoDeviceIsOneLineAndMixingGoesOn) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  LogCapture log;
  AudioMixer mixer;
  EXPECT_FALSE(OpenSdlAudio(mixer));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("silently"));
  EXPECT_FALSE(mixer.HasDevice());
  SDL_Quit();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// The first window fits the desktop's usable area with its borders, at the game's 16:9; a size
// the desktop holds stays, and nothing goes below the window's minimum.
TEST(SdlWindow, TheDefaultWindowFitsTheUsableArea) {
  struct Case {
    int usableW, usableH, borderW, borderH, wantW, wantH;
    int w, h;
  } cases[] = {
      {1920, 1040, 2, 30, 0, 0, 1280, 720},     // room enough: the default
      {1280, 690, 2, 30, 0, 0, 1173, 660},      // a 1280x720 screen less its panel and title bar
      {1366, 728, 0, 0, 0, 0, 1280, 720},       // exactly enough height
      {800, 600, 0, 0, 1600, 900, 800, 450},    // a wish larger than the desktop shrinks at its shape
      {300, 200, 0, 0, 0, 0, 480, 270},         // never below the minimum
      {0, 0, 0, 0, 0, 0, 1280, 720},            // nothing known about the desktop
  };
  for (const Case& c : cases) {
    int w = c.wantW, h = c.wantH;
    // The wish goes in through w and h and the result comes back in them; 0 x 0 means no wish. In
    // the second case 690 - 30 leaves 660 rows, and 660 * 16 / 9 gives 1173 columns.
    FitWindowSize(c.usableW, c.usableH, c.borderW, c.borderH, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
  }
}

}  // namespace
}  // namespace sk
