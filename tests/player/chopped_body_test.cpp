// A dismembered-body piece: it lies where it was spawned, bleeds a pool after 0.1 s, fades out
// after 5 s with a disappear puff, and never fades without a transparent material.
#include "platform/render/actor_renderer.h"
#include "platform/render/render_world.h"
#include "player/combat_effects_manager.h"
#include "player/component_chopped_body.h"
#include "player/effects_fixture.h"
#include "player/i_screen_effects.h"
#include "player/sprite_effects_manager.h"

namespace sk {
namespace {

class SplashCounter final : public IScreenEffects {
 public:
  void FadeOut(float, float) override {}
  void FadeIn() override {}
  void ShowBloodSplash() override { ++splashes; }
  int splashes = 0;
};

class ChoppedBodyTest : public test::EffectsTest {
 protected:
  ChoppedBodyTest() {
    MaterialTable& t = RenderWorld::Of().Materials();
    t.Define({.name = "bodyDiffuse"});
    t.Define({.name = "bodyFade", .blend = E_BlendMode::Alpha});
    sprites = engine->CreateNode("SpriteEffects")->AddComponent<SpriteEffectsManager>();
    SceneNode* fx = engine->CreateNode("Effects");
    fx->SetActive(false);
    effects = fx->AddComponent<CombatEffectsManager>();
    effects->Disappear.Template = "Effects/Disappear";
    fx->SetActive(true);
    spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation({4, 0, -2}, Quat::Euler(0, 45, 0));
    IScreenEffects::SetInstance(&screen);
  }
  ~ChoppedBodyTest() override { IScreenEffects::SetInstance(nullptr); }

  ComponentChoppedBody* MakePiece(const char* transparent) {
    SceneNode* n = engine->CreateNode("DeadBody");
    n->SetActive(false);
    auto* body = n->AddComponent<ComponentChoppedBody>();
    body->TransparentMaterial = transparent;
    body->DiffuseMaterial = "bodyDiffuse";
    engine->CreateNode("Rig", n)->AddComponent<ActorRenderer>();
    n->SetActive(true);
    return body;
  }
  float Alpha(ComponentChoppedBody* b) { return b->Renderer->DrawMaterial().MainColor().a; }

  SpriteEffectsManager* sprites = nullptr;
  CombatEffectsManager* effects = nullptr;
  SceneNode* spawn = nullptr;
  SplashCounter screen;
};

TEST_F(ChoppedBodyTest, APieceLiesBleedsAndFadesOut) {
  ComponentChoppedBody* body = MakePiece("bodyFade");
  ASSERT_NE(body->Renderer, nullptr);
  body->Node().SendMessage(Intern("Activate"), MessageArg(spawn->Handle()));
  EXPECT_EQ(body->Node().Position(), (Vec3{4, 0, -2}));
  EXPECT_LT(Angle(body->Node().Rotation(), spawn->Rotation()), 0.01f);
  EXPECT_EQ(screen.splashes, 1);
  EXPECT_EQ(body->Renderer->DrawMaterial().Name(), "bodyDiffuse");
  const float dt = 1.0f / 100;
  Seconds(0.05f, dt);
  EXPECT_TRUE(sprites->Growing.empty());
  Seconds(0.1f, dt);
  EXPECT_EQ(sprites->Growing.size(), 1u);  // the pool under the piece
  Seconds(4.9f, dt);                       // 5.05 s
  EXPECT_TRUE(effects->Disappear.InUse.empty());
  EXPECT_EQ(body->Renderer->DrawMaterial().Name(), "bodyDiffuse");
  Seconds(0.1f, dt);                       // 5.15 s: fading
  EXPECT_EQ(effects->Disappear.InUse.size(), 1u);
  EXPECT_EQ(body->Renderer->DrawMaterial().Name(), "bodyFade");
  EXPECT_GT(Alpha(body), 0.5f);
  EXPECT_LT(Alpha(body), 1);
  Seconds(0.3f, dt);
  EXPECT_EQ(Alpha(body), 0);
}

TEST_F(ChoppedBodyTest, WithoutATransparentMaterialThePieceStays) {
  ComponentChoppedBody* body = MakePiece("");
  body->Activate(*spawn);
  Seconds(7);
  EXPECT_TRUE(sprites->Growing.empty());
  EXPECT_TRUE(sprites->Sprites.empty());
  EXPECT_EQ(Alpha(body), 1);
  EXPECT_TRUE(body->Node().ActiveSelf());
}

}  // namespace
}  // namespace sk
