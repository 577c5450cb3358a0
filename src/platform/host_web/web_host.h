#pragma once
// The browser host: the same engine-facing work as the desktop host (input in, one Engine::Tick
// per frame, the render state drawn), on <emscripten/html5.h> and WebGL2. The browser owns the
// loop: StartWebHost registers a callback for its animation frames and returns at once; each
// frame polls nothing and never blocks.
// - The canvas fills the page; its drawing buffer follows the CSS size times the device pixel
//   ratio (capped), checked every frame, so resizes and rotations need no event. A portrait
//   screen draws the centred landscape band the desktop host draws (the page shows its own
//   "turn your phone" notice over it).
// - Touches, the mouse, the keys (by physical position, KeyboardEvent.code) and pads of the
//   browser's standard layout (sampled each frame) become the same device-neutral input events as
//   on the desktop; touches and keys the game takes do not scroll, zoom or reach the page.
// - A hidden page stops the game's ticks and tells the game its focus went (it pauses); a lost
//   WebGL context stops drawing until the browser gives it back, then the renderer is made anew.
// - Sound: a Web Audio output pulls the engine's mixer; the browser lets it start only from a
//   touch, click or key, so it resumes on the first one.
// - Saves: LocalStorageSlot keeps the store's text in the page's localStorage.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sk {

class Engine;
class TextSlot;

struct WebHostOptions {
  std::string canvas = "#canvas";
  float maxPixelRatio = 2.0f;  // phones report 3 or more; the game's look does not need it
  // Runs before each frame's tick.
  std::function<void(Engine&, int64_t frame)> beforeFrame;
  // Answers a page test's probe requests the host does not know (the game's own state); "" when
  // it does not know them either.
  std::function<std::string(Engine&, std::string_view request)> probe;
};

// Opens the WebGL2 context, the input and the sound output, and starts the frame loop. False with
// `error` set when the canvas gives no WebGL2 context or the renderer cannot start. The engine
// must stay alive for the page's life.
bool StartWebHost(Engine& engine, const WebHostOptions& options, std::string& error);

// The page's localStorage entry `key` as the store's text slot (text that does not read is kept
// under `key` + ".unreadable").
std::unique_ptr<TextSlot> OpenLocalStorageSlot(const std::string& key);

}  // namespace sk
