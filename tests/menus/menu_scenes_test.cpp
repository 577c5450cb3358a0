#include "menu_fixture.h"
#include "menus/comix_level.h"
#include "menus/main_menu.h"
#include "menus/translations.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/ui_button.h"
#include "platform/render/render_world.h"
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

// The shipped main menu driven by keys alone and by a pad alone: into the settings and back, then
// the Delete key's question answered No and then Yes.
TEST_F(MenuScenesTest, TheMainMenuAnswersKeysAndAPadAlone) {
  struct Device {
    const char* name;
    InputEvent down, up, submit, cancel;
  } devices[] = {
      {"keyboard", InputEvent::Key(kScanDown, true), InputEvent::Key(kScanUp, true), InputEvent::Key(kScanReturn, true),
       InputEvent::Key(kScanEscape, true)},
      {"pad", InputEvent::PadButton(1, kPadDpadDown, true), InputEvent::PadButton(1, kPadDpadUp, true),
       InputEvent::PadButton(1, kPadA, true), InputEvent::PadButton(1, kPadB, true)},
  };
  for (const Device& d : devices) {
    Store().SetString("Language", "English");
    Store().SetInt(game->SlotPrefix() + "Money", 300);
    ASSERT_TRUE(engine->Scenes().LoadSceneNow("MainMenu")) << engine->Scenes().LastError();
    Frames(2);
    auto press = [&](InputEvent e) {
      In().Feed(e);
      Frames(1);
      if (e.kind == InputEvent::E_Kind::KeyDown) e.kind = InputEvent::E_Kind::KeyUp;
      else e.kind = InputEvent::E_Kind::PadButtonUp;
      In().Feed(e);
      Frames(1);
    };
    auto focused = [&] {
      UiWidget* f = RenderWorld::Of().Focused();
      return f ? f->Node().Name() : std::string("(none)");
    };
    EXPECT_EQ(focused(), "StoryButton") << d.name;
    for (int i = 0; i < 4; ++i) press(d.down);
    EXPECT_EQ(focused(), "SettingsButton") << d.name;
    press(d.submit);
    EXPECT_TRUE(engine->FindNode("settingsPanel")->ActiveSelf()) << d.name;
    EXPECT_EQ(focused(), "TabAudio") << d.name;
    press(d.cancel);
    EXPECT_FALSE(engine->FindNode("settingsPanel")->ActiveSelf()) << d.name;
    EXPECT_EQ(focused(), "SettingsButton") << d.name << ": back where it was";

    // Only the Delete key asks; the dialog starts on No.
    In().Feed(InputEvent::Key(kScanDelete, true));
    Frames(1);
    In().Feed(InputEvent::Key(kScanDelete, false));
    Frames(1);
    ASSERT_TRUE(engine->FindNode("DeleteConfirm")->ActiveSelf()) << d.name;
    EXPECT_EQ(focused(), "DeleteNo") << d.name;
    press(d.down);
    EXPECT_EQ(focused(), "DeleteNo") << d.name << ": the menu beneath is out of reach";
    press(d.submit);
    EXPECT_FALSE(engine->FindNode("DeleteConfirm")->ActiveSelf()) << d.name;
    EXPECT_TRUE(Store().HasKey("Language")) << d.name;
    In().Feed(InputEvent::Key(kScanDelete, true));
    Frames(1);
    In().Feed(InputEvent::Key(kScanDelete, false));
    Frames(1);
    press(d.cancel);
    EXPECT_FALSE(engine->FindNode("DeleteConfirm")->ActiveSelf()) << d.name << ": cancel is No";
    EXPECT_TRUE(Store().HasKey("Language")) << d.name;
    In().Feed(InputEvent::Key(kScanDelete, true));
    Frames(1);
    In().Feed(InputEvent::Key(kScanDelete, false));
    Frames(1);
    InputEvent left = d.down.kind == InputEvent::E_Kind::KeyDown ? InputEvent::Key(kScanLeft, true)
                                                                 : InputEvent::PadButton(1, kPadDpadLeft, true);
    press(left);
    EXPECT_EQ(focused(), "DeleteYes") << d.name;
    press(d.submit);
    EXPECT_FALSE(Store().HasKey("Language")) << d.name;
    EXPECT_FALSE(Store().HasKey(game->SlotPrefix() + "Money")) << d.name;
  }
}

