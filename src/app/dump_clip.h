#pragma once
// --dump-clip: plays one clip on the humanoid rig and prints the bone transforms per frame.
#include <string>

namespace sk {

class Engine;

// `clip` is "<library>/<clip>" or a clip of the hero's library. Returns the exit code.
int DumpClip(Engine& engine, const std::string& clip, float frameRate = 30.0f);

}  // namespace sk
