#include "platform/host_web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/audio/audio_mixer.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/host_sdl/gl_renderer.h"
#include "platform/host_web/web_keys.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

class WebAudioDevice;
AudioMixer* gAudioMixer = nullptr;  // the mixer the page's audio callback pulls

constexpr int kAudioFrames = 1024;  // per callback: about 21 ms at 48 kHz
float gAudioBuffer[kAudioFrames * 2];

}  // namespace
}  // namespace sk

extern "C" EMSCRIPTEN_KEEPALIVE void sk_web_audio_fill(int frames) {
  frames = std::min(frames, sk::kAudioFrames);
  if (sk::gAudioMixer) sk::gAudioMixer->Render(sk::gAudioBuffer, frames);
  else std::memset(sk::gAudioBuffer, 0, sizeof sk::gAudioBuffer);
}

// Web Audio pulls the mixer from a script processor on the page's own thread, between frames. The
// browser keeps the context suspended until the player touches, clicks or presses a key, so every
// such first gesture resumes it; a hidden page suspends it.
EM_JS(int, sk_web_audio_open, (int wantedRate, float* buffer, int frames), {
  var AC = window.AudioContext || window.webkitAudioContext;
  if (!AC) return 0;
  var ctx;
  try { ctx = new AC({latencyHint: 'interactive', sampleRate: wantedRate}); }
  catch (e) { try { ctx = new AC(); } catch (e2) { return 0; } }
  var node = ctx.createScriptProcessor(frames, 0, 2);
  node.onaudioprocess = function(ev) {
    var out = ev.outputBuffer;
    var n = Math.min(out.length, frames);
    _sk_web_audio_fill(n);
    var heap = HEAPF32, base = buffer >> 2;
    var l = out.getChannelData(0), r = out.getChannelData(1);
    for (var i = 0; i < n; i++) { l[i] = heap[base + 2 * i]; r[i] = heap[base + 2 * i + 1]; }
  };
  node.connect(ctx.destination);
  var resume = function() { if (ctx.state !== 'running' && !document.hidden) ctx.resume(); };
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(t) { document.addEventListener(t, resume, true); });
  document.addEventListener('visibilitychange', function() { if (document.hidden) ctx.suspend(); else resume(); });
  Module.skAudio = {ctx: ctx, node: node};
  return ctx.sampleRate | 0;
});

EM_JS(void, sk_web_audio_close, (), {
  if (!Module.skAudio) return;
  Module.skAudio.node.disconnect();
  Module.skAudio.ctx.close();
  Module.skAudio = null;
});

