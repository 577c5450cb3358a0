/*
 * Drives the loading screen through a real engine, over scene files written to a scratch
 * directory. The fixture writes a build list and four scenes and opens Start. Each test then asks
 * for a load, by LoadButton::LoadSceneNum or by opening Loading directly, and ticks frames while
 * it watches the active scene, the widgets and the log. The static Loading::sceneToLoad outlives
 * an engine, so the fixture sets it to -1, no target, both before and after a test.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "menus/load_button.h"
#include "menus/loading.h"
#include "menu_fixture.h"
#include "platform/game_time.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_label.h"
#include "platform/scene_manager.h"

namespace sk::test {
namespace {

// A scratch content tree: build list Start, Loading, Target, Big (many nodes: it loads slowly).
class LoadingTest : public ::testing::Test {
 protected:
  LoadingTest() {
    RegisterEverything();
    // The test's name too: under Node every test process has the same id.
    dir = std::filesystem::temp_directory_path() / ("sk-loading-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "scenes");
    // The position in this list is the index LoadSceneNum takes: Target is 2, Big is 3, and 4 is
    // the first index outside.
    Write("build.json", R"({"scenes": ["Start", "Loading", "Target", "Big"]})");
    Write("Start.json", R"({"nodes": [{"name": "Start"}]})");
    Write("Target.json", R"({"nodes": [{"name": "TargetNode"}]})");
    // The widgets start with values the screen must change: an inactive icon, the text "?", a
    // clear fade. The bar's 0.5 shows whether a load has touched it.
    Write("Loading.json", R"({"nodes": [
      {"name": "Loader", "components": [{"type": "Loading", "loadingIcon": {"ref": "icon"},
        "loadingText": {"ref": "text"}, "progressBar": {"ref": "bar"}, "fadeOverlay": {"ref": "fade"},
        "loadThreadPriority": "Low"}]},
      {"id": "icon", "name": "Icon", "active": false, "components": [{"type": "UiImage"}]},
      {"id": "text", "name": "Text", "components": [{"type": "UiLabel", "text": "?"}]},
      {"id": "bar", "name": "Bar", "components": [{"type": "UiImage", "fillAmount": 0.5}]},
      {"id": "fade", "name": "Fade", "components": [{"type": "UiImage", "alpha": 0}]}]})");
    std::string big = R"({"nodes": [)";
    // The comma goes before each node but the first, since JSON allows none after the last.
    for (int i = 0; i < 6000; ++i) big += std::string(i ? "," : "") + R"({"name": "n", "position": [1, 2, 3]})";
    Write("Big.json", big + "]}");
    EngineConfig config;
    config.contentDir = dir.string();
    engine = std::make_unique<Engine>(config);
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    engine->Scenes().LoadSceneNow("Start");
    Loading::sceneToLoad = -1;
  }
  ~LoadingTest() override {
    // The engine goes before its files, because a test can end with a load still running, as the
    // one for Big may.
    engine.reset();
    std::filesystem::remove_all(dir);
    Loading::sceneToLoad = -1;
  }
  void Write(const char* name, const std::string& text) { std::ofstream(dir / "scenes" / name) << text; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60);
  }
  std::string Active() { return engine->Scenes().ActiveSceneName(); }
  UiImage* Image(const char* name) { return engine->FindNode(name)->GetComponent<UiImage>(); }

  LogCapture log;
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
};

TEST_F(LoadingTest, OpenedWithoutATargetItLoadsNothing) {
  engine->Scenes().LoadScene("Loading");
  Frames(120);
  EXPECT_EQ(Active(), "Loading");
  // One load is the fixture's Start, the other Loading itself; a third would mean a target was
  // made up.
  EXPECT_EQ(engine->Scenes().LoadCount(), 2);
  EXPECT_FLOAT_EQ(Image("Bar")->fillAmount, 0.5f) << "untouched";
}

TEST_F(LoadingTest, AnIndexOutsideTheBuildOnlyWarns) {
  for (int bad : {-1, 4, 99}) {
    // A scale other than 1 shows that even a refused index resets the time scale.
    Time::SetTimeScale(0.25f);
    // Otherwise "4 scenes" from the previous index would satisfy this round's check.
    log.Clear();
    LoadButton::LoadSceneNum(bad);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << bad;
    EXPECT_TRUE(log.Contains(std::to_string(bad))) << "names the index";
    EXPECT_TRUE(log.Contains("4 scenes")) << "and the build's size";
    Frames(3);
    EXPECT_EQ(Active(), "Start");
  }
}

TEST_F(LoadingTest, TheBarFollowsTheLoadThenTheTargetTakesOver) {
  Time::SetTimeScale(0.5f);
  LoadButton::LoadSceneNum(2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  Frames(2);  // the switch at the end of one frame, the screen's start in the next
  ASSERT_EQ(Active(), "Loading");
  Loading* loading = engine->FindNode("Loader")->GetComponent<Loading>();
  EXPECT_TRUE(engine->FindNode("Icon")->ActiveSelf());
  EXPECT_EQ(engine->FindNode("Text")->GetComponent<UiLabel>()->text, "Loading...");
  EXPECT_FLOAT_EQ(Image("Fade")->alpha, 1) << "starts covered";
  EXPECT_EQ(Loading::sceneToLoad, -1) << "the target is taken";
  float last = 0;
  bool sawSwitchWait = false;
  // The cap turns a load that never finishes into a failed check below instead of an endless loop.
  for (int i = 0; i < 200 && Active() == "Loading"; ++i) {
    Frames(1);
    // Target has no Bar node, so the lines below may only run while Loading is active.
    if (Active() != "Loading") break;
    float fill = Image("Bar")->fillAmount;
    EXPECT_GE(fill, last);
    last = fill;
    // At 0.9 or more but not done, the scene is loaded and only its activation is held back.
    if (loading->Operation() && loading->Operation()->Progress() >= 0.9f && !loading->Operation()->IsDone())
      sawSwitchWait = true;
  }
  EXPECT_EQ(Active(), "Target");
  EXPECT_TRUE(sawSwitchWait) << "the switch waited for the fade";
  EXPECT_FLOAT_EQ(last, 1.0f) << "the bar ends full";
}

TEST_F(LoadingTest, TheWordIsThePlayersLanguage) {
  const struct {
    const char* stored;  // nullptr: no choice yet
    const char* text;
  } cases[] = {{"Turkçe", "Yükleniyor..."}, {"English", "Loading..."}, {nullptr, "Loading..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    if (c.stored) engine->Store()->SetString("Language", c.stored);
    else engine->Store()->DeleteKey("Language");
    // The previous round ended on the loading screen, so each language begins from Start again.
    engine->Scenes().LoadSceneNow("Start");
    LoadButton::LoadSceneNum(2);
    Frames(2);
    ASSERT_EQ(Active(), "Loading");
    EXPECT_EQ(engine->FindNode("Text")->GetComponent<UiLabel>()->text, c.text);
  }
}

TEST_F(LoadingTest, ALoadStillBelowNinetyPercentNeverActivates) {
  LoadButton::LoadSceneNum(3);
  Frames(2);
  ASSERT_EQ(Active(), "Loading");
  Loading* loading = engine->FindNode("Loader")->GetComponent<Loading>();
  int below = 0;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    SceneLoadOperation* op = loading->Operation();
    ASSERT_NE(op, nullptr);
    // The checks below hold only under 0.9; from there on the screen may let the switch happen.
    if (op->Progress() >= 0.9f) break;
    ++below;
    EXPECT_EQ(Active(), "Loading");
    EXPECT_FALSE(op->allowSceneActivation);
    EXPECT_FLOAT_EQ(Image("Bar")->fillAmount, op->Progress()) << "the bar shows the progress";
  }
  // Without this the test would pass unproven if the load reached 0.9 within the first frame.
  EXPECT_GT(below, 0) << "the big scene should take several frames";
}

TEST_F(LoadingTest, AMissingTargetLeavesTheLoadingScreenUp) {
  // Index 2 now names a scene that has no file, and a new engine is made to work from this list.
  Write("build.json", R"({"scenes": ["Start", "Loading", "Gone"]})");
  EngineConfig config;
  config.contentDir = dir.string();
  engine = std::make_unique<Engine>(config);
  engine->SetStore(std::make_unique<MemoryKeyValueStore>());
  engine->Scenes().LoadSceneNow("Start");
  LoadButton::LoadSceneNum(2);
  Frames(60);
  EXPECT_EQ(Active(), "Loading");
  EXPECT_TRUE(log.Contains("Gone"));
}

}  // namespace
}  // namespace sk::test
