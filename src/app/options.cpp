/*
 * Turns the command line into an AppOptions and builds the version and usage texts. The table
 * kOptions drives both the parser and the help: ParseOptions looks each argument up with
 * FindOption, and the row found decides which field is written and how the value is checked.
 * ParseCount reads the numbers. Once the arguments are parsed, CheckTogether looks at the filled
 * struct for options that clash, unless help or version was asked for.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "player/autoplay_pilot.h"

#ifndef SK_VERSION
#define SK_VERSION "0.0.0"
#endif

namespace sk {
namespace {

// One row per option: the parser, the checks and the usage text all read this table.
struct OptionDesc {
  const char* name;
  const char* value;  // null: a switch without a value
  const char* help;
  // A row without a value must set flag; a row with one must set size, range, number or text.
  // ParseOptions tries them in that order and writes through text when no other is set, so a
  // valued row with no target would dereference null.
  bool AppOptions::*flag = nullptr;
  std::string AppOptions::*text = nullptr;
  int64_t AppOptions::*number = nullptr;
  bool size = false;  // WIDTHxHEIGHT into width and height
  bool range = false;  // FIRST-LAST into timeFirst and timeLast
};

// The initialisers are positional: the nullptrs skip flag, text and number, in that order. --size
// and --window fill the same fields, so the later one on the command line wins.
const OptionDesc kOptions[] = {
    {"--headless", nullptr, "run without a window or sound (chosen by itself when there is no display)",
     &AppOptions::headless},
    {"--scene", "NAME", "start in scene NAME instead of the first scene", nullptr, &AppOptions::scene},
    {"--autoplay", nullptr, "the pilot plays the game", &AppOptions::autoplay},
    {"--pilot-skill", "S", "how well the pilot fights: perfect (default), average or poor", nullptr,
     &AppOptions::pilotSkill},
    {"--record", "FILE", "write this run's input into FILE, to be replayed exactly", nullptr, &AppOptions::record},
    {"--replay", "FILE", "play FILE back (headless without a display) and check its state hashes", nullptr,
     &AppOptions::replay},
    {"--state-hash", "N", "print the game's state hash every N frames (stored too when recording)", nullptr, nullptr,
     &AppOptions::stateHash},
    {"--frames", "N", "run N frames, then exit", nullptr, nullptr, &AppOptions::frames},
    {"--time-frames", "A-B", "time the game's own frame (headless, the pilot playing --scene) over frames A to B, print the median, exit",
     nullptr, nullptr, nullptr, false, true},
    {"--until-quit", nullptr, "run headless until the game quits, however long", &AppOptions::untilQuit},
    {"--seed", "N", "seed of the random generator (default 1)", nullptr, nullptr, &AppOptions::seed},
    {"--screenshot", "FILE", "write the last of --frames N frames as a PNG (offscreen when headless)", nullptr,
     &AppOptions::screenshot},
    {"--size", "WxH", "window or screenshot size in pixels (default: fits the desktop, at most 1280x720)", nullptr, nullptr, nullptr, true},
    {"--window", "WxH", "the same as --size", nullptr, nullptr, nullptr, true},
    {"--fullscreen", nullptr, "start in full screen (the game also remembers the last choice)", &AppOptions::fullscreen},
    {"--full-size", nullptr, "draw the 3D views at full size on a software rasteriser too (its lower graphics levels draw them smaller)",
     &AppOptions::fullSizeViews},
    {"--data-dir", "DIR", "where the saves live (default $XDG_DATA_HOME/steel-karma)", nullptr, &AppOptions::dataDir},
    {"--content-dir", "DIR", "where the game data lives (default: found by itself, see below)", nullptr,
     &AppOptions::contentDir},
    {"--dump-clip", "CLIP", "print a clip's bone transforms per frame, then exit", nullptr, &AppOptions::dumpClip},
    {"--trace-planner", nullptr, "print the actors' goal changes and plans per physics step", &AppOptions::tracePlanner},
    {"--verbose", nullptr, "also show the sound and video libraries' own messages", &AppOptions::verbose},
    {"--version", nullptr, "print the version and exit", &AppOptions::version},
    {"--help", nullptr, "print this text and exit", &AppOptions::help},
};

// Matches whole names only, without abbreviations, and returns null for an unknown one. -h becomes
// --help here, so it has no row.
const OptionDesc* FindOption(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const OptionDesc& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

bool ParseCount(std::string_view text, int64_t& out) {
  // strtoll needs a terminated string, and the view may be a slice: for 1280x720 the first number
  // is only the 1280, with the x right behind it.
  std::string s(text);
  // Signs are refused, so -1 can stay the mark for an option not given. Empty text needs its own
  // test because strtoll would read it as 0 and stop at the terminator.
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it, so an old error would otherwise reject a
  // good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // 12abc fails here because end stops at the a; out is written only on success.
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// Options that contradict each other or cannot do what they say: the first fault found.
std::string CheckTogether(const AppOptions& o) {
  if (!o.dumpClip.empty()) {
    const char* other = !o.scene.empty()      ? "--scene"
                        : o.frames >= 0       ? "--frames"
                        : !o.screenshot.empty() ? "--screenshot"
                        : o.autoplay          ? "--autoplay"
                        : o.untilQuit         ? "--until-quit"
                        : o.tracePlanner      ? "--trace-planner"
                                              : nullptr;
    if (other) return std::string("--dump-clip prints a clip without running the game; it does not go with ") + other;
  }
  if (!o.record.empty() && !o.replay.empty())
    return "--record and --replay do not go together (a replay plays a recording; it records nothing new)";
  if (o.untilQuit && o.frames >= 0) return "--until-quit and --frames both say when to stop; give one";
  // A replay has its own number of frames, so a screenshot of one does not need --frames.
  if (!o.screenshot.empty() && o.frames < 0 && o.replay.empty())
    return "--screenshot needs --frames N: the picture is of the last of those frames";
  // Reached only when --replay is given: otherwise one of the two checks above has already
  // answered, with --frames or without it.
  if (!o.screenshot.empty() && o.untilQuit) return "--screenshot does not go with --until-quit; give --frames N";
  // The parser sets timeFirst and timeLast together, and 0 is a valid first frame, so >= 0 means
  // the option was given.
  if (o.timeFirst >= 0) {
    if (o.scene.empty()) return "--time-frames needs --scene NAME: the frames timed are that scene's";
    const char* other = !o.replay.empty()       ? "--replay"
                        : !o.record.empty()     ? "--record"
                        : !o.screenshot.empty() ? "--screenshot"
                        : o.frames >= 0         ? "--frames"
                        : o.untilQuit           ? "--until-quit"
                                                : nullptr;
    if (other) return std::string("--time-frames runs its own stretch of frames; it does not go with ") + other;
  }
  if (o.untilQuit && o.scene.empty() && !o.autoplay)
    return "--until-quit without --scene or --autoplay would wait forever on the start screen";
  return {};
}

}  // namespace

const char* GameVersion() { return SK_VERSION; }

std::string VersionText() { return std::string("steel-karma ") + SK_VERSION; }

std::string UsageText() {
  std::string s =
      "usage: steel-karma [options]\n"
      "Steel Karma, a melee action game: in a window where a display exists, otherwise headless.\n\n";
  for (const OptionDesc& o : kOptions) {
    std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    // Pads the left column to 22 characters and keeps at least one space after a longer one:
    // "--seed N" with its indent has 10 characters and gets 12 spaces.
    left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
    s += left + o.help + "\n";
  }
  s += "Options take their value as \"--opt value\" or \"--opt=value\".\n\n"
       "Without a display, and without --headless, --scene, --screenshot or --dump-clip, the pilot plays\n"
       "the test level \"testlevel\" headless until the level ends (at most 2 minutes of game time).\n"
       "Game data: --content-dir, else the folder next to the program, else the installed data folder,\n"
       "else steel-karma/ under each of $XDG_DATA_DIRS. The log is in $XDG_STATE_HOME/steel-karma/.\n\n"
       "Exit status:\n"
       "  0    the game ended normally (also --help, --version)\n"
       "  1    the game could not start or run (no game data, saves, window, or a scene that fails)\n"
       "  2    the command line is wrong (an unknown option, a bad value, options that do not go\n"
       "       together, an unknown scene)\n"
       "  128+N  killed by signal N (a crash report is written next to the log)\n";
  return s;
}

bool ParseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  // Starts after the program's name. Values land in out as they are read, so after a failure it
  // keeps what was parsed before the fault.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view name = arg;
    const char* inlineValue = nullptr;
    // Only arguments starting with -- are split, and at the first = sign: --scene=a=b gives the
    // name --scene and the value a=b.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      // Points into argv, so it is already terminated. For --seed= it is empty but not null: the
      // value counts as given and is then refused.
      inlineValue = argv[i] + eq + 1;
    }
    const OptionDesc* o = FindOption(name);
    if (!o) {
      error = "unknown option '" + std::string(arg) + "' (--help lists the options)";
      return false;
    }
    if (!o->value) {
      if (inlineValue) {
        error = "option " + std::string(o->name) + " takes no value";
        return false;
      }
      out.*(o->flag) = true;
      continue;
    }
    const char* v = inlineValue;
    if (!v) {
      if (i + 1 >= argc) {
        error = "option " + std::string(o->name) + " needs a value (" + o->value + ")";
        return false;
      }
      v = argv[++i];
    }
    if (o->size) {
      std::string_view text = v;
      size_t x = text.find('x');
      int64_t w = 0, h = 0;
      // For 1280x720 x is 4, which gives 1280 and 720. The limits also keep both numbers within
      // int for the casts below.
      if (x == std::string_view::npos || !ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 8192 || h > 8192) {
        error = "option " + std::string(o->name) + " needs WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
        return false;
      }
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else if (o->range) {
      std::string_view text = v;
      size_t dash = text.find('-');
      int64_t a = 0, b = 0;
      // 100-300 splits into 100 and 300, and 7-7 passes. Splitting at the first dash leaves -5-10
      // with an empty first number and 5--10 with -10 as the second, and ParseCount refuses both.
      if (dash == std::string_view::npos || !ParseCount(text.substr(0, dash), a) || !ParseCount(text.substr(dash + 1), b) ||
          b < a || b > 1000000) {
        error = "option " + std::string(o->name) + " needs FIRST-LAST frames, first <= last <= 1000000, not '" + v + "'";
        return false;
      }
      out.timeFirst = a;
      out.timeLast = b;
    } else if (o->number) {
      int64_t n = 0;
      if (!ParseCount(v, n)) {
        error = "option " + std::string(o->name) + " needs a whole number >= 0, not '" + v + "'";
        return false;
      }
      // A stateHash of 0 stands for no hashing, so a typed 0 is refused here, while --frames 0
      // passes.
      if (o->number == &AppOptions::stateHash && (n < 1 || n > (int64_t{1} << 31))) {
        error = std::string("option --state-hash needs a whole number of frames >= 1, not '") + v + "'";
        return false;
      }
      out.*(o->number) = n;
    } else {
      // CheckTogether reads an empty string as an option not given, so an empty value would be
      // lost without a word.
      if (!*v) {
        error = "option " + std::string(o->name) + " needs a non-empty value";
        return false;
      }
      // Filled only to check the word; the text itself is what gets stored.
      AutoplayPilot::E_Skill skill;
      if (o->text == &AppOptions::pilotSkill && !AutoplayPilot::ParseSkill(v, skill)) {
        error = std::string("option --pilot-skill needs perfect, average or poor, not '") + v + "'";
        return false;
      }
      out.*(o->text) = v;
    }
  }
  // Help and version win over clashing options: --help --record a --replay b still succeeds. A bad
  // value or an unknown name has already failed in the loop.
  if (out.help || out.version) return true;
  error = CheckTogether(out);
  return error.empty();
}

}  // namespace sk
