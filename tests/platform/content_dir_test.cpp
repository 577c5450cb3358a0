/*
 * Checks how FindContent picks the folder the game data is read from. The fixture builds a scratch
 * tree on disk, the tests fill a ContentSources with paths into it, and FindContent answers
 * through its result, the chosen roots and the list of places tried. A folder counts as a game
 * only when it holds scenes/build.json, so bare directories serve as decoys. The content and
 * generated roots are checked apart, because a build tree keeps them in two different folders.
 */
#include "platform/content_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace sk {
namespace {

namespace fs = std::filesystem;

// A scratch tree with a few game data folders; each case says which sources are set and which
// folder must win.
class ContentDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name too: under Node every test process has the same id.
    root_ = fs::temp_directory_path() / ("sk_content_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder with the same process id and test
    // name; its files could make a place look like a game.
    fs::remove_all(root_);
    for (const char* d : {"portable/content", "prefix/share/steel-karma", "checkout/content", "system/steel-karma",
                          "xdg2/steel-karma", "mods"})
      Game(d);
    fs::create_directories(root_ / "prefix/bin");
    // This folder exists but has no scenes/build.json, so as a content candidate it must lose,
    // while it is still accepted as the generated root.
    fs::create_directories(root_ / "build/content");
    fs::create_directories(root_ / "empty/steel-karma");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Game(const std::string& dir) {
    fs::create_directories(root_ / dir / "scenes");
    std::ofstream(root_ / dir / "scenes/build.json") << "{\"scenes\": []}";
  }
  std::string P(const std::string& rel) const { return (root_ / rel).string(); }

  fs::path root_;
};

TEST_F(ContentDirTest, TheFirstPlaceWithAGameWinsAndEveryPlaceTriedIsListed) {
  // Three entries, of which two are absolute: nowhere does not exist, the relative one is skipped
  // without being listed, and xdg2 holds a game once steel-karma is appended.
  std::string xdg = P("nowhere") + ":relative/dir:" + P("xdg2");
  struct Case {
    const char* name;
    std::string exeDir, buildDir, installed;
    std::string wantContent, wantGenerated;
    // The count includes the winner. In the last case it is 5: elsewhere/content,
    // share/steel-karma, the installed folder, nowhere/steel-karma and xdg2/steel-karma.
    size_t wantTried;
  } cases[] = {
      {"beside the executable", P("portable"), "", "", P("portable/content"), P("portable/content"), 1},
      {"the prefix the executable sits in", P("prefix/bin"), "", "", P("prefix/share/steel-karma"),
       P("prefix/share/steel-karma"), 2},
      {"the build tree of this executable", P("build"), P("build"), P("system/steel-karma"), P("checkout/content"),
       P("build/content"), 3},
      {"another build tree's paths are not this one's", P("elsewhere"), P("build"), P("system/steel-karma"),
       P("system/steel-karma"), P("system/steel-karma"), 3},
      {"XDG_DATA_DIRS, relative entries skipped", P("elsewhere"), "", P("empty/steel-karma"), P("xdg2/steel-karma"),
       P("xdg2/steel-karma"), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentSources s;
    s.exeDir = c.exeDir;
    s.dataFromExe = "../share/steel-karma";
    s.buildDir = c.buildDir;
    std::string checkout = P("checkout/content"), generated = P("build/content");
    // Both build folders are set in all cases, yet they may be used only when exeDir equals
    // buildDir.
    s.buildContent = checkout;
    s.buildGenerated = generated;
    s.installedDir = c.installed;
    s.xdgDataDirs = xdg;
    ContentRoots roots;
    std::vector<std::string> tried;
    ASSERT_TRUE(FindContent(s, roots, tried));
    EXPECT_EQ(roots.content, c.wantContent);
    EXPECT_EQ(roots.generated, c.wantGenerated);
    EXPECT_EQ(tried.size(), c.wantTried);
  }
}

TEST_F(ContentDirTest, AnExplicitFolderIsTheOnlyPlaceAndBorrowsTheGeneratedContent) {
  ContentSources s;
  std::string mods = P("mods"), build = P("build"), checkout = P("checkout/content"), generated = P("build/content");
  s.exeDir = build;
  s.buildDir = build;
  s.buildContent = checkout;
  s.buildGenerated = generated;
  s.option = mods;
  ContentRoots roots;
  std::vector<std::string> tried;
  ASSERT_TRUE(FindContent(s, roots, tried));
  EXPECT_EQ(roots.content, mods);
  // The mods folder brings no generated content, so that root comes from the build tree, which
  // applies because exeDir equals buildDir.
  EXPECT_EQ(roots.generated, generated);

  std::string typo = P("mosd");
  s.option = typo;
  // The build tree would still satisfy the search, but a mistyped option must fail rather than
  // fall back to another game. The vector is reused, so the equality below also demands that
  // nothing from the first call stays in it.
  EXPECT_FALSE(FindContent(s, roots, tried));
  EXPECT_EQ(tried, std::vector<std::string>{typo});
}

TEST_F(ContentDirTest, NoGameAnywhereNamesEveryPlaceInOrder) {
  ContentSources s;
  std::string exe = P("prefix/bin"), installed = P("empty/steel-karma"), xdg = P("nowhere");
  // SetUp put a game here, and it would be found through ../share/steel-karma.
  fs::remove_all(root_ / "prefix/share");
  s.exeDir = exe;
  s.dataFromExe = "../share/steel-karma";
  s.installedDir = installed;
  s.xdgDataDirs = xdg;
  ContentRoots roots;
  std::vector<std::string> tried;
  EXPECT_FALSE(FindContent(s, roots, tried));
  std::vector<std::string> want = {P("prefix/bin/content"), P("prefix/share/steel-karma"), installed,
                                   P("nowhere/steel-karma")};
  EXPECT_EQ(tried, want);
}

}  // namespace
}  // namespace sk
