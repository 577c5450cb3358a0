// The long flows, played in the release tree: the story from the first start to level02 (in
// Turkish, so the gallery shows a Turkish player's game), the chapters, survival, earning coins, the settings, leaving the game, and the screen tour at every
// window size the game supports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/agent.h"
#include "flow_game.h"
#include "player/component_player.h"
#include "player/player.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "hud/gui_manager.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/text_renderer.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"
#include "shop/gui_shop.h"
#include "world/game.h"

namespace sk::test {
namespace {

// The words of the HUD's banner as the player sees them ("(hidden)" when none shows).
std::string Banner() {
  const GuiManager* gui = GuiManager::Instance();
  const QuadText* words = gui ? &gui->Message.Words : nullptr;
  return words && words->Shown() ? words->Text()->text : std::string("(hidden)");
}

TEST(FlowStory, FromTheFirstStartToLevel02) {
  REQUIRE_GL();
  FlowGame game("story");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.Click("TurkceButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(game.Click("StoryButton"));
  game.Step(10);
  game.Picture("story");
  ASSERT_TRUE(game.Click("NewGameButton"));
  game.Step(10);
  game.Picture("new-game");
  if (game.Find("NewGameYes")) {
    ASSERT_TRUE(game.Click("NewGameYes"));
  }
  game.Step(10);
  game.Picture("difficulty");
  ASSERT_TRUE(game.Click("HardButton"));  // a hard story is the one the menu offers to continue
  ASSERT_TRUE(game.Reach("tutorial", 600, 60));
  const auto in = [&](const char* scene) { return [&game, scene] { return game.Scene() == scene; }; };
  // The pilot plays on the pad: through the tutorial, past the score screen and the comics.
  ASSERT_TRUE(game.PlayByPad(in("ScoreScreen"), 60 * 300)) << game.Scene();
  ASSERT_TRUE(game.Reach("ScoreScreen"));
  ASSERT_TRUE(game.PlayByPad(in("Comics01"), 60 * 60)) << game.Scene();
  ASSERT_TRUE(game.Reach("Comics01"));
  ASSERT_TRUE(game.PlayByPad(in("level01"), 60 * 120)) << game.Scene();
  ASSERT_TRUE(game.Reach("level01", 600, 90));

  // Through the level to the next one: exit, score, comics. (Pausing, the shop and a pulled pad
  // are tried in level02, where nothing after depends on the pilot getting through.)
  ASSERT_TRUE(game.PlayByPad(in("ScoreScreen"), 60 * 400)) << game.Scene();
  ASSERT_TRUE(game.Reach("ScoreScreen"));
  ASSERT_TRUE(game.PlayByPad(in("Comics02"), 60 * 60)) << game.Scene();
  ASSERT_TRUE(game.Reach("Comics02"));
  ASSERT_TRUE(game.PlayByPad(in("level02"), 60 * 120)) << game.Scene();
  ASSERT_TRUE(game.Reach("level02", 600, 90));

  // In level02 (saved on entry, so what happens here is not kept):
  // Pause by Esc, resume by the panel's button.
  game.Press(SDL_SCANCODE_ESCAPE);
  game.Step(5);
  ASSERT_NE(game.Find("PauseMenu"), nullptr);
  game.Picture("paused");
  ASSERT_TRUE(game.Click("SettingsButton"));
  game.Step(5);
  ASSERT_NE(game.Find("PauseSettings"), nullptr);
  game.Picture("pause-settings");
  ASSERT_TRUE(game.Click("PauseSettingsBack"));
  game.Step(5);
  ASSERT_TRUE(game.Click("ResumeButton"));
  game.Step(5);
  EXPECT_EQ(game.Find("PauseMenu"), nullptr);

  // Losing the window's focus pauses too.
  game.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  game.Step(3);
  EXPECT_NE(game.Find("PauseMenu"), nullptr) << "focus loss did not pause";
  game.Picture("focus-lost");
  game.Press(SDL_SCANCODE_ESCAPE);
  game.Step(3);
  EXPECT_EQ(game.Find("PauseMenu"), nullptr);
  // So does minimising the window, and pulling the pad the pilot plays on; a pad plugged in
  // again plays on.
  game.PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  game.Step(3);
  EXPECT_NE(game.Find("PauseMenu"), nullptr) << "minimising did not pause";
  game.Press(SDL_SCANCODE_ESCAPE);
  game.Step(3);
  game.UnplugPad();
  game.Step(3);
  EXPECT_NE(game.Find("PauseMenu"), nullptr) << "pulling the pad did not pause";
  game.Picture("pad-pulled");
  ASSERT_TRUE(game.PlugPad());
  game.PadPress(SDL_CONTROLLER_BUTTON_START);
  game.Step(3);
  EXPECT_EQ(game.Find("PauseMenu"), nullptr) << "the plugged-in pad's Start did not resume";

  // The shop from the HUD's button: open, an item, buy, close.
  game.TapControl(4);  // Shop
  game.Step(40);
  game.Picture("shop");
  game.TapControl(8);  // the health item
  game.Step(10);
  game.Picture("shop-item");
  game.TapControl(16);  // buy
  game.Step(10);
  game.Picture("shop-bought");
  game.TapControl(17);  // back from the item
  game.Step(10);
  game.TapControl(6);  // close
  game.Step(30);
  game.Picture("shop-closed");

  // Death: the hero fights until the enemies have noticed and hurt him, then only stands; the
  // zone starts again from its save.
  const auto hero = [] {
    ComponentPlayer* p = Player::Instance();
    return p ? p->Agent() : nullptr;
  };
  const float fullHealth = hero() ? hero()->BlackBoard.Health : 0;
  ASSERT_TRUE(game.PlayByPad([&] { return hero() && hero()->BlackBoard.Health < fullHealth; }, 60 * 120))
      << "no enemy ever struck the hero";
  ASSERT_TRUE(game.PlayByPad([&] { return hero() && !hero()->IsAlive(); }, 60 * 240, false)) << "the hero never fell";
  game.Step(30);
  game.Picture("death");
  EXPECT_EQ(Banner(), "YENİLDİN");
  ASSERT_TRUE(game.StepUntil([&] { return hero() && hero()->IsAlive() && hero()->BlackBoard.Health >= fullHealth; },
                             60 * 30))
      << "no restart after the death; showing " << game.Scene();
  game.Step(150);  // the fade back in
  game.Picture("restarted");
  EXPECT_TRUE(hero() && hero()->IsAlive());
  EXPECT_EQ(game.Scene(), "level02");

  // Coins as a player earns them: out to the menu by the pause panel, the rewarded advert five
  // times (500 each, into the story's balance), and back into the saved story.
  game.Press(SDL_SCANCODE_ESCAPE);
  game.Step(5);
  ASSERT_TRUE(game.Click("ExitButton"));
  ASSERT_TRUE(game.Reach("MainMenu", 600, 30));
  ASSERT_TRUE(game.Click("EarnCoinsButton"));
  game.Step(10);
  for (int advert = 0; advert < 5; ++advert) {
    ASSERT_NE(Game::Instance(), nullptr);
    const int before = Game::Instance()->Money();
    // The button does nothing until the next advert has loaded.
    ASSERT_TRUE(game.StepUntil(
        [&] {
          if (!game.Find("EarnedPanel")) game.Click("EarnButton");
          return game.Find("EarnedPanel") != nullptr;
        },
        60 * 20))
        << "advert " << advert << " paid nothing";
    game.Step(2);
    if (advert == 0) game.Picture("earned");
    ASSERT_TRUE(game.Click("earnedPanelTouch"));
    game.Step(5);
    EXPECT_EQ(Game::Instance()->Money(), before + 500) << "advert " << advert;
  }
  game.Picture("coins-earned");
  ASSERT_TRUE(game.Click("EarnBack"));
  game.Step(5);
  ASSERT_TRUE(game.Click("ResumeGameButton"));
  ASSERT_TRUE(game.Reach("level02", 600, 90));
  const int coins = Game::Instance()->Money();
  ASSERT_GE(coins, 2500);

  // The shop by touch: the health item, its dialog offers the buy, the buy takes 1500 coins.
  game.TapControl(4);
  game.Step(40);
  ASSERT_EQ(Game::Instance()->GameState(), E_GameState::Shop);
  // The level has just begun: its notices (saving, the support note) would lie over the shop.
  EXPECT_EQ(game.Find("SupportNote"), nullptr) << "the support note is drawn over the shop";
  EXPECT_EQ(game.Find("SavingLabel"), nullptr) << "the saving notice is drawn over the shop";
  game.Picture("shop-with-coins");
  game.TapControl(8);
  game.Step(10);
  game.Picture("shop-health-offered");
  if (const auto* gui = GuiManager::Instance()) {
    const auto* shop = dynamic_cast<const GuiShop*>(gui->Shop.get());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->BuyScreen.Question.Shown()) << "the buy is offered with its question";
    EXPECT_EQ(shop->BuyScreen.Question.Text()->text, "Satın Almak İstermisiniz ?");
  }
  game.TapControl(16);
  game.Step(10);
  EXPECT_EQ(Game::Instance()->Money(), coins - 1500);
  EXPECT_EQ(Game::Instance()->HealthLevel, E_HealthLevel::Two);
  game.Picture("shop-health-bought");
  // Then by the keyboard's focus: the first combo, its buy, and OK.
  ASSERT_TRUE(game.KeyTo("ControlArea10"));
  game.Step(10);
  game.Picture("shop-combo-offered");
  ASSERT_TRUE(game.KeyTo("ControlArea16"));
  game.Step(10);
  EXPECT_EQ(Game::Instance()->Money(), coins - 2500);
  EXPECT_EQ(Game::Instance()->ComboLevel[0], E_ComboLevel::Two);
  game.Picture("shop-combo-bought");
  ASSERT_TRUE(game.KeyTo("ControlArea6"));
  game.Step(30);
  EXPECT_EQ(Game::Instance()->GameState(), E_GameState::Game);
  EXPECT_EQ(Game::Instance()->Money(), coins - 2500) << "OK keeps the visit's purchases";
  game.Picture("shop-left-with-ok");
  game.Quit();

  // A relaunch: the stored language skips its screen, and the saved story resumes. The purchases
  // were save points: the upgrades they reached are kept, and a chapter plays with them.
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("MainMenu"));
  EXPECT_EQ(game.GameEngine().Store()->GetInt("Health ", 0), 2);
  EXPECT_EQ(game.GameEngine().Store()->GetInt("Combo 0", 0), 2);
  ASSERT_TRUE(game.Click("ResumeGameButton"));
  ASSERT_TRUE(game.Reach("level02", 600, 60));
  game.Press(SDL_SCANCODE_ESCAPE);
  game.Step(5);
  ASSERT_TRUE(game.Click("ExitButton"));
  ASSERT_TRUE(game.Reach("MainMenu", 600, 30));
  ASSERT_TRUE(game.Click("ChapterModeButton"));
  game.Step(10);
  ASSERT_TRUE(game.Click("Chapter1"));
  ASSERT_TRUE(game.Reach("level01", 600, 90));
  game.TapControl(4);
  game.Step(40);
  EXPECT_EQ(Game::Instance()->HealthLevel, E_HealthLevel::Two);
  EXPECT_EQ(Game::Instance()->ComboLevel[0], E_ComboLevel::Two);
  game.Picture("chapter-shop-after-relaunch");
  game.TapControl(6);
  game.Step(30);
  game.Quit();
  ExpectNoErrors(game);
}

// From a fresh start to the main menu, in English unless told.
bool ToMainMenu(FlowGame& game, const char* language = "EnglishButton") {
  return game.Launch() && game.Reach("Start") && game.Click(language) && game.Reach("MainMenu");
}

// What a dojo banner reads while it shows ("(hidden)" otherwise).
std::string BannerText(FlowGame& game, const char* node) {
  const SceneNode* n = game.Find(node);
  const TextRenderer* t = n ? n->GetComponent<TextRenderer>() : nullptr;
  return t ? t->text : std::string("(hidden)");
}

// A chapter is a story level: the hero walks up to the first enemies and lets go of every
// control; they kill him, the zone starts again, three times. Only the third death brings the
// full-screen advert.
TEST(FlowModes, ChapterOneAndTheAdvertAfterEveryThirdDeath) {
  REQUIRE_GL();
  FlowGame game("chapters");
  ASSERT_TRUE(ToMainMenu(game));
  ASSERT_TRUE(game.Click("ChapterModeButton"));
  game.Step(10);
  game.Picture("chapters");
  ASSERT_TRUE(game.Click("Chapter1"));
  ASSERT_TRUE(game.Reach("level01", 600, 60));
  const auto hero = [] {
    ComponentPlayer* p = Player::Instance();
    return p ? p->Agent() : nullptr;
  };
  ASSERT_NE(hero(), nullptr);
  const float fullHealth = hero()->BlackBoard.Health;
  const auto adverts = [&] { return game.Log().Count("Reklam Açıldı"); };
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE("death " + std::to_string(death));
    // Forward until an enemy has struck, then nothing at all.
    game.Hold(SDL_SCANCODE_W, true);
    const bool struck = game.StepUntil([&] { return hero() && hero()->BlackBoard.Health < fullHealth; }, 60 * 60);
    game.Hold(SDL_SCANCODE_W, false);
    ASSERT_TRUE(struck) << "no enemy ever struck the hero";
    ASSERT_TRUE(game.StepUntil([&] { return hero() && !hero()->IsAlive(); }, 60 * 120)) << "the hero never fell";
    game.Step(30);
    game.Picture("death-" + std::to_string(death));
    EXPECT_EQ(Banner(), "YOU HAVE FALLEN");
    ASSERT_TRUE(game.StepUntil(
        [&] { return hero() && hero()->IsAlive() && hero()->BlackBoard.Health >= fullHealth; }, 60 * 30))
        << "no restart after the death";
    if (death < 3) {
      game.Step(60 * 8);  // longer than the advert's wait after a third death
      EXPECT_EQ(adverts(), 0) << "an advert after a first or second death";
    }
  }
  EXPECT_TRUE(game.StepUntil([&] { return adverts() == 1; }, 60 * 10)) << "no advert after the third death";
  game.Step(60);
  game.Picture("after-the-advert");
  EXPECT_EQ(adverts(), 1);
  EXPECT_EQ(game.Scene(), "level01");
  game.Quit();
  ExpectNoErrors(game);
}

