// The menus played with a keyboard alone and with a pad alone, through SDL's queue: the language
// screen, the main menu, every settings tab, rebinding a control (kept over a relaunch), back out;
// the Delete key's question answered No, then Yes (the next launch asks the language again); the
// keys and pad buttons that used to erase without asking erase nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow_game.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"
#include "shop/gui_shop_buy_info.h"

namespace sk::test {
namespace {

// What the player sees focused (read from the render state, as the host draws it).
std::string Focused(FlowGame& game) {
  UiWidget* w = game.GameEngine().System<RenderWorld>().Focused();
  return w ? w->Node().Name() : std::string("(none)");
}

std::string Caption(FlowGame& game, const char* node) {
  SceneNode* n = game.Find(node);
  UiButton* b = n ? n->GetComponent<UiButton>() : nullptr;
  return b ? b->text : std::string("(not shown)");
}

// One device's menu keys: the same flow runs on the keyboard and on the pad.
struct Device {
  const char* name;
  std::function<void(FlowGame&, int dx, int dy)> move;
  std::function<void(FlowGame&)> submit, cancel;
};

Device Keyboard() {
  return {"keyboard",
          [](FlowGame& g, int dx, int dy) {
            g.Press(dx < 0 ? SDL_SCANCODE_LEFT : dx > 0 ? SDL_SCANCODE_RIGHT : dy > 0 ? SDL_SCANCODE_UP : SDL_SCANCODE_DOWN);
          },
          [](FlowGame& g) { g.Press(SDL_SCANCODE_RETURN); }, [](FlowGame& g) { g.Press(SDL_SCANCODE_ESCAPE); }};
}

Device Pad() {
  return {"pad",
          [](FlowGame& g, int dx, int dy) {
            g.PadPress(dx < 0   ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                       : dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                       : dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP
                                : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
          },
          [](FlowGame& g) { g.PadPress(SDL_CONTROLLER_BUTTON_A); },
          [](FlowGame& g) { g.PadPress(SDL_CONTROLLER_BUTTON_B); }};
}

// Moves the focus with the device until it is on `node` (at most `tries` presses of one
// direction); false (with the focus it ended on) when it never got there.
bool MoveTo(FlowGame& game, const Device& d, const char* node, int dx, int dy, int tries = 8) {
  for (int i = 0; i < tries && Focused(game) != node; ++i) d.move(game, dx, dy);
  game.Step(2);
  EXPECT_EQ(Focused(game), node) << d.name;
  return Focused(game) == node;
}

// From the language screen to the main menu, into the settings, every tab, rebinding one
// control, then out again. Leaves the main menu showing.
void SettingsTour(FlowGame& game, const Device& d, const std::function<void()>& rebind) {
  ASSERT_TRUE(game.Reach("Start"));
  EXPECT_EQ(Focused(game), "TurkceButton");
  ASSERT_TRUE(MoveTo(game, d, "EnglishButton", 1, 0));
  d.submit(game);
  ASSERT_TRUE(game.Reach("MainMenu"));
  EXPECT_EQ(Focused(game), "StoryButton");
  ASSERT_TRUE(MoveTo(game, d, "SettingsButton", 0, -1));
  d.submit(game);
  game.Step(5);
  ASSERT_NE(game.Find("settingsPanel"), nullptr) << d.name;
  EXPECT_EQ(Focused(game), "TabAudio");
  game.Picture("settings-audio");
  // Tabs in order; from inside a panel, Up leads back to the row of tabs (whichever is above).
  const char* tabs[] = {"TabAudio", "TabVideo", "TabGame", "TabControls", "TabKeys"};
  const char* panels[] = {"PanelAudio", "PanelVideo", "PanelGame", "PanelControls", "PanelKeyBindings"};
  auto tabIndex = [&] {
    for (int i = 0; i < 5; ++i)
      if (Focused(game) == tabs[i]) return i;
    return -1;
  };
  auto backToTabs = [&] {
    for (int i = 0; i < 8 && tabIndex() < 0; ++i) d.move(game, 0, 1);
    ASSERT_GE(tabIndex(), 0) << d.name << ": Up never reached the tabs, stopped on " << Focused(game);
  };
  // Into the audio panel: a slider moves sideways.
  ASSERT_TRUE(MoveTo(game, d, "MusicSlider", 0, -1, 2));
  d.move(game, -1, 0);
  for (int i = 1; i < 5; ++i) {
    backToTabs();
    ASSERT_TRUE(MoveTo(game, d, tabs[i], tabIndex() < i ? 1 : -1, 0, 5));
    d.submit(game);
    game.Step(3);
    EXPECT_NE(game.Find(panels[i]), nullptr) << d.name << " " << panels[i];
    game.Picture(std::string(panels[i]) + "-" + d.name);
  }
  rebind();
  game.Picture(std::string("rebound-") + d.name);
  d.cancel(game);
  game.Step(3);
  EXPECT_EQ(game.Find("settingsPanel"), nullptr) << d.name << ": Back closes the settings";
  EXPECT_EQ(Focused(game), "SettingsButton");
}

TEST(FlowMenus, KeyboardAloneSettingsRebindingAndTheDeleteQuestion) {
  REQUIRE_GL();
  FlowGame game("menus-keyboard");
  ASSERT_TRUE(game.Launch());
  const Device d = Keyboard();
  SettingsTour(game, d, [&] {
    // Dodge onto L: the first Keys panel is Movement, Dodge its fifth row.
    ASSERT_TRUE(MoveTo(game, d, "PanelMovementSlot4Key", 0, -1, 7));
    EXPECT_EQ(Caption(game, "PanelMovementSlot4Key"), "Space");
    d.submit(game);
    EXPECT_EQ(Caption(game, "PanelMovementSlot4Key"), "Press a key...");
    game.Press(SDL_SCANCODE_L);
    EXPECT_EQ(Caption(game, "PanelMovementSlot4Key"), "L");
  });
  game.Quit();

  // The stored language and the new key came back with the relaunch.
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(MoveTo(game, d, "SettingsButton", 0, -1));
  d.submit(game);
  ASSERT_TRUE(MoveTo(game, d, "TabKeys", 1, 0));
  d.submit(game);
  game.Step(3);
  EXPECT_EQ(Caption(game, "PanelMovementSlot4Key"), "L");
  d.cancel(game);
  game.Step(3);

  // Backspace asks nothing; Delete asks, No keeps, Esc is No, Yes erases.
  game.Press(SDL_SCANCODE_BACKSPACE);
  game.Step(3);
  EXPECT_EQ(game.Find("DeleteConfirm"), nullptr);
  game.Press(SDL_SCANCODE_DELETE);
  game.Step(3);
  ASSERT_NE(game.Find("DeleteConfirm"), nullptr);
  EXPECT_EQ(Focused(game), "DeleteNo");
  game.Picture("delete-question");
  d.submit(game);
  game.Step(3);
  EXPECT_EQ(game.Find("DeleteConfirm"), nullptr);
  game.Press(SDL_SCANCODE_DELETE);
  d.cancel(game);
  game.Step(3);
  EXPECT_EQ(game.Find("DeleteConfirm"), nullptr) << "Esc answers No";
  EXPECT_TRUE(game.GameEngine().Store()->HasKey("Language"));
  game.Press(SDL_SCANCODE_DELETE);
  ASSERT_TRUE(MoveTo(game, d, "DeleteYes", -1, 0, 2));
  d.submit(game);
  game.Step(3);
  EXPECT_FALSE(game.GameEngine().Store()->HasKey("Language"));
  game.Quit();

  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start")) << "everything went: the language is asked again";
  game.Quit();
  ExpectNoErrors(game);
}

TEST(FlowMenus, PadAloneSettingsAndRebindingAndBackNeverErases) {
  REQUIRE_GL();
  FlowGame game("menus-pad");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.PlugPad());
  const Device d = Pad();
  SettingsTour(game, d, [&] {
    // Dodge's pad button onto RB.
    ASSERT_TRUE(MoveTo(game, d, "PanelMovementSlot4Key", 0, -1, 7));
    ASSERT_TRUE(MoveTo(game, d, "PanelMovementSlot4Pad", 1, 0, 1));
    EXPECT_EQ(Caption(game, "PanelMovementSlot4Pad"), "A");
    d.submit(game);
    EXPECT_EQ(Caption(game, "PanelMovementSlot4Pad"), "Press a pad button...");
    game.PadPress(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(Caption(game, "PanelMovementSlot4Pad"), "RB");
  });
  game.PadPress(SDL_CONTROLLER_BUTTON_BACK);
  game.Step(3);
  EXPECT_EQ(game.Find("DeleteConfirm"), nullptr) << "pad Back asks nothing";
  EXPECT_TRUE(game.GameEngine().Store()->HasKey("Language"));
  game.Quit();
  ExpectNoErrors(game);
}

// The shop is sprites, not widgets: its buttons still take the focus. Survival by keys, Tab opens
// the shop, the focus walks it, an item's dialog opens and closes, Esc closes the shop.
TEST(FlowMenus, KeyboardAloneInTheSurvivalShop) {
  REQUIRE_GL();
  FlowGame game("menus-shop-keyboard");
  ASSERT_TRUE(game.Launch());
  const Device d = Keyboard();
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(MoveTo(game, d, "EnglishButton", 1, 0));
  d.submit(game);
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(MoveTo(game, d, "SurvivalButton", 0, -1));
  d.submit(game);
  ASSERT_TRUE(game.Reach("dojo", 900, 240));  // past the round's opening call
  game.Press(SDL_SCANCODE_TAB);
  game.Step(30);
  const std::string first = Focused(game);
  EXPECT_EQ(first.rfind("ControlArea", 0), 0u) << first;
  game.Picture("shop");
  d.submit(game);  // the first combo's buy dialog
  game.Step(5);
  game.Picture("shop-item");
  EXPECT_NE(Focused(game), first) << "the dialog has the focus";
  {
    // The frame shows on the dialog's own picture, not round the touch area reaching below it.
    const RenderWorld& world = game.GameEngine().System<RenderWorld>();
    const UiWidget* focus = world.Focused();
    ASSERT_NE(focus, nullptr);
    const PixelRect frame = focus->FocusRect(world.TargetWidth(), world.TargetHeight());
    const GuiRect::Pixels panel = GuiShopBuyInfo::B().PixelsAt(world.TargetWidth(), world.TargetHeight());
    EXPECT_GE(frame.x, static_cast<float>(panel.left));
    EXPECT_GE(frame.y, static_cast<float>(panel.bottom));
    EXPECT_LE(frame.x + frame.width, static_cast<float>(panel.left + panel.width));
    EXPECT_LE(frame.y + frame.height, static_cast<float>(panel.bottom + panel.height));
  }
  d.cancel(game);
  game.Step(5);
  EXPECT_EQ(Focused(game), first) << "back on the item";
  d.move(game, 0, -1);
  game.Picture("shop-moved");
  d.cancel(game);
  game.Step(10);
  EXPECT_EQ(Focused(game), "(none)") << "the shop closed; the fight has the keys";
  game.Picture("shop-closed");
  game.Quit();
  ExpectNoErrors(game);
}

}  // namespace
}  // namespace sk::test
