#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace sk {
namespace {
bool ParseInt(const char* text, int64_t& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

}  // namespace

const char* UsageText() {
  return "usage: steel-karma [options]\n"
         "  --headless          run without a window (also chosen when there is no display)\n"
         "  --scene NAME        start in scene NAME instead of the first scene\n"
         "  --frames N          run N frames, then exit\n"
         "  --until-quit        run until the game quits (headless)\n"
         "  --seed N            seed of the random generator (default 1)\n"
         "  --data-dir DIR      where the save store lives\n"
         "  --content-dir DIR   where the game data lives\n"
         "  --dump-clip CLIP    play a clip on the actor rig and print bone transforms per frame\n"
         "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
         "  --size WxH          window or screenshot size in pixels (default: a window that fits the\n"
         "                      desktop, at most 1280x720; a 1280x720 screenshot)\n"
         "  --trace-planner     print actors' goal changes and plans per physics step\n"
         "  --autoplay          the pilot plays the level\n"
         "  --fullscreen        start in full screen (the game also remembers the last choice)\n"
         "  --window WxH        the same as --size\n"
         "  --pilot-skill S     how well the pilot fights: perfect (default), average or poor\n"
         "  --record FILE       write this run's input into FILE, to be replayed exactly\n"
         "  --replay FILE       play FILE back (headless without a display) and check its state hashes\n"
         "  --state-hash N      print the game's state hash every N frames (stored too when recording)\n"
         "Without a display and without --headless/--scene, the autoplay demo runs on \"testlevel\".\n"
         "  --help              this text\n";
}

bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string("option ") + name + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--until-quit") {
      out.untilQuit = true;
    } else if (a == "--trace-planner") {
      out.tracePlanner = true;
    } else if (a == "--autoplay") {
      out.autoplay = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;

    } else if (a == "--state-hash") {
      const char* v = value(argv[i]);
      int64_t n = 0;
      if (!v) return false;
      if (!ParseInt(v, n) || n < 1 || n > (int64_t{1} << 31)) {
        error = std::string("option --state-hash needs a whole number of frames >= 1, not '") + v + "'";
        return false;
      }
      out.stateHash = n;
    } else if (a == "--seed" || a == "--frames") {
      const char* v = value(argv[i]);
      int64_t n = 0;
      if (!v) return false;
      if (!ParseInt(v, n) || n < 0) {
        error = std::string("option ") + std::string(a) + " needs a whole number >= 0, not '" + v + "'";
        return false;
      }
      if (a == "--seed") out.seed = static_cast<uint64_t>(n);
      else out.frames = n;
    } else if (a == "--size" || a == "--window") {
      const char* v = value(argv[i]);
      if (!v) return false;
      std::string_view text = v;
      size_t x = text.find('x');
      int64_t w = 0, h = 0;
      std::string ws(text.substr(0, x)), hs(x == std::string_view::npos ? "" : text.substr(x + 1));
      if (x == std::string_view::npos || !ParseInt(ws.c_str(), w) || !ParseInt(hs.c_str(), h) || w < 64 || h < 64 ||
          w > 8192 || h > 8192) {
        error = std::string("option ") + std::string(a) + " needs WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
        return false;
      }
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else if (a == "--scene" || a == "--data-dir" || a == "--content-dir" || a == "--dump-clip" || a == "--screenshot" ||
               a == "--pilot-skill" || a == "--record" || a == "--replay") {
      const char* v = value(argv[i]);
      if (!v) return false;
      if (!*v) {
        error = std::string("option ") + std::string(a) + " needs a non-empty value";
        return false;
      }
      if (a == "--scene") out.scene = v;
      else if (a == "--data-dir") out.dataDir = v;
      else if (a == "--content-dir") out.contentDir = v;
      else if (a == "--dump-clip") out.dumpClip = v;
      else if (a == "--pilot-skill") {
        const std::string_view skill = v;
        if (skill != "perfect" && skill != "average" && skill != "poor") {
          error = std::string("option --pilot-skill needs perfect, average or poor, not '") + v + "'";
          return false;
        }
        out.pilotSkill = v;
      }
      else if (a == "--record") out.record = v;
      else if (a == "--replay") out.replay = v;
      else out.screenshot = v;
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return false;
    }
  }
  if (!out.record.empty() && !out.replay.empty()) {
    error = "--record and --replay do not go together (a replay plays a recording; it records nothing new)";
    return false;
  }
  return true;
}

}  // namespace sk