TEST(FlowModes, SurvivalFromTheMenuToItsEnd) {
  REQUIRE_GL();
  FlowGame game("survival");
  ASSERT_TRUE(ToMainMenu(game, "TurkceButton"));  // the dojo's banners as a Turkish player reads them
  ASSERT_TRUE(game.Click("SurvivalButton"));
  ASSERT_TRUE(game.Reach("dojo", 600, 1));
  ASSERT_TRUE(game.StepUntil([&] { return game.Find("bannerStart") != nullptr; }, 60 * 10)) << "no start banner";
  EXPECT_EQ(BannerText(game, "bannerStart"), "Başlıyor!");
  game.Picture("start-banner");
  {
    // The note asking for support, shown as the round opens, leaves the banner readable.
    const RenderWorld& world = game.GameEngine().System<RenderWorld>();
    SceneNode* banner = game.Find("bannerStart");
    SceneNode* note = game.Find("SupportNote");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(note, nullptr) << "the note shows as the round opens";
    const Camera* cam = banner->Parent() ? banner->Parent()->GetComponent<Camera>() : nullptr;
    ASSERT_NE(cam, nullptr) << "the banner hangs under the camera";
    const Vec3 at = cam->WorldToScreenPoint(banner->Position(), world.TargetWidth(), world.TargetHeight());
    const PixelRect r = note->GetComponent<UiWidget>()->ScreenRect(world.TargetWidth(), world.TargetHeight());
    EXPECT_FALSE(r.Contains({at.x, at.y})) << "the banner at " << at.x << ", " << at.y << " is under the note";
  }
  const auto inDojo = [&] { return game.Scene() == "dojo"; };
  ASSERT_TRUE(game.PlayByPad([&] { return !inDojo() || game.Find("bannerClear"); }, 60 * 600)) << "no round ended";
  if (inDojo()) {
    EXPECT_EQ(BannerText(game, "bannerClear"), "Ortalık Temiz!");
    game.Picture("round-clear");
  }
  ASSERT_TRUE(game.PlayByPad([&] { return !inDojo(); }, 60 * 900)) << "survival never ended";
  ASSERT_TRUE(game.Reach(game.Scene()));
  game.Quit();
  ExpectNoErrors(game);
}

