#include "menu_fixture.h"
#include "menus/comix_level.h"
#include "menus/main_menu.h"
#include "menus/translations.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_label.h"
#include "platform/scene_manager.h"

namespace sk::test {
namespace {

class MenuScenesTest : public MenuTest {};

TEST_F(MenuScenesTest, EverySceneOfTheChainLoadsAndRuns) {
  const char* scenes[] = {"Start", "MainMenu", "Loading", "Comics01", "Comics02", "Comics03", "Comics04",
                          "Comics05", "Comics06", "Comics07", "comics08"};
  for (const char* s : scenes) {
    ASSERT_TRUE(engine->Scenes().LoadSceneNow(s)) << engine->Scenes().LastError();
    Frames(3);
  }
  SceneManager& m = engine->Scenes();
  EXPECT_EQ(m.SceneName(0), "Start");
  EXPECT_EQ(m.SceneName(1), "Loading") << "the loading screen's own build index";
  EXPECT_GE(m.BuildIndexOf("comics08"), 0);
}

TEST_F(MenuScenesTest, TheMainMenuSpeaksTheChosenLanguage) {
  Store().SetString("Language", "Turkçe");
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("MainMenu")) << engine->Scenes().LastError();
  Frames(2);
  auto caption = [&](const char* node) {
    SceneNode* n = engine->FindNode(node);
    if (!n) return std::string("(missing)");
    if (auto* b = n->GetComponent<UiButton>()) return b->text;
    return n->GetComponent<UiLabel>()->text;
  };
  EXPECT_EQ(caption("StoryButton"), "HİKAYE MODU");
  EXPECT_EQ(caption("Motto"), "Kılıcın Yolu");
  EXPECT_EQ(caption("NewGameText"), "Yeni Oyuna Başlamak İstermisiniz ?") << "hidden panels are written too";
  Store().SetString("Language", "English");
  Frames(1);
  EXPECT_EQ(caption("StoryButton"), "STORY MODE");
  EXPECT_EQ(caption("ExitButton"), "EXIT");
}

// The earn-coins button opens the advert panel with the stored balance, and a result panel closes
// at a touch.
TEST_F(MenuScenesTest, EarnCoinsOpensTheAdvertPanelWithTheBalance) {
  Store().SetInt(game->SlotPrefix() + "Money", 740);
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("MainMenu")) << engine->Scenes().LastError();
  Frames(2);
  SceneNode* panel = engine->FindNode("earnCoins");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveSelf());
  engine->FindNode("EarnCoinsButton")->GetComponent<UiButton>()->Click();
  Frames(1);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FALSE(engine->FindNode("ComingSoon")->ActiveSelf()) << "no more coming-soon notice";
  EXPECT_EQ(engine->FindNode("CoinBalance")->GetComponent<UiLabel>()->text, "740");

  SceneNode* lost = engine->FindNode("NotEarnedPanel");
  ASSERT_NE(lost, nullptr);
  lost->SetActive(true);
  engine->FindNode("notEarnedPanelTouch")->GetComponent<UiButton>()->Click();
  Frames(1);
  EXPECT_FALSE(lost->ActiveSelf());
}

// The settings button and its panel once shared an id, so the button "showed" itself.
TEST_F(MenuScenesTest, TheSettingsButtonOpensTheSettingsPanel) {
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("MainMenu")) << engine->Scenes().LastError();
  Frames(2);
  SceneNode* panel = engine->FindNode("settingsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveSelf());
  engine->FindNode("SettingsButton")->GetComponent<UiButton>()->Click();
  Frames(1);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(engine->FindNode("SettingsBack")->ActiveInHierarchy());
  engine->FindNode("SettingsBack")->GetComponent<UiButton>()->Click();
  Frames(1);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(MenuScenesTest, ComicsLeadIntoTheLevelsInOrder) {
  for (int i = 1; i <= 7; ++i) {
    std::string name = "Comics0" + std::to_string(i);
    ASSERT_TRUE(engine->Scenes().LoadSceneNow(name)) << engine->Scenes().LastError();
    Frames(1);
    ComixLevel* c = engine->FindNode("Comic")->GetComponent<ComixLevel>();
    EXPECT_EQ(c->NextLevel, "level0" + std::to_string(i));
  }
}

}  // namespace
}  // namespace sk::test
