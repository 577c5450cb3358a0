// Watch again: the tutorial played by the pilot on the pad, then watched again from the score
// screen. The playback must be the same game frame for frame (the state hash of every frame, keyed
// by the frame counter the playback starts from again), leave the saves exactly as they were, and
// give way to Esc and to a tap on its skip bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "flow_game.h"
#include "hud/gui_elements.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"
#include "platform/state_hash.h"
#include "world/game.h"

namespace sk::test {
namespace {

using Hashes = std::map<uint64_t, uint64_t>;  // frame counter -> state hash after that frame

// Notes the state of every frame that leaves `scene` showing.
struct HashLog {
  FlowGame& game;
  std::string scene;
  Hashes hashes;
  void Note() {
    if (game.Scene() != scene) return;
    Engine& e = game.GameEngine();
    hashes.emplace(e.Clock().frameCount, StateHash(e));
  }
};

KeyValueStore::Value ValueOf(FlowGame& game, const std::string& key) {
  const auto& values = game.GameEngine().Store()->Values();
  auto it = values.find(key);
  return it == values.end() ? KeyValueStore::Value(std::string("(none)")) : it->second;
}

TEST(FlowWatch, TheTutorialWatchedAgainIsTheSameGameAndLeavesTheSavesAlone) {
  REQUIRE_GL();
  FlowGame game("watch-again");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.Click("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(game.Click("StoryButton"));
  game.Step(10);
  ASSERT_TRUE(game.Click("NewGameButton"));
  game.Step(10);
  if (game.Find("NewGameYes")) {
    ASSERT_TRUE(game.Click("NewGameYes"));
  }
  game.Step(10);
  ASSERT_TRUE(game.PlugPad());  // before the level, so that no frame of it passes unseen
  ASSERT_TRUE(game.Click("EasyButton"));

  // Played: every frame of the tutorial hashed, from the one it was entered in.
  HashLog played{game, "tutorial", {}};
  const auto at = [&](const char* scene) { return [&game, scene] { return game.Scene() == scene; }; };
  ASSERT_TRUE(game.StepUntil([&] { played.Note(); return game.Scene() == "tutorial"; }, 600));
  ASSERT_TRUE(game.PlayByPad([&] { played.Note(); return game.Scene() != "tutorial"; }, 60 * 300)) << game.Scene();
  ASSERT_TRUE(game.StepUntil(at("ScoreScreen"), 600));
  ASSERT_GT(played.hashes.size(), 600u) << "the tutorial was over too soon to tell anything";
  ASSERT_TRUE(game.Reach("ScoreScreen"));
  ASSERT_NE(game.Find("WatchAgain"), nullptr) << "no watch-again button after the level";
  const auto saves = game.GameEngine().Store()->Values();
  const KeyValueStore::Value criticals = ValueOf(game, "uniqueSkillCount");
  const int score = Game::Instance() ? Game::Instance()->Score() : -1;

  // The score screen with its buttons at every size the game supports.
  const struct {
    int w, h;
  } sizes[] = {{1280, 800}, {1920, 1080}, {960, 540}, {1024, 768}, {2560, 1080}, {1280, 720}};
  // The buttons lie on the plates drawn for them (what the focus frames and a click takes).
  const struct {
    const char* node;
    GuiRect plate;
  } buttons[] = {{"Continue", HudElementRows::ScoreContinue}, {"WatchAgain", HudElementRows::ScoreWatchAgain}};
  for (const auto& s : sizes) {
    game.Resize(s.w, s.h);
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h));
    for (const auto& b : buttons) {
      SceneNode* n = game.Find(b.node);
      ASSERT_NE(n, nullptr) << b.node;
      const PixelRect r = n->GetComponent<UiWidget>()->ScreenRect(s.w, s.h);
      const GuiRect::Pixels p = b.plate.PixelsAt(s.w, s.h);
      EXPECT_NEAR(r.x, static_cast<float>(p.left), 3) << b.node << " at " << s.w << "x" << s.h;
      EXPECT_NEAR(r.width, static_cast<float>(p.width), 3) << b.node << " at " << s.w << "x" << s.h;
      EXPECT_NEAR(r.y, static_cast<float>(p.bottom), 3) << b.node << " at " << s.w << "x" << s.h;
      EXPECT_NEAR(r.height, static_cast<float>(p.height), 3) << b.node << " at " << s.w << "x" << s.h;
    }
  }

  // Watched by keyboard focus: the same frames, the same states.
  ASSERT_TRUE(game.KeyTo("WatchAgain"));
  HashLog watched{game, "tutorial", {}};
  ASSERT_TRUE(game.StepUntil([&] { watched.Note(); return game.Scene() == "tutorial"; }, 600));
  ASSERT_TRUE(game.StepUntil([&] { watched.Note(); return watched.hashes.size() > 300; }, 600));
  game.Picture("watching");
  watched.Note();
  ASSERT_NE(game.Find("WatchAgainBar"), nullptr) << "no skip bar while watching";
  ASSERT_TRUE(game.StepUntil([&] { watched.Note(); return game.Scene() != "tutorial"; }, 60 * 300));
  ASSERT_TRUE(game.Reach("ScoreScreen"));
  EXPECT_EQ(watched.hashes.size(), played.hashes.size())
      << "played frames " << played.hashes.begin()->first << "-" << played.hashes.rbegin()->first << ", watched "
      << watched.hashes.begin()->first << "-" << watched.hashes.rbegin()->first;
  int64_t firstDifference = -1;
  for (const auto& [frame, hash] : played.hashes) {
    auto it = watched.hashes.find(frame);
    if (it == watched.hashes.end() || it->second != hash) {
      firstDifference = static_cast<int64_t>(frame);
      break;
    }
  }
  EXPECT_EQ(firstDifference, -1) << "the playback parts from the game at frame counter " << firstDifference;
  EXPECT_TRUE(game.GameEngine().Store()->Values() == saves) << "watching changed the saves";
  EXPECT_TRUE(ValueOf(game, "uniqueSkillCount") == criticals) << "the return counted the level's totals again";
  EXPECT_EQ(Game::Instance() ? Game::Instance()->Score() : -1, score) << "the return shows another score";

  // Esc leaves a playback early, and so does a tap on the skip bar; the saves stay as they were.
  ASSERT_TRUE(game.Click("WatchAgain"));
  ASSERT_TRUE(game.StepUntil(at("tutorial"), 600));
  game.Step(90);
  game.Press(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(game.Reach("ScoreScreen", 120));
  ASSERT_TRUE(game.Tap("WatchAgain"));
  ASSERT_TRUE(game.StepUntil(at("tutorial"), 600));
  game.Step(30);
  ASSERT_TRUE(game.Tap("WatchAgainBar"));
  ASSERT_TRUE(game.Reach("ScoreScreen", 120));
  EXPECT_TRUE(game.GameEngine().Store()->Values() == saves) << "a skipped playback changed the saves";

  // And the story goes on as before.
  ASSERT_TRUE(game.Click("Continue"));
  ASSERT_TRUE(game.Reach("Comics01"));
  game.Quit();
  ExpectNoErrors(game);
}

}  // namespace
}  // namespace sk::test