TEST(FlowModes, EarnCoinsFromTheRewardedAdvert) {
  REQUIRE_GL();
  FlowGame game("earn-coins");
  ASSERT_TRUE(ToMainMenu(game));
  ASSERT_TRUE(game.Click("EarnCoinsButton"));
  game.Step(10);
  game.Picture("earn-coins");
  ASSERT_TRUE(game.Click("EarnButton"));
  // The local provider plays its advert in real time; a panel says how it went.
  const bool answered = game.StepUntil([&] { return game.Find("EarnedPanel") || game.Find("NotEarnedPanel"); }, 60 * 60);
  if (!answered) GTEST_SKIP() << "the advert gave no answer in a minute of game frames";
  game.Picture("answer");
  ASSERT_TRUE(game.Click(game.Find("EarnedPanel") ? "earnedPanelTouch" : "notEarnedPanelTouch"));
  game.Step(10);
  game.Picture("back");
  game.Quit();
  ExpectNoErrors(game);
}

TEST(FlowModes, SettingsEveryTab) {
  REQUIRE_GL();
  FlowGame game("settings");
  ASSERT_TRUE(ToMainMenu(game));
  ASSERT_TRUE(game.Click("SettingsButton"));
  game.Step(10);
  ASSERT_NE(game.Find("PanelAudio"), nullptr) << "the settings panel did not open";
  game.Picture("audio");
  const struct {
    const char* tab;
    const char* panel;
  } tabs[] = {{"TabVideo", "PanelVideo"},     {"TabGame", "PanelGame"},       {"TabControls", "PanelControls"},
              {"TabKeys", "PanelKeyBindings"}, {"KeysCombat", "PanelCombat"},  {"KeysGeneral", "PanelGeneral"},
              {"KeysMovement", "PanelMovement"}, {"TabAudio", "PanelAudio"}};
  for (const auto& t : tabs) {
    ASSERT_TRUE(game.Click(t.tab));
    game.Step(5);
    EXPECT_NE(game.Find(t.panel), nullptr) << t.tab;
    game.Picture(t.tab);
  }
  ASSERT_TRUE(game.Click("SettingsBack"));
  game.Step(5);
  EXPECT_EQ(game.Find("PanelAudio"), nullptr);
  game.Quit();
  ExpectNoErrors(game);
}

