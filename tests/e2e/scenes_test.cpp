// The scenes of the build list: each loads and runs without a failure in the log, and the pilot
// plays every story level (and the tutorial) through to its exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/agent.h"
#include "menus/paused.h"
#include "platform/game_time.h"
#include "platform/render/ui_button.h"
#include "player/autoplay_pilot.h"
#include "level_fixture.h"

namespace sk {
namespace {

class Scenes : public test::TestLevel {
 protected:
  Agent* Hero() { return mission ? mission->PlayerAgent() : nullptr; }
};

TEST_F(Scenes, EveryBuildSceneLoadsAndRunsWithoutALoggedFailure) {
  SceneManager& scenes = engine->Scenes();
  ASSERT_GT(scenes.SceneCount(), 2);
  EXPECT_EQ(scenes.SceneName(1), "Loading");  // the loading screen's own build index
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    const std::string name = scenes.SceneName(i);
    SCOPED_TRACE(name);
    log.Clear();
    ASSERT_TRUE(scenes.LoadSceneNow(name)) << scenes.LastError();
    Frames(90);  // starts, the mission's 0.1 s preparation, the first spawns of a dojo
    for (const std::string& line : log.LinesAtLeast(E_LogSeverity::Warning)) ADD_FAILURE() << "logged: " << line;
  }
}

// Every level carries the pause panel: pausing stops time, shows it and takes the touch controls
// away; its settings entry swaps it for the volume panel and back; its resume button brings the
// game back.
TEST_F(Scenes, EveryLevelPausesAndResumesFromItsPanel) {
  for (const char* name : {"testlevel", "tutorial", "level01", "level04", "level07", "dojo"}) {
    SCOPED_TRACE(name);
    NewRun();
    Load(name);
    paused* pause = paused::Instance();
    ASSERT_NE(pause, nullptr);
    SceneNode* panel = engine->FindNode("PauseMenu");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    SceneNode* settings = engine->FindNode("PauseSettings");
    SceneNode* controls = engine->FindNode("CombatControls");
    ASSERT_TRUE(settings && controls);
    pause->Pause();
    Frames(2);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(controls->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    engine->FindNode("SettingsButton")->GetComponent<UiButton>()->Click();
    Frames(1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(settings->ActiveSelf());
    engine->FindNode("PauseSettingsBack")->GetComponent<UiButton>()->Click();
    Frames(1);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(settings->ActiveSelf());
    engine->FindNode("ResumeButton")->GetComponent<UiButton>()->Click();
    Frames(2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(controls->ActiveSelf());
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_GT(Time::TimeScale(), 0.0f);
  }
}

TEST_F(Scenes, TheGameFlowsFindEveryLevelScene) {
  const char* const names[] = {"tutorial", "level01", "level02", "level03", "level04",
                               "level05",  "level06", "level07", "dojo",    "Comics01"};
  std::vector<std::string> listed;
  for (int i = 0; i < engine->Scenes().SceneCount(); ++i) listed.push_back(engine->Scenes().SceneName(i));
  for (const char* n : names) EXPECT_NE(std::find(listed.begin(), listed.end(), n), listed.end()) << n;
}

// The structure of each level, not its difficulty: with the hero untouchable, the pilot must get
// through every zone (spawn zones on its way, gates that open, levers it can reach) to the exit.
TEST_F(Scenes, PilotReachesTheExitOfEveryStoryLevel) {
  const char* const levels[] = {"tutorial", "level01", "level02", "level03",
                                "level04",  "level05", "level06", "level07"};
  for (const char* level : levels) {
    SCOPED_TRACE(level);
    NewRun();
    Load(level);
    ASSERT_NE(Hero(), nullptr);
    const int zones = static_cast<int>(mission->GameZones.size());
    EXPECT_GE(zones, 2);
    EXPECT_LE(zones, 4);
    AutoplayPilot pilot;
    int64_t f = 0;
    for (; f < 60 * 400 && engine->Scenes().ActiveSceneName() == level; ++f) {
      if (Agent* hero = Hero()) hero->BlackBoard.Invulnerable = true;
      pilot.BeforeFrame(*engine, f);
      Frames(1);
    }
    EXPECT_NE(engine->Scenes().ActiveSceneName(), level) << "still in zone "
                                                          << (Mission::Instance() ? Mission::Instance()->GameZoneIndex() : -1);
  }
}

}  // namespace
}  // namespace sk
