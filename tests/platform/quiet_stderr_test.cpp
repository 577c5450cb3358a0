/*
 * Points descriptor 2 at a file or /dev/null, logs through the real logger, puts the descriptor
 * back and then reads the files to see where each line went. Every swap first keeps a duplicate of
 * the old stderr, as dup2 closes what it replaces.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace sk {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A library's own prints while a device opens land in the log file, and stderr is back after.
TEST(QuietStderr, LibraryNoiseGoesToTheLogFileOnlyWhileItLives) {
  std::string dir = (std::filesystem::temp_directory_path() / ("sk_quiet_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  int log = ::open((dir + "/log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int seen = ::open((dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(log, 0);
  int original = ::dup(STDERR_FILENO);
  ::dup2(seen, STDERR_FILENO);  // stands for the terminal
  SetLogFile(log);
  {
    QuietStderr quiet;
    // stderr is unbuffered, so the text goes to whatever descriptor 2 is at this moment, with no
    // flush needed before the next swap.
    std::fprintf(stderr, "ALSA lib probing noise\n");
    LogWarning("no sound device");
  }
  {
    QuietStderr off(false);  // --verbose
    std::fprintf(stderr, "verbose noise\n");
  }
  std::fprintf(stderr, "our own line\n");
  // Detached before the close below, so the logger is not left with a number that a later open
  // could reuse.
  SetLogFile(-1);
  ::dup2(original, STDERR_FILENO);
  ::close(original);
  ::close(seen);
  ::close(log);
  std::string logged = Slurp(dir + "/log");
  // rfind from position 0 matches only at the very start: the noise comes first and without a
  // prefix.
  EXPECT_EQ(logged.rfind("ALSA lib probing noise\n", 0), 0u) << logged;
  EXPECT_NE(logged.find("] warning: no sound device\n"), std::string::npos) << logged;
  EXPECT_EQ(Slurp(dir + "/stderr"), "warning: no sound device\nverbose noise\nour own line\n");
  std::filesystem::remove_all(dir);
}

TEST(RecentLogLines, TheLastLinesAreKeptWithTheirSeverityForACrashReport) {
  std::string dir = (std::filesystem::temp_directory_path() / ("sk_recent_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  {
    int original = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    for (int i = 0; i < 100; ++i) LogInfo("line %d", i);
    LogWarning("the last one");
    ::dup2(original, STDERR_FILENO);
    ::close(original);
    ::close(null);
  }
  int fd = ::open((dir + "/recent").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  WriteRecentLogLines(fd);
  ::close(fd);
  std::string recent = Slurp(dir + "/recent");
  EXPECT_EQ(recent.find("line 60\n"), std::string::npos) << "only the newest lines";
  EXPECT_NE(recent.find("line 99\nwarning: the last one\n"), std::string::npos) << recent;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