// Settings > Keys shows the live table; a slot pressed from the keyboard listens, the next key
// binds (a conflict in the fight group swaps), the table is stored and acts at once; pad slots the
// same; Esc stops listening unchanged; Reset brings the defaults back and forgets the stored table.
TEST_F(MenuScenesTest, TheKeyBindingsPanelRebindsStoresAndResets) {
  Store().SetString("Language", "English");
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("MainMenu")) << engine->Scenes().LastError();
  Frames(2);
  auto press = [&](InputEvent e) {
    In().Feed(e);
    Frames(1);
    e.kind = e.kind == InputEvent::E_Kind::KeyDown ? InputEvent::E_Kind::KeyUp : InputEvent::E_Kind::PadButtonUp;
    In().Feed(e);
    Frames(1);
  };
  auto key = [&](E_Scancode k) { press(InputEvent::Key(k, true)); };
  auto caption = [&](const char* node) { return engine->FindNode(node)->GetComponent<UiButton>()->text; };
  auto focus = [&](const char* node) {
    RenderWorld::Of().SetFocused(engine->FindNode(node)->GetComponent<UiButton>());
  };
  engine->FindNode("SettingsButton")->GetComponent<UiButton>()->Click();
  Frames(1);
  focus("TabKeys");
  key(kScanReturn);
  ASSERT_TRUE(engine->FindNode("PanelKeyBindings")->ActiveSelf());
  ASSERT_TRUE(engine->FindNode("PanelMovement")->ActiveInHierarchy());
  EXPECT_EQ(caption("PanelMovementSlot0Key"), "W, Up");
  EXPECT_EQ(caption("PanelMovementSlot0Pad"), "D-pad up");
  EXPECT_EQ(caption("PanelMovementSlot4Key"), "Space") << "Dodge, read from the live table";
  EXPECT_EQ(caption("PanelMovementSlot4Pad"), "A");

  // Dodge onto L, from the keyboard alone: Enter on the slot, then L.
  focus("PanelMovementSlot4Key");
  key(kScanReturn);
  EXPECT_EQ(caption("PanelMovementSlot4Key"), "Press a key...");
  key(kScanDelete);  // keeps its job: not taken, and no erase question while listening
  EXPECT_EQ(caption("PanelMovementSlot4Key"), "Press a key...");
  EXPECT_FALSE(engine->FindNode("DeleteConfirm")->ActiveSelf());
  key(kScanL);
  EXPECT_EQ(caption("PanelMovementSlot4Key"), "L");
  In().Feed(InputEvent::Key(kScanL, true));
  EXPECT_TRUE(In().GetButton(E_VirtualButton::Dodge)) << "applied at once";
  In().Feed(InputEvent::Key(kScanL, false));
  Frames(1);
  EXPECT_NE(Store().GetString("InputBindings").find("Dodge=k15"), std::string::npos) << Store().GetString("InputBindings");

  // Move up onto S: Move down, which had it, takes W.
  focus("PanelMovementSlot0Key");
  key(kScanSpace);
  key(kScanS);
  EXPECT_EQ(caption("PanelMovementSlot0Key"), "S, Up");
  EXPECT_EQ(caption("PanelMovementSlot1Key"), "W, Down");

  // Esc while listening changes nothing and keeps the settings open.
  focus("PanelMovementSlot0Key");
  key(kScanReturn);
  key(kScanEscape);
  EXPECT_EQ(caption("PanelMovementSlot0Key"), "S, Up");
  EXPECT_TRUE(engine->FindNode("settingsPanel")->ActiveSelf());

  // The pad slot of Dodge onto RB, pressed from the pad.
  focus("PanelMovementSlot4Pad");
  press(InputEvent::PadButton(2, kPadA, true));
  press(InputEvent::PadButton(2, kPadRightShoulder, true));
  EXPECT_EQ(caption("PanelMovementSlot4Pad"), "RB");
  In().Feed(InputEvent::PadButton(2, kPadRightShoulder, true));
  EXPECT_TRUE(In().GetButton(E_VirtualButton::Dodge));
  In().Feed(InputEvent::PadButton(2, kPadRightShoulder, false));

  engine->FindNode("KeysReset")->GetComponent<UiButton>()->Click();
  Frames(2);
  EXPECT_EQ(caption("PanelMovementSlot4Key"), "Space");
  EXPECT_EQ(caption("PanelMovementSlot0Key"), "W, Up");
  EXPECT_FALSE(Store().HasKey("InputBindings"));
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

TEST_F(MenuScenesTest, EveryComicPageAndItsSignStayWholeOnEveryScreenShape) {
  // The page and the sign that leaves it are world quads under an orthographic camera: on 4:3 the
  // height alone would frame them, cutting the page's left edge and the sign off the screen.
  const struct {
    int w, h;
  } shapes[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2560, 1080}};
  const char* comics[] = {"Comics01", "Comics04", "comics08"};
  for (const char* name : comics) {
    ASSERT_TRUE(engine->Scenes().LoadSceneNow(name)) << engine->Scenes().LastError();
    Frames(1);
    const Camera* cam = engine->FindNode("Main Camera")->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    for (const char* part : {"Page", "NextSign"}) {
      SceneNode* n = engine->FindNode(part);
      ASSERT_NE(n, nullptr) << name << " " << part;
      const Vec3 half = n->GetComponent<MeshFilter>()->size * 0.5f;
      for (const auto& s : shapes) {
        for (const Vec3 corner : {n->Position() - half, n->Position() + half}) {
          const Vec3 p = cam->WorldToScreenPoint(corner, s.w, s.h);
          EXPECT_TRUE(p.x >= 0 && p.x <= static_cast<float>(s.w) && p.y >= 0 && p.y <= static_cast<float>(s.h))
              << name << " " << part << " at " << s.w << "x" << s.h << ": a corner at " << p.x << ", " << p.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sk::test