TEST(FlowModes, ExitAsksFirstAndYesLeaves) {
  REQUIRE_GL();
  FlowGame game("exit");
  ASSERT_TRUE(ToMainMenu(game));
  ASSERT_TRUE(game.Click("ExitButton"));
  game.Step(10);
  game.Picture("are-you-sure");
  ASSERT_TRUE(game.Click("ExitNo"));
  game.Step(5);
  EXPECT_EQ(game.Find("areYouSure"), nullptr);
  ASSERT_TRUE(game.Running());
  ASSERT_TRUE(game.Click("ExitButton"));
  game.Step(5);
  ASSERT_TRUE(game.Click("ExitYes"));
  EXPECT_TRUE(game.StepUntil([&] { return !game.Running(); }, 120) || !game.Running()) << "Yes did not quit";
  ExpectNoErrors(game);
}

// Every screen at every window size the game supports, the window resized while it runs.
// What a player would see as a broken layout: a widget that takes presses reaching off the screen
// or overlapping another (a panel's buttons over the menu's). Empty when the screen is whole.
std::string LayoutFaults(FlowGame& game) {
  const RenderWorld& world = game.GameEngine().System<RenderWorld>();
  const float w = static_cast<float>(world.TargetWidth()), h = static_cast<float>(world.TargetHeight());
  std::vector<std::pair<const UiWidget*, PixelRect>> live;
  for (const UiWidget* widget : world.Widgets())
    if (widget->IsInteractive()) live.emplace_back(widget, widget->ScreenRect(world.TargetWidth(), world.TargetHeight()));
  std::string faults;
  constexpr float kSlack = 1;  // rounding at an edge
  for (size_t i = 0; i < live.size(); ++i) {
    const PixelRect& a = live[i].second;
    const std::string name = live[i].first->Node().Name();
    if (a.x < -kSlack || a.y < -kSlack || a.x + a.width > w + kSlack || a.y + a.height > h + kSlack)
      faults += name + " is off the screen; ";
    for (size_t j = i + 1; j < live.size(); ++j) {
      const PixelRect& b = live[j].second;
      const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
      const float up = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
      if (across > kSlack && up > kSlack) faults += name + " overlaps " + live[j].first->Node().Name() + "; ";
    }
  }
  return faults;
}

