// The command line as a user meets it: the built steel-karma run as a program, without a display,
// each case read from its exit status, its standard output and its standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sk_cli_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Saves and logs go to this test's own folder; no display, so the game decides as it would on a
  // server. Mesa keeps allocations to exit, which a sanitizer build would report as leaks.
  Outcome Game(const std::string& args, const std::string& launcher = "") {
    std::string cmd = "cd \"" + dir_.string() + "\" && " + launcher + " env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                      "ASAN_OPTIONS=detect_leaks=0 STEEL_KARMA_DATA_DIR=\"" + (dir_ / "data").string() +
                      "\" XDG_STATE_HOME=\"" + (dir_ / "state").string() + "\" \"" + SK_GAME_EXE + "\" " + args +
                      " >out.txt 2>err.txt </dev/null";
    Outcome r;
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = ReadAll(dir_ / "out.txt");
    r.err = ReadAll(dir_ / "err.txt");
    return r;
  }

  fs::path dir_;
};

TEST_F(Cli, VersionIsTheProjectVersion) {
  Outcome r = Game("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("steel-karma ") + SK_EXPECTED_VERSION + "\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(Cli, TheMainMenuShowsTheProjectVersion) {
  // The scene is generated from the changelog's version (tools/menus); run the tool after a bump.
  std::string menu = ReadAll(SK_MAIN_MENU_SCENE);
  EXPECT_NE(menu.find(std::string("\"text\": \"v") + SK_EXPECTED_VERSION + "\""), std::string::npos);
}

TEST_F(Cli, HelpListsEveryOptionBothValueFormsAndTheExitStatuses) {
  Outcome r = Game("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* want : {"--headless", "--scene NAME", "--frames N", "--until-quit", "--seed N", "--screenshot FILE",
                           "--data-dir DIR", "--content-dir DIR", "--dump-clip CLIP", "--autoplay", "--verbose",
                           "--version", "--help", "--opt=value", "Exit status", "  0 ", "  1 ", "  2 ", "128+N"})
    EXPECT_NE(r.out.find(want), std::string::npos) << want;
}

TEST_F(Cli, TheManPageDocumentsEveryOptionAndExitStatusOfHelp) {
  Outcome r = Game("--help");
  std::string man = ReadAll(SK_MAN_PAGE);
  std::istringstream lines(r.out);
  int options = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    std::string name = line.substr(2, line.find(' ', 2) - 2);
    std::string escaped;
    for (char c : name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    bool documented = man.find(".B " + escaped + "\n") != std::string::npos ||
                      man.find(".BI " + escaped + " ") != std::string::npos;
    EXPECT_TRUE(documented) << name;
    ++options;
  }
  EXPECT_GT(options, 10);
  for (const char* status : {".B 0\n", ".B 1\n", ".B 2\n", ".B 128+N\n"})
    EXPECT_NE(man.find(status), std::string::npos) << status;
}

// Each wrong command line ends with status 2 and says what is wrong, before anything runs.
TEST_F(Cli, WrongCommandLinesAreRefusedWithTheirReason) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"stray", "unknown option 'stray'"},
      {"--headless=yes", "--headless takes no value"},
      {"--frames", "--frames needs a value"},
      {"--frames=", "needs a whole number"},
      {"--frames=-3", "needs a whole number"},
      {"--frames 12x", "needs a whole number"},
      {"--seed=99999999999999999999999", "needs a whole number"},
      {"--scene=", "needs a non-empty value"},
      {"--dump-clip Player/idle --scene testlevel", "does not go with --scene"},
      {"--dump-clip=Player/idle --frames=3", "does not go with --frames"},
      {"--until-quit --frames 5 --scene testlevel", "give one"},
      {"--screenshot shot.png --scene testlevel", "--screenshot needs --frames"},
      {"--headless --until-quit", "wait forever"},
      {"--headless --scene nosuch", "no scene \"nosuch\""},
      {"--time-frames 10", "needs FIRST-LAST frames"},
      {"--time-frames 40-10 --scene testlevel", "needs FIRST-LAST frames"},
      {"--time-frames=-5-10 --scene testlevel", "needs FIRST-LAST frames"},
      {"--time-frames 10-40", "--time-frames needs --scene"},
      {"--time-frames 10-40 --scene testlevel --frames 50", "does not go with --frames"},
  };
  for (const Case& c : cases) {
    Outcome r = Game(c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\nstderr: " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
}

TEST_F(Cli, UnknownSceneListsTheScenesThereAre) {
  Outcome r = Game("--headless --scene=levle01");
  EXPECT_EQ(r.status, 2);
  for (const char* scene : {"the scenes are: ", "MainMenu", "level01", "testlevel", "dojo"})
    EXPECT_NE(r.err.find(scene), std::string::npos) << scene << "\n" << r.err;
}

TEST_F(Cli, BothValueFormsRunTheSameGame) {
  Outcome spaced = Game("--headless --scene testlevel --frames 30 --seed 7");
  Outcome joined = Game("--headless --scene=testlevel --frames=30 --seed=7");
  EXPECT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(joined.status, 0) << joined.err;
  EXPECT_NE(spaced.out.find("30 frames"), std::string::npos) << spaced.out;
  EXPECT_EQ(spaced.out, joined.out);
}

// The stretch the browser test compares with the page's: it times, prints one line and keeps no
// recording of the run.
TEST_F(Cli, TimeFramesPrintsTheStretchsMedianAndPlaysNothingElse) {
  Outcome r = Game("--headless --scene testlevel --time-frames 5-35");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("steel-karma frame time: scene testlevel, frames 5-35: median "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("steel-karma headless:"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "data" / "last-run.skr"));
}

TEST_F(Cli, HeadlessAloneSaysWhatItDoesAndStops) {
  Outcome r = Game("--headless");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("nobody plays"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--autoplay"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("steel-karma headless: 600 frames"), std::string::npos) << r.out;
}

TEST_F(Cli, DemoWithoutADisplaySaysWhatItPlaysAndItsSummaryIsTrue) {
  Outcome r = Game("");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("demo"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\"testlevel\""), std::string::npos) << r.err;
  // The summary is about the level the demo announced: either the pilot got to its end (and the
  // scene the game went on to is named as such) or the limit stopped it.
  EXPECT_EQ(r.out.rfind("steel-karma demo: the pilot played \"testlevel\" ", 0), 0u) << r.out;
  bool ended = r.out.find("to its end") != std::string::npos && r.out.find("went on to") != std::string::npos;
  bool limited = r.out.find("did not reach its end") != std::string::npos;
  EXPECT_TRUE(ended || limited) << r.out;
}

TEST_F(Cli, DumpClipPrintsOnlyTheClip) {
  Outcome r = Game("--dump-clip Player/idle");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("demo"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("headless"), std::string::npos) << r.err;
  EXPECT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.find("steel-karma"), std::string::npos) << "no run summary: " << r.out.substr(0, 200);
}

