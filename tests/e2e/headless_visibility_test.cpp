// A frame that draws nothing works out actor visibility the short way; the game must read the very
// answers a drawn frame gives. Swordsmen scattered around the hero, near and far, in front and
// behind, close in through the camera's edges while both ways are asked every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/agent.h"
#include "level_fixture.h"
#include "platform/render/render_world.h"
#include "platform/resources.h"
#include "world/game_zone_baze.h"

namespace sk::test {
namespace {

class HeadlessVisibilityTest : public TestLevel {};

TEST_F(HeadlessVisibilityTest, ActorsSeenWithoutDrawingAreTheActorsADrawnFrameSees) {
  Load();
  Agent* hero = mission->PlayerAgent();
  ASSERT_NE(hero, nullptr);
  hero->BlackBoard.Invulnerable = true;
  const MessageId activate = Intern("Activate");
  std::vector<Agent*> agents;
  for (int i = 0; i < 40; ++i) {
    float a = 2.39996f * static_cast<float>(i);  // golden-angle spiral: every bearing, 3 m to 27 m
    float r = 3.0f + 0.6f * static_cast<float>(i);
    Vec3 at = hero->Position() + Vec3{std::sin(a), 0, std::cos(a)} * r;
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(at, LookRotation(hero->Position() - at));
    SceneNode* e = engine->Res().Instantiate("Enemies/EnemySwordsMan", at);
    ASSERT_NE(e, nullptr);
    e->SendMessage(activate, MessageArg(spawn->Handle()));
    Agent* agent = e->GetComponent<Agent>();
    agent->PrepareForStart();
    mission->CurrentGameZone->AddEnemy(agent);
    agents.push_back(agent);
  }
  RenderWorld& world = engine->System<RenderWorld>();
  int seen = 0, unseen = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    world.SetDrawn(true);
    world.UpdateVisibility();
    std::vector<bool> drawn;
    for (Agent* a : agents) drawn.push_back(a->IsVisible());
    drawn.push_back(hero->IsVisible());
    world.SetDrawn(false);
    world.UpdateVisibility();
    for (size_t i = 0; i < agents.size(); ++i) {
      ASSERT_EQ(agents[i]->IsVisible(), drawn[i]) << "swordsman " << i << " at frame " << frame;
      (drawn[i] ? seen : unseen) += 1;
    }
    ASSERT_EQ(hero->IsVisible(), drawn.back()) << "hero at frame " << frame;
  }
  // Both answers must have come up often, or the comparison proves little.
  EXPECT_GT(seen, 1000);
  EXPECT_GT(unseen, 1000);
}

}  // namespace
}  // namespace sk::test
