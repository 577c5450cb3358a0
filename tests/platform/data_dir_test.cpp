// Where the store lives: the order of the sources, and creating the directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/data_dir.h"
#include "platform/log.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

TEST(DataDir, TheFirstSourceGivenWins) {
  struct Case {
    // The initialisers below run in the order option, environment override, XDG data home, home. A
    // relative option is kept as given, while a relative XDG path is passed over in favour of
    // home.
    DataDirSources sources;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"/opt/saves", "/tmp/env", "/xdg", "/home/u"}, "/opt/saves"},
      {{"relative/dir", "", "", ""}, "relative/dir"},
      {{"", "/tmp/env", "/xdg", "/home/u"}, "/tmp/env"},
      {{"", "", "/xdg", "/home/u"}, "/xdg/steel-karma"},
      {{"", "", "/xdg/", "/home/u"}, "/xdg/steel-karma"},
      {{"", "", "not/absolute", "/home/u"}, "/home/u/.local/share/steel-karma"},
      {{"", "", "", "/home/u/"}, "/home/u/.local/share/steel-karma"},
      {{"", "", "", ""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDataDir(c.sources), c.expected)
        << c.sources.option << "|" << c.sources.envOverride << "|" << c.sources.xdgDataHome << "|" << c.sources.home;
  }
  EXPECT_EQ(StoreFilePath("/d"), "/d/steel-karma.db");
}

TEST(DataDir, IsCreatedWhenMissingAndRefusedWhenItIsAFile) {
  // mkdtemp replaces the X characters in place, so the pattern must be a writable array and not a
  // literal.
  char pattern[] = "/tmp/sk-datadir-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string root = pattern;

  // Three levels are missing here, so the parents have to be created as well.
  const std::string nested = root + "/a/b/steel-karma";
  EXPECT_EQ(PrepareDataDir(nested), nested);
  EXPECT_TRUE(fs::is_directory(nested));

  // The environment override is read when no option is given.
  const char* previous = getenv("STEEL_KARMA_DATA_DIR");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards previous
  // serves only to tell a set variable from an unset one.
  const std::string saved = previous ? previous : "";
  setenv("STEEL_KARMA_DATA_DIR", (root + "/from-env").c_str(), 1);
  EXPECT_EQ(PrepareDataDir(""), root + "/from-env");
  if (previous) setenv("STEEL_KARMA_DATA_DIR", saved.c_str(), 1);
  else unsetenv("STEEL_KARMA_DATA_DIR");

  const std::string file = root + "/plain-file";
  std::ofstream(file) << "x";
  {
    // The capture is scoped to this one call, so the count of one line covers the refusal alone,
    // and that line has to name the path.
    LogCapture log;
    EXPECT_FALSE(PrepareDataDir(file));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file));
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace sk
