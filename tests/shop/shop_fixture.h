#pragma once
// A level's HUD on a 1280 x 720 screen with the shop installed, a Game of the asked type and
// coins, and a hero whose combo table is built (the hero itself stays switched off).
#include <gtest/gtest.h>

#include "hud/gui_manager.h"
#include "hud/sprite_ui.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/scene_node.h"
#include "player/component_player.h"
#include "shop/gui_shop.h"
#include "shop/shop_registration.h"
#include "support/engine_fixture.h"
#include "world/game.h"

namespace sk::test {

class ShopTest : public EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  ShopTest() {
    Input::Current().Feed(InputEvent::Screen(1280, 720));
    RegisterShopComponents();
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }

  void MakeLevel(E_GameType type, int money) {
    game->_GameType = type;
    game->SetMoney(money);
    SceneNode* hero = engine->CreateNode("Hero");
    player = hero->AddComponent<ComponentPlayer>();
    player->SetEnabled(false);
    player->BuildComboTable();
    SceneNode* n = engine->CreateNode("GUI");
    ui = n->AddComponent<SpriteUI>();
    gui = n->AddComponent<GuiManager>();
    gui->DefaultSpriteUI.node = n->Handle();
    Frames(1, kDt);
    shop = static_cast<GuiShop*>(gui->Shop.get());
    Time::SetTimeScale(1);
    Seconds(1.1f);  // the level's opening fade from black
  }
  // Opens the shop and waits for the opening to finish.
  void Open() {
    gui->ShowShop();
    Seconds(0.35f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f), kDt); }
  static bool Visible(const SpriteQuad* q) { return q && q->visible; }
  bool DigitsShow(const GuiNumbers& n, int value) const {
    if (n.Sprites.empty()) return false;
    int shown = 0, place = 1;
    for (size_t k = 0; k < n.Sprites.size(); ++k, place *= 10) {
      int g = n.GlyphOf(*ui, static_cast<int>(k));
      if (g < 0) break;
      shown += g * place;
    }
    return shown == value;
  }

  Game* game = nullptr;
  ComponentPlayer* player = nullptr;
  SpriteUI* ui = nullptr;
  GuiManager* gui = nullptr;
  GuiShop* shop = nullptr;
};

}  // namespace sk::test