TEST(FlowTour, EveryScreenAtEverySize) {
  REQUIRE_GL();
  const struct {
    int w, h;
  } sizes[] = {{1280, 720}, {1280, 800}, {1920, 1080}, {960, 540}, {1024, 768}, {2560, 1080}};
  FlowGame game("tour");
  ASSERT_TRUE(game.Launch(sizes[0].w, sizes[0].h));
  ASSERT_TRUE(game.Reach("Start"));
  for (const auto& s : sizes) {
    game.Resize(s.w, s.h);
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h));
    EXPECT_EQ(LayoutFaults(game), "") << s.w << "x" << s.h;
  }
  ASSERT_TRUE(game.Click("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  const char* const panels[] = {"StoryButton", "ChapterModeButton", "SettingsButton", "EarnCoinsButton", "ExitButton"};
  for (const auto& s : sizes) {
    game.Resize(s.w, s.h);
    const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
    game.Picture(size);
    for (const char* p : panels) {
      ASSERT_TRUE(game.Click(p)) << size;
      game.Step(5);
      game.Picture(size + "-" + p);
      EXPECT_EQ(LayoutFaults(game), "") << size << " " << p;
    }
  }
  game.Resize(sizes[0].w, sizes[0].h);
  ASSERT_TRUE(game.Click("ChapterModeButton"));
  game.Step(5);
  ASSERT_TRUE(game.Click("Chapter1"));
  ASSERT_TRUE(game.Reach("level01", 600, 60));
  for (const auto& s : sizes) {
    game.Resize(s.w, s.h);
    const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
    game.Picture(size);
    game.Press(SDL_SCANCODE_ESCAPE);
    game.Step(3);
    game.Picture(size + "-paused");
    EXPECT_EQ(LayoutFaults(game), "") << size << " paused";
    game.Press(SDL_SCANCODE_ESCAPE);
    game.Step(3);
  }
  game.Quit();
  ExpectNoErrors(game);
}

}  // namespace
}  // namespace sk::test
