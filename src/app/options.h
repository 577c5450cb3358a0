#pragma once
// Command line of steel-karma: the options, their checks, the usage text and the exit statuses.
#include <cstdint>
#include <string>

namespace sk {

// Exit statuses of the program, listed in --help and the man page.
enum E_ExitStatus : int {
  kExitOk = 0,
  kExitFailed = 1,  // could not start or run: content, saves, window, a scene that does not load
  kExitUsage = 2,   // the command line is wrong
};

struct AppOptions {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool verbose = false;     // the libraries' own messages (sound, video) on the terminal too
  int64_t seed = 1;
  std::string scene;        // empty: the first scene of the build list
  int64_t frames = -1;      // < 0: not given
  bool untilQuit = false;
  std::string dataDir;
  std::string contentDir;
  std::string dumpClip;
  std::string screenshot;
  int width = 0, height = 0;  // window (or offscreen picture) size; 0: the host's default
  bool fullscreen = false;
  bool fullSizeViews = false;  // no smaller 3D views on a software rasteriser
  bool tracePlanner = false;
  bool autoplay = false;  // the pilot plays
  std::string pilotSkill = "perfect";  // how well: perfect, average or poor
  std::string record;  // write this run's input as a replay
  std::string replay;  // play a replay back
  int64_t stateHash = 0;  // print (and store when recording) the state hash every N frames
  int64_t timeFirst = -1, timeLast = -1;  // --time-frames FIRST-LAST; < 0: not given
};

// Parses argv ("--opt value" and "--opt=value" alike) and checks that the options go together; on
// a fault returns false with a message for the user in `error`.
bool ParseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);
// The --help text, options and exit statuses included.
std::string UsageText();
// "steel-karma 1.2.3"
std::string VersionText();
const char* GameVersion();

}  // namespace sk