TEST_F(Cli, HeadlessScreenshotRendersOffscreen) {
  Outcome r = Game("--headless --scene testlevel --frames 3 --screenshot=shot.png");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_GT(fs::file_size(dir_ / "shot.png"), 1000u);
  EXPECT_NE(r.out.find("wrote shot.png"), std::string::npos) << r.out;
}

// A second copy started while another holds the saves (a window left open, two demos at once)
// plays and draws on what the saves hold, and leaves them to the owner.
TEST_F(Cli, ASecondCopyPlaysOnWithoutTouchingTheSavesAnotherHolds) {
  ASSERT_EQ(Game("--headless --autoplay --scene testlevel --frames 200").status, 0);
  const fs::path saves = dir_ / "data/steel-karma.db";
  ASSERT_TRUE(fs::exists(saves));
  const std::string before = ReadAll(saves);
  const int owner = ::open((saves.string() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(owner, 0);
  ASSERT_EQ(::flock(owner, LOCK_EX | LOCK_NB), 0);

  Outcome r = Game("--autoplay --scene testlevel --frames 300 --screenshot shot.png");
  ::close(owner);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_GT(fs::file_size(dir_ / "shot.png"), 1000u);
  EXPECT_NE(r.err.find("already running"), std::string::npos) << r.err;
  EXPECT_EQ(ReadAll(saves), before);
}

TEST_F(Cli, EachRunLogsIntoTheStateFolderAndTheLastFewRunsAreKept) {
  for (int i = 0; i < 6; ++i) ASSERT_EQ(Game("--headless --scene testlevel --frames 2").status, 0);
  fs::path logs = dir_ / "state/steel-karma";
  for (const char* name : {"steel-karma.log", "steel-karma.log.1", "steel-karma.log.4"})
    EXPECT_TRUE(fs::exists(logs / name)) << name;
  EXPECT_FALSE(fs::exists(logs / "steel-karma.log.5"));
  std::string log = ReadAll(logs / "steel-karma.log");
  EXPECT_EQ(log.rfind(std::string("steel-karma ") + SK_EXPECTED_VERSION + ", started ", 0), 0u) << log;
  EXPECT_NE(log.find("--frames 2"), std::string::npos) << log;
}

TEST_F(Cli, AFatalSignalLeavesACrashReportAndSaysWhere) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer build leaves faults to the sanitizer's own report";
#endif
  // The signal comes from outside, as a real fault would come from inside: the same handler runs.
  Outcome r = Game("--headless --scene testlevel --autoplay --until-quit", "timeout --preserve-status -s SEGV 3");
  EXPECT_EQ(r.status, 128 + 11) << r.err;
  size_t at = r.err.find("crash report: ");
  ASSERT_NE(at, std::string::npos) << r.err;
  std::string path = r.err.substr(at + 14);
  path = path.substr(0, path.find('\n'));
  EXPECT_EQ(fs::path(path).parent_path(), dir_ / "state/steel-karma");
  std::string report = ReadAll(path);
  for (const char* want : {"crashed", "SIGSEGV", "backtrace:", "last log lines:", "--until-quit"})
    EXPECT_NE(report.find(want), std::string::npos) << want << "\n" << report;
}

}  // namespace
