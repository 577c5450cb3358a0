// A dismembered-body piece: it lies where it was spawned, bleeds a pool after 0.1 s, fades out
// after 5 s with a disappear puff, and never fades without a transparent material.
#include "platform/clips/clip_player.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/mesh.h"
#include "platform/resources.h"
#include "platform/scene_node.h"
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
  // Both materials are defined before a piece refers to them by name. The effects node is inactive
  // while its template is set, because the pools are filled on activation.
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
  // The counter lives in this fixture, so the global pointer must not outlast it.
  ~ChoppedBodyTest() override { IScreenEffects::SetInstance(nullptr); }

  // The renderer sits on a child node and is added before the piece is switched on, so that the
  // body can find it; `Renderer` is expected to be set once this returns. The material names are
  // also filled in before activation.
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
  // Reads the material drawn at the moment, so the value follows the switch from the diffuse to
  // the fading material.
  float Alpha(ComponentChoppedBody* b) { return b->Renderer->DrawMaterial().MainColor().a; }

  SpriteEffectsManager* sprites = nullptr;
  CombatEffectsManager* effects = nullptr;
  SceneNode* spawn = nullptr;
  SplashCounter screen;
};

TEST_F(ChoppedBodyTest, APieceLiesBleedsAndFadesOut) {
  ComponentChoppedBody* body = MakePiece("bodyFade");
  ASSERT_NE(body->Renderer, nullptr);
  // The piece is started by message with the spawn node as argument, and takes over that node's
  // position and rotation. The splash on the screen comes with the same call, before a frame has
  // run.
  body->Node().SendMessage(Intern("Activate"), MessageArg(spawn->Handle()));
  EXPECT_EQ(body->Node().Position(), (Vec3{4, 0, -2}));
  EXPECT_LT(Angle(body->Node().Rotation(), spawn->Rotation()), 0.01f);
  EXPECT_EQ(screen.splashes, 1);
  EXPECT_EQ(body->Renderer->DrawMaterial().Name(), "bodyDiffuse");
  const float dt = 1.0f / 100;
  // Short of the 0.1 s delay, so no pool may exist yet. The next step, to 0.15 s, is past it.
  Seconds(0.05f, dt);
  EXPECT_TRUE(sprites->Growing.empty());
  Seconds(0.1f, dt);
  EXPECT_EQ(sprites->Growing.size(), 1u);  // the pool under the piece
  Seconds(4.9f, dt);                       // 5.05 s
  EXPECT_TRUE(effects->Disappear.InUse.empty());
  EXPECT_EQ(body->Renderer->DrawMaterial().Name(), "bodyDiffuse");
  Seconds(0.1f, dt);                       // 5.15 s: fading
  // The puff, the change of material and the first loss of alpha belong to the same moment,
  // between 5.05 s and 5.15 s. Alpha is still above one half here.
  EXPECT_EQ(effects->Disappear.InUse.size(), 1u);
  EXPECT_EQ(body->Renderer->DrawMaterial().Name(), "bodyFade");
  EXPECT_GT(Alpha(body), 0.5f);
  EXPECT_LT(Alpha(body), 1);
  Seconds(0.3f, dt);
  // Compared exactly: at 5.45 s the fade must have ended at 0, not just close to it.
  EXPECT_EQ(Alpha(body), 0);
}

TEST_F(ChoppedBodyTest, WithoutATransparentMaterialThePieceStays) {
  ComponentChoppedBody* body = MakePiece("");
  body->Activate(*spawn);
  // Well past the 5.45 s by which the fading piece above has gone.
  Seconds(7);
  // A piece that cannot fade leaves no blood either: neither a growing pool nor a finished sprite.
  EXPECT_TRUE(sprites->Growing.empty());
  EXPECT_TRUE(sprites->Sprites.empty());
  EXPECT_EQ(Alpha(body), 1);
  EXPECT_TRUE(body->Node().ActiveSelf());
}

// The shipped pieces: each kind's own body cut in two, both wounds capped; what falls falls, and
// every part fades.
TEST_F(ChoppedBodyTest, ACriticalCutsTheKindsOwnBodyInTwoAndBothPartsGo) {
  struct Case {
    const char* kind;
    const char* fallenBone;  // a bone of a falling part that ends near the ground
  };
  const Case cases[] = {{"HLegs", "head"}, {"HHead", "head"}, {"HBody", "chest"}, {"VFront", "chest"}, {"VSide", "chest"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SceneNode* n = engine->Res().Instantiate(std::string("Enemies/DeadSwordsman") + c.kind, {}, Quat::Identity());
    ASSERT_NE(n, nullptr);
    auto* body = n->GetComponent<ComponentChoppedBody>();
    ASSERT_NE(body, nullptr);
    // An assert, because the parts are read by index 0 and 1 below.
    ASSERT_EQ(body->Parts.size(), 2u) << "the body and the piece cut off it";
    // The parts are synced before their meshes are read.
    for (ActorRenderer* part : body->Parts) part->Sync();
    const MeshData* a = body->Parts[0]->Mesh();
    const MeshData* b = body->Parts[1]->Mesh();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    for (const MeshData* m : {a, b}) {
      int flesh = 0;
      // Counts vertices of a strong red with hardly any green or blue, the colour that marks the
      // cap over a cut. Each part needs more than 8 of them, so a cap on one side only fails the
      // test.
      for (const Color& col : m->colors) flesh += col.r > 0.5f && col.g < 0.15f && col.b < 0.15f ? 1 : 0;
      EXPECT_GT(flesh, 8) << "a capped wound";
    }
    SceneNode* bone = nullptr;
    // Looks for the bone in a part that has a clip player and whose skeleton knows that bone. If
    // the body has no falls, or no part matches, `bone` stays null and the assert below stops the
    // test.
    for (ActorRenderer* part : body->Parts)
      if (!body->Falls.empty() && part->Node().GetComponent<ClipPlayer>() && part->BoneIndex(c.fallenBone) >= 0)
        bone = part->Node().FindInDescendants(c.fallenBone);
    ASSERT_NE(bone, nullptr);
    // Taken before activation. The piece was made at height 0 and the spawn node is at height 0 as
    // well, so the later drop comes from the fall and not from being placed.
    float standing = bone->Position().y;
    body->Activate(*spawn);
    Seconds(2);
    EXPECT_LT(bone->Position().y, standing - 0.5f) << "the part fell";
    // Together with the 2 s above this makes 5.5 s, just after the time by which the single piece
    // in the first test has reached alpha 0.
    Seconds(3.5f);
    for (ActorRenderer* part : body->Parts) EXPECT_EQ(part->DrawMaterial().MainColor().a, 0) << "every part faded";
  }
}

}  // namespace
}  // namespace sk