// Full screen for the whole page (the canvas and the page's notices over it). Browsers grant it
// only inside a gesture; the page asks on the first tap, this serves the game's own option.
EM_JS(void, sk_web_request_fullscreen, (int on), {
  try {
    if (on && !document.fullscreenElement && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(function() {});
    else if (!on && document.fullscreenElement) document.exitFullscreen().catch(function() {});
  } catch (e) {}
});

EM_JS(int, sk_web_is_fullscreen, (), { return document.fullscreenElement ? 1 : 0; });

namespace sk {
namespace {

class WebAudioDevice : public AudioDevice {
 public:
  ~WebAudioDevice() override { Close(); }
  void Close() override {
    if (!open_) return;
    sk_web_audio_close();
    gAudioMixer = nullptr;
    open_ = false;
  }

 private:
  bool open_ = true;
};

void OpenWebAudio(AudioMixer& mixer) {
  int rate = sk_web_audio_open(AudioMixer::kDefaultSampleRate, gAudioBuffer, kAudioFrames);
  if (rate <= 0) {
    LogWarning("Audio: the browser gives no Web Audio output; the game plays silently");
    return;
  }
  mixer.SetSampleRate(rate);
  gAudioMixer = &mixer;
  mixer.AttachDevice(std::make_unique<WebAudioDevice>());  // per-frame rendering stops
}

class WebHost {
 public:
  WebHost(Engine& engine, const WebHostOptions& options) : engine_(engine), options_(options) {}

  bool Open(std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const char* canvas = options_.canvas.c_str();
    context_ = emscripten_webgl_create_context(canvas, &attrs);
    if (context_ <= 0) {
      error = "this browser gives the page no WebGL2 context";
      return false;
    }
    if (!MakeRenderer(error)) return false;

    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &WebHost::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, &WebHost::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::OnBlur);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebHost::OnVisibility);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, &WebHost::OnContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, &WebHost::OnContextRestored);

    OpenWebAudio(engine_.System<AudioMixer>());
    engine_.System<Display>().Report(sk_web_is_fullscreen() != 0);
    last_ = emscripten_get_now();
    return true;
  }

  void Frame() {
    const double now = emscripten_get_now();
    float dt = static_cast<float>((now - last_) / 1000.0);
    last_ = now;
    if (hidden_) return;  // the browser may still call while hidden; the game waits
    bool requested = false;
    Display& display = engine_.System<Display>();
    if (display.TakeRequest(requested)) sk_web_request_fullscreen(requested ? 1 : 0);
    display.Report(sk_web_is_fullscreen() != 0);

    UpdateSize();
    PollPads();
    Input& input = engine_.System<Input>();
    if (area_.width != knownWidth_ || area_.height != knownHeight_) {
      knownWidth_ = area_.width;
      knownHeight_ = area_.height;
      input.Feed(InputEvent::Screen(area_.width, area_.height));
    }
    RenderWorld& world = engine_.System<RenderWorld>();
    world.SetTargetSize(area_.width, area_.height);
    if (options_.beforeFrame) options_.beforeFrame(engine_, frame_);
    ++frame_;
    const double tickStart = emscripten_get_now();
    engine_.Tick(dt);
    tickMs_ += emscripten_get_now() - tickStart;
    ++tickFrames_;
    if (renderer_ && !contextLost_) renderer_->DrawFrame(world, 0, area_, width_, height_);
    if (engine_.QuitRequested()) emscripten_cancel_main_loop();
  }

  static void FrameCallback(void* self) { static_cast<WebHost*>(self)->Frame(); }

  // What a page test may observe (it never acts through here): "scene" gives the active scene's
  // name, "focus" the name of the node whose widget has the keyboard and pad focus, "widget NAME"
  // the CSS rectangle "left top width height" of that node's live widget,
  // "node NAME" its world position "x y z", "frame" the frames run so far, "tick" the game's own
  // time per frame (Engine::Tick, without the GPU's work) since the last ask; other requests go to
  // the options' probe; "" when none answers.
  std::string Probe(std::string_view request) {
    char out[128] = "";
    if (request == "scene") return engine_.Scenes().ActiveSceneName();
    if (request == "frame") return std::to_string(frame_);
    if (request == "focus") {
      const UiWidget* focused = engine_.System<RenderWorld>().Focused();
      return focused ? focused->Node().Name() : std::string();
    }
    if (request == "tick") {  // the mean tick in ms since the last ask, and the frames it covers
      std::snprintf(out, sizeof out, "%.3f %d", tickFrames_ > 0 ? tickMs_ / tickFrames_ : 0.0, tickFrames_);
      tickMs_ = 0;
      tickFrames_ = 0;
      return out;
    }
    const size_t space = request.find(' ');
    if (space == std::string_view::npos) return options_.probe ? options_.probe(engine_, request) : std::string();
    const std::string_view what = request.substr(0, space), name = request.substr(space + 1);
    SceneNode* node = engine_.FindNode(name);
    if (!node) return {};
    if (what == "node") {
      const Vec3 p = node->Position();
      std::snprintf(out, sizeof out, "%g %g %g", static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
    } else if (what == "widget") {
      const UiWidget* w = node->GetComponent<UiWidget>();
      if (!w || !w->IsLive() || pixelsPerCss_ <= 0) return {};
      const PixelRect r = w->ScreenRect(area_.width, area_.height);
      const float left = (r.x + static_cast<float>(area_.x)) / pixelsPerCss_;
      const float top = (static_cast<float>(height_ - area_.y) - (r.y + r.height)) / pixelsPerCss_;
      std::snprintf(out, sizeof out, "%g %g %g %g", static_cast<double>(left), static_cast<double>(top),
                    static_cast<double>(r.width / pixelsPerCss_), static_cast<double>(r.height / pixelsPerCss_));
    }
    return out;
  }

 private:
  bool MakeRenderer(std::string& error) {
    emscripten_webgl_make_context_current(context_);
    renderer_ = std::make_unique<GlRenderer>(engine_.Res());
    if (!renderer_->Init(true, error)) {
      error = "the renderer cannot start: " + error;
      renderer_.reset();
      return false;
    }
    return true;
  }

  // Pads with the browser's standard layout, sampled once a frame (the browser sends no events for
  // buttons and sticks); changes go in as the desktop host's pad events do.
  void PollPads() {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    // The standard layout's buttons in the game's order.
    static constexpr std::pair<int, E_PadButton> kButtons[] = {
        {0, kPadA},          {1, kPadB},           {2, kPadX},           {3, kPadY},
        {4, kPadLeftShoulder}, {5, kPadRightShoulder}, {8, kPadBack},     {9, kPadStart},
        {10, kPadLeftStick}, {11, kPadRightStick}, {12, kPadDpadUp},     {13, kPadDpadDown},
        {14, kPadDpadLeft},  {15, kPadDpadRight},  {16, kPadGuide},
    };
    Input& input = engine_.System<Input>();
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < kMaxPads; ++i) {
      PadState& was = pads_[i];
      EmscriptenGamepadEvent g;
      const bool there = i < count && emscripten_get_gamepad_status(i, &g) == EMSCRIPTEN_RESULT_SUCCESS && g.connected &&
                         std::strcmp(g.mapping, "standard") == 0;
      if (!there) {
        if (was.connected) input.Feed(InputEvent::PadGone(i));
        was = {};
        continue;
      }
      was.connected = true;
      for (const auto& [index, button] : kButtons) {
        const bool down = index < g.numButtons && g.digitalButton[index];
        if (down != was.buttons[button]) input.Feed(InputEvent::PadButton(i, button, down));
        was.buttons[button] = down;
      }
      const float axes[kPadAxisCount] = {g.numAxes > 0 ? static_cast<float>(g.axis[0]) : 0.0f,
                                         g.numAxes > 1 ? static_cast<float>(g.axis[1]) : 0.0f,
                                         g.numAxes > 2 ? static_cast<float>(g.axis[2]) : 0.0f,
                                         g.numAxes > 3 ? static_cast<float>(g.axis[3]) : 0.0f,
                                         g.numButtons > 6 ? static_cast<float>(g.analogButton[6]) : 0.0f,
                                         g.numButtons > 7 ? static_cast<float>(g.analogButton[7]) : 0.0f};
      for (int a = 0; a < kPadAxisCount; ++a) {
        if (std::fabs(axes[a] - was.axes[a]) < 1e-3f) continue;
        input.Feed(InputEvent::PadAxisMoved(i, static_cast<E_PadAxis>(a), axes[a]));
        was.axes[a] = axes[a];
      }
    }
  }

  // The drawing buffer follows the canvas's CSS size at the device's pixel ratio.
  void UpdateSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(options_.canvas.c_str(), &cssW, &cssH);
    const double ratio = std::min(static_cast<double>(options_.maxPixelRatio), std::max(1.0, emscripten_get_device_pixel_ratio()));
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    if (w != width_ || h != height_) {
      emscripten_set_canvas_element_size(options_.canvas.c_str(), w, h);
      width_ = w;
      height_ = h;
      area_ = LandscapeArea(w, h);
    }
    pixelsPerCss_ = cssW > 0 ? static_cast<float>(w / cssW) : 1.0f;
  }

  // CSS pixels from the canvas's top left to the game's screen: drawing-buffer pixels inside the
  // landscape band, y up from its bottom, as the desktop host gives them.
  Vec2 ScreenPoint(long x, long y) const {
    const float px = static_cast<float>(x) * pixelsPerCss_ - static_cast<float>(area_.x);
    const float fromBottom = static_cast<float>(height_) - static_cast<float>(y) * pixelsPerCss_;
    return {px, fromBottom - static_cast<float>(area_.y)};
  }

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* self = static_cast<WebHost*>(user);
    Input& input = self->engine_.System<Input>();
    const InputEvent::E_Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? InputEvent::E_Kind::FingerDown
                                    : type == EMSCRIPTEN_EVENT_TOUCHEND  ? InputEvent::E_Kind::FingerUp
                                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::E_Kind::FingerMove
                                                                         : InputEvent::E_Kind::FingerCancel;
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      input.Feed(InputEvent::Finger(kind, t.identifier, self->ScreenPoint(t.targetX, t.targetY)));
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
  }

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* self = static_cast<WebHost*>(user);
    Input& input = self->engine_.System<Input>();
    const Vec2 p = self->ScreenPoint(e->targetX, e->targetY);
    // The page numbers buttons from 0 (left, middle, right); the game as the desktop does, from 1.
    const int button = e->button == 0 ? InputEvent::kMouseLeft : e->button == 1 ? 2 : 3;
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN: input.Feed(InputEvent::MouseButton(button, true, p)); break;
      case EMSCRIPTEN_EVENT_MOUSEUP: input.Feed(InputEvent::MouseButton(button, false, p)); break;
      default: input.Feed(InputEvent::MouseMoved(p)); break;
    }
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
  }

  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    auto* self = static_cast<WebHost*>(user);
    const E_Scancode key = ScancodeOfKeyCode(e->code);
    if (key == kScanNone) return EM_FALSE;  // the browser's own keys keep working
    if (!e->repeat) self->engine_.System<Input>().Feed(InputEvent::Key(key, type == EMSCRIPTEN_EVENT_KEYDOWN));
    // F11 stays the browser's (full screen); the rest is the game's, so Space does not scroll.
    return key == kScanF11 || key == kScanF12 || key == kScanF5 ? EM_FALSE : EM_TRUE;
  }

  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebHost*>(user)->engine_.System<Input>().Feed(InputEvent::FocusGone());
    return EM_FALSE;
  }

  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    auto* self = static_cast<WebHost*>(user);
    self->hidden_ = e->hidden != 0;
    if (self->hidden_) self->engine_.System<Input>().Feed(InputEvent::FocusGone());  // the game pauses
    self->last_ = emscripten_get_now();  // the time away is not game time
    return EM_FALSE;
  }

  static EM_BOOL OnContextLost(int, const void*, void* user) {
    auto* self = static_cast<WebHost*>(user);
    self->contextLost_ = true;
    LogWarning("Render: the browser took the WebGL context away; drawing stops until it comes back");
    return EM_TRUE;  // asks the browser to give it back
  }

  static EM_BOOL OnContextRestored(int, const void*, void* user) {
    auto* self = static_cast<WebHost*>(user);
    // Every GPU object of the old context is gone: a new renderer builds its caches again.
    self->renderer_.reset();
    std::string error;
    if (self->MakeRenderer(error)) {
      self->contextLost_ = false;
      LogInfo("Render: the WebGL context is back");
    } else {
      Log("Render: the WebGL context came back but %s", error.c_str());
    }
    return EM_TRUE;
  }

  struct PadState {
    bool connected = false;
    bool buttons[kPadButtonCount] = {};
    float axes[kPadAxisCount] = {};
  };
  static constexpr int kMaxPads = Input::kMaxPads;

  Engine& engine_;
  WebHostOptions options_;
  PadState pads_[kMaxPads];
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<GlRenderer> renderer_;
  GlViewport area_;
  int width_ = 0, height_ = 0;
  int knownWidth_ = 0, knownHeight_ = 0;
  float pixelsPerCss_ = 1.0f;
  double last_ = 0;
  int64_t frame_ = 0;
  double tickMs_ = 0;
  int tickFrames_ = 0;
  bool hidden_ = false;
  bool contextLost_ = false;
};

std::unique_ptr<WebHost> gHost;  // lives as long as the page

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* sk_web_probe(const char* request) {
  static std::string answer;
  answer = gHost && request ? gHost->Probe(request) : std::string();
  return answer.c_str();
}

bool StartWebHost(Engine& engine, const WebHostOptions& options, std::string& error) {
  auto host = std::make_unique<WebHost>(engine, options);
  if (!host->Open(error)) return false;
  gHost = std::move(host);
  emscripten_set_main_loop_arg(&WebHost::FrameCallback, gHost.get(), 0, 0);
  return true;
}

}  // namespace sk
