// The level's HUD through the real host, in both languages: the gallery at every window size the
// game supports, the pause picture and the shop by touch, each touch at the centre of the
// picture the player sees; the shop's and the HUD's words in the player's language.
#include <gtest/gtest.h>

#include <string>

#include "flow_game.h"
#include "hud/gui_elements.h"
#include "hud/gui_manager.h"
#include "menus/paused.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_quad.h"
#include "platform/render/text_renderer.h"
#include "platform/scene_node.h"
#include "shop/gui_shop.h"
#include "world/game.h"

namespace sk::test {
namespace {

// Taps the centre of a HUD quad as drawn: its batch's node-local pixels on the render target.
void TapPicture(FlowGame& game, const SpriteQuad* quad) {
  ASSERT_NE(quad, nullptr);
  const RenderWorld& world = game.GameEngine().System<RenderWorld>();
  const int w = world.TargetWidth(), h = world.TargetHeight();
  const Vec3 c = quad->Center();
  const Vec3 ui = GuiManager::Instance()->DefaultSpriteUI.Get()->Node().Position();
  const float x = c.x - ui.x + static_cast<float>(w) / 2, y = c.y - ui.y + static_cast<float>(h) / 2;
  game.TapAt(x, static_cast<float>(h - 1) - y);
}

// What a shop text shows ("(hidden)" when it is not on the screen).
std::string Words(const ShopText& t) {
  return t.Shown() && t.Text() ? t.Text()->text : std::string("(hidden)");
}

const GuiShop* Shop() {
  GuiManager* gui = GuiManager::Instance();
  return gui ? dynamic_cast<const GuiShop*>(gui->Shop.get()) : nullptr;
}

// What a HUD quad's words show ("(hidden)" when they are not on the screen).
std::string Words(const QuadText& t) {
  return t.Shown() && t.Text() ? t.Text()->text : std::string("(hidden)");
}

struct Lettering {
  const char* health;  // the health item's caption
  const char* back;    // the buy dialog's back plate
  const char* hit;     // the streak caption beside one hit, and beside more
  const char* hits;
  const char* combos[6];  // the flash's names, in combo order
};

void PlayTheHud(const char* language, const char* flow, const Lettering& words) {
  const struct {
    int w, h;
  } sizes[] = {{1280, 720}, {1280, 800}, {1920, 1080}, {960, 540}, {1024, 768}, {2560, 1080}};
  FlowGame game(flow);
  ASSERT_TRUE(game.Launch(sizes[0].w, sizes[0].h));
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.Click(language));
  ASSERT_TRUE(game.Reach("MainMenu"));
  // A player who bought the first two combos whole in the story: a chain's fifth blow flashes
  // the combo's name (the chapter plays with the story's upgrades).
  game.GameEngine().Store()->SetInt("Combo 0", 3);
  game.GameEngine().Store()->SetInt("Combo 1", 3);
  ASSERT_TRUE(game.Click("ChapterModeButton"));
  game.Step(5);
  ASSERT_TRUE(game.Click("Chapter1"));
  ASSERT_TRUE(game.Reach("level01", 600, 90));
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    game.Resize(s.w, s.h);
    game.Step(30);  // the HUD laid out anew and slid in
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h));
    // The pause picture by touch, then the panel's resume.
    TapPicture(game, GuiButtonInGameMenu::Instance()->Sprite);
    game.Step(3);
    ASSERT_NE(game.Find("PauseMenu"), nullptr) << "the pause picture did not pause";
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h) + "-paused");
    ASSERT_TRUE(game.Tap("ResumeButton"));
    game.Step(20);
    EXPECT_EQ(game.Find("PauseMenu"), nullptr);
    // The shop by touch: the heart opens it, OK closes it, and the pictures come back.
    game.TapControl(4);
    game.Step(40);
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_EQ(Game::Instance()->GameState(), E_GameState::Shop);
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h) + "-shop");
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Words(Shop()->ButtonHealth.Caption), words.health);
    // The health item's dialog (no coins: nothing to buy, no question), and back.
    game.TapControl(8);
    game.Step(10);
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h) + "-shop-item");
    EXPECT_EQ(Words(Shop()->BuyScreen.Caption), words.health);
    EXPECT_EQ(Words(Shop()->BuyScreen.BackLabel), words.back);
    EXPECT_EQ(Words(Shop()->BuyScreen.Question), "(hidden)");
    EXPECT_EQ(Words(Shop()->ButtonHealth.Caption), "(hidden)") << "the grid's words show through the dialog";
    game.TapControl(17);
    game.Step(10);
    game.TapControl(6);
    game.Step(30);
    EXPECT_NE(Game::Instance()->GameState(), E_GameState::Shop);
    EXPECT_TRUE(GuiButtonX::Instance()->Sprite && GuiButtonX::Instance()->Sprite->visible);
  }
  game.Picture("shop-closed");

  // A fight at the widest size: the streak's caption and a combo's flash, in words, over the scene.
  GuiHud* hud = &GuiManager::Instance()->Hud;
  const auto count = [] { return Game::Instance() ? Game::Instance()->Hits() : 0; };
  ASSERT_TRUE(game.PlayByPad([&] { return count() > 0 && hud->HitsWords.Shown(); }, 60 * 60)) << "no hit landed";
  game.Step(15);  // the caption's pulse over
  EXPECT_EQ(Words(hud->HitsWords), count() == 1 ? words.hit : words.hits);
  game.Picture("hits");
  ASSERT_TRUE(game.PlayByPad([&] { return hud->ComboWords.Shown(); }, 60 * 90)) << "no combo landed";
  // The caption gives way to the name (in game time: a blow may slow it down).
  EXPECT_TRUE(game.StepUntil([&] { return !hud->HitsWords.Shown(); }, 60)) << "the caption stays under the flash";
  const float base = static_cast<float>(hud->SpriteComboMessage->height);
  game.StepUntil([&] { return hud->SpriteComboMessage->height > base * 1.3f; }, 60);  // the name swells
  const std::string name = Words(hud->ComboWords);
  bool known = false;
  for (const char* combo : words.combos) known = known || name == combo;
  EXPECT_TRUE(known) << "the flash shows \"" << name << "\"";
  game.Picture("combo");
  game.Quit();
  for (const std::string& line : game.Errors()) ADD_FAILURE() << "error logged: " << line;
}

TEST(FlowHud, EveryWindowSizeInEnglish) {
  REQUIRE_GL();
  PlayTheHud("EnglishButton", "hud-english",
             {"Health Level", "Back", "HIT", "HITS",
              {"RISING\nBLADE", "IRON\nSTORM", "CRIMSON\nFAN", "THUNDER\nSTEP", "HUNDRED\nCUTS", "DRAGON\nFALL"}});
}

TEST(FlowHud, EveryWindowSizeInTurkish) {
  REQUIRE_GL();
  PlayTheHud("TurkceButton", "hud-turkish",
             {"Enerji Seviyesi", "Geri", "VURUŞ", "VURUŞ",
              {"YÜKSELEN\nKILIÇ", "DEMİR\nFIRTINA", "KIZIL\nYELPAZE", "ŞİMŞEK\nADIMI", "YÜZ\nKESİK", "EJDER\nDÜŞÜŞÜ"}});
}

}  // namespace
}  // namespace sk::test
