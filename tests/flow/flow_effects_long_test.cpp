// What a fight shows beyond the blows, played in the release tree: a roll kicks up dust at the
// hero's feet, and the first blood of the tutorial's fight lies on the ground as a decal laid on
// its faces.
#include <gtest/gtest.h>

#include "core/agent.h"
#include "flow_game.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"
#include "player/component_player.h"
#include "player/player.h"
#include "player/sprite_effects_manager.h"

namespace sk::test {
namespace {

TEST(FlowEffects, ARollKicksUpDustAndBloodLiesOnTheGround) {
  REQUIRE_GL();
  FlowGame game("effects");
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
    game.Step(10);
  }
  ASSERT_TRUE(game.Click("EasyButton"));
  ASSERT_TRUE(game.Reach("tutorial", 600, 60));

  ComponentPlayer* player = Player::Instance();
  ASSERT_TRUE(player && player->Agent());
  SceneNode* sust = player->Agent()->Node().Find("sust");
  ASSERT_NE(sust, nullptr);
  ParticleEmitter* dust = sust->GetComponent<ParticleEmitter>();
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(dust->ParticleCount(), 0);
  game.Press(SDL_SCANCODE_SPACE);  // the roll's key
  game.Step(10);
  game.Picture("roll");
  EXPECT_GT(dust->ParticleCount(), 0) << "the roll kicked up no dust";

  const auto bled = [] {
    const SpriteEffectsManager* m = SpriteEffectsManager::Instance();
    return m && !m->Sprites.empty();
  };
  ASSERT_TRUE(game.PlayByPad(bled, 60 * 240)) << "no blood in the tutorial's fight";
  game.ReleasePad();
  game.Step(20);
  game.Picture("blood");
  const SpriteEffectsManager* m = SpriteEffectsManager::Instance();
  ASSERT_TRUE(m && !m->Sprites.empty());
  EXPECT_GT(m->PiecesOf(m->Sprites.front()), 0) << "the first decal lies flat instead of on the ground's faces";
  EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace sk::test
