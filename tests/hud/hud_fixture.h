#pragma once
// A HUD on a 1280 x 720 screen: a node with the sprite layer and the GuiManager, started by one
// frame. Without a Game the control pictures use the elements' own corners.
#include <gtest/gtest.h>

#include "hud/gui_manager.h"
#include "hud/sprite_ui.h"
#include "platform/input/input.h"
#include "platform/scene_node.h"
#include "support/engine_fixture.h"
#include "world/game.h"

namespace sk::test {

class HudTest : public EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  HudTest() { Input::Current().Feed(InputEvent::Screen(1280, 720)); }

  // Makes the HUD (and first a Game when asked); runs the frame that starts it.
  void MakeHud(bool withGame = false) {
    if (withGame) game = engine->CreateNode("Game")->AddComponent<Game>();
    SceneNode* n = engine->CreateNode("GUI");
    ui = n->AddComponent<SpriteUI>();
    gui = n->AddComponent<GuiManager>();
    gui->DefaultSpriteUI.node = n->Handle();
    Frames(1, kDt);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f), kDt); }

  // A quad's lower-left corner in screen pixels and its size.
  Vec2 Corner(const SpriteQuad* q) const { return ui->SpriteCorner(q); }

  Game* game = nullptr;
  SpriteUI* ui = nullptr;
  GuiManager* gui = nullptr;
};

}  // namespace sk::test
