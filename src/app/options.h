#pragma once
// Command line of steel-karma.
#include <cstdint>
#include <string>
#include <vector>

namespace sk {

struct AppOptions {
  bool headless = false;
  bool help = false;
  uint64_t seed = 1;
  std::string scene;        // empty: the first scene of the build list
  int64_t frames = -1;
  bool untilQuit = false;
  std::string dataDir;
  std::string contentDir;
  std::string dumpClip;
  std::string screenshot;
  int width = 0, height = 0;  // window (or offscreen picture) size; 0: the host's default
  bool tracePlanner = false;
  bool autoplay = false;  // the pilot plays
  bool fullscreen = false;
  std::string pilotSkill = "perfect";  // how well: perfect, average or poor
  std::string record;  // write this run's input as a replay
  std::string replay;  // play a replay back
  int64_t stateHash = 0;  // print (and store when recording) the state hash every N frames
  std::vector<std::string> extra;  // options later subsystems parse themselves
};

// Parses argv; on a bad option returns false with a message for the user in `error`.
bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* UsageText();

}  // namespace sk
