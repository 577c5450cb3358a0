// Frame cost of a level view: floor, walls and props, 13 actors on the shared rig with swords,
// dressed as a helmeted swordsman would be (face, helmet, plates, skirt), and blob shadows, 500
// live particles, a HUD sprite batch and text, drawn at 1280x720 into an offscreen framebuffer on
// Mesa's software rasteriser (so GPU time is CPU time). One iteration is one frame: engine tick
// (visibility, particle simulation) plus drawing, finished with glFinish, at each "Shadows"
// setting, by the renderer as it is ("new:1") and as it was before its frame was made cheaper
// ("new:0", the baseline), so one run shows before and after. Counters: "fps" (the goal is at
// least 60), "draws" per frame, and "work_ms", the time of every thread per frame (the
// rasteriser's too), which a busy machine disturbs less than wall time. Compare with
// LP_NUM_THREADS set and --benchmark_enable_random_interleaving.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "platform/clips/clip_components.h"
#include "platform/engine.h"
#include "platform/host_sdl/gl_context.h"
#include "platform/host_sdl/gl_renderer.h"
#include "platform/key_value_store.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/body_dressing.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material_table.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_components.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/text_renderer.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// About the piece count and shapes of the game's heavier looks.
void Dress(SceneNode& rig) {
  auto* d = rig.AddComponent<BodyDressing>();
  auto add = [&](const char* bone, E_MeshShape shape, Vec3 at, Vec3 size, float radius, float length) {
    DressPiece p;
    p.bone = bone;
    p.shape = shape;
    p.position = at;
    p.size = size;
    p.radius = radius;
    p.radiusEnd = radius * 0.7f;
    p.length = length;
    p.segments = radius > 0.1f || size.x > 0.1f ? 12 : 8;
    d->pieces.push_back(p);
  };
  for (float s : {-1.0f, 1.0f}) {
    add("head", E_MeshShape::Sphere, {s * 0.04f, 0.135f, 0.1f}, {}, 0.02f, 0);
    add("head", E_MeshShape::RoundBox, {s * 0.045f, 0.16f, 0.1f}, {0.05f, 0.014f, 0.02f}, 0, 0);
    add("head", E_MeshShape::Sphere, {s * 0.118f, 0.12f, 0}, {}, 0.028f, 0);
    add("head", E_MeshShape::RoundBox, {s * 0.05f, 0.3f, 0.1f}, {0.018f, 0.16f, 0.012f}, 0, 0);
    add(s < 0 ? "handL" : "handR", E_MeshShape::Sphere, {0, -0.055f, 0.01f}, {}, 0.042f, 0);
    add(s < 0 ? "upperArmL" : "upperArmR", E_MeshShape::RoundBox, {s * 0.035f, -0.07f, 0}, {0.15f, 0.17f, 0.14f}, 0, 0);
  }
  add("head", E_MeshShape::RoundBox, {0, 0.11f, 0.12f}, {0.026f, 0.045f, 0.03f}, 0, 0);
  add("head", E_MeshShape::Sphere, {0, 0.215f, 0}, {}, 0.142f, 0);
  add("head", E_MeshShape::Cone, {0, 0.085f, -0.085f}, {}, 0.215f, 0.1f);
  add("chest", E_MeshShape::RoundBox, {0, 0.11f, 0}, {0.42f, 0.27f, 0.28f}, 0, 0);
  add("pelvis", E_MeshShape::Cone, {0, -0.24f, 0}, {}, 0.27f, 0.3f);
  add("pelvis", E_MeshShape::Cylinder, {0, 0.075f, 0}, {}, 0.168f, 0.07f);
}

void Piece(Engine& e, const char* material, E_MeshShape shape, Vec3 size, Vec3 at, float yaw = 0) {
  SceneNode* n = e.CreateNode(material);
  n->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
  auto* f = n->AddComponent<MeshFilter>();
  f->shape = shape;
  f->size = size;
  n->AddComponent<MeshRenderer>()->material = material;
}

void BuildLevel(Engine& e) {
  MaterialTable& m = RenderWorld::Of().Materials();
  auto def = [&](const char* name, const char* tex, Vec2 tiling, Color c = {1, 1, 1, 1}) {
    MaterialDef d;
    d.name = name;
    d.mainTexture = tex;
    d.tiling = tiling;
    d.color = c;
    m.Define(d);
  };
  def("Floor", "Level/floor_stone", {0.25f, 0.25f});
  def("Planks", "Level/wall_planks", {0.5f, 0.5f});
  def("Crate", "", {1, 1}, {0.55f, 0.38f, 0.22f, 1});
  MaterialDef hud;
  hud.name = "Hud";
  hud.mainTexture = "Gui/Gui4G";
  hud.blend = E_BlendMode::Alpha;
  hud.lit = false;
  m.Define(hud);

  SceneNode* sun = e.CreateNode("Sun");
  sun->SetRotation(Quat::Euler(48, -35, 0));
  sun->AddComponent<Light>();
  SceneNode* camNode = e.CreateNode("Main Camera");
  camNode->SetPositionAndRotation({0, 6, -9}, Quat::Euler(28, 0, 0));
  camNode->AddComponent<Camera>()->cullingMask = ~(1 << 20);

  Piece(e, "Floor", E_MeshShape::Floor, {60, 1, 60}, {});
  Piece(e, "Planks", E_MeshShape::Wall, {30, 4, 0.6f}, {0, 0, 12});
  Piece(e, "Planks", E_MeshShape::Wall, {24, 4, 0.6f}, {-10, 0, 2}, 90);
  Piece(e, "Planks", E_MeshShape::Wall, {24, 4, 0.6f}, {10, 0, 2}, 90);
  for (int i = 0; i < 12; ++i)
    Piece(e, "Crate", E_MeshShape::Box, {0.9f, 0.9f, 0.9f}, {-8.0f + 1.4f * static_cast<float>(i), 0.45f, 10}, 17.0f * i);

  for (int i = 0; i < 13; ++i) {
    float x = -6 + static_cast<float>(i % 5) * 3, z = static_cast<float>(i / 5) * 3;
    SceneNode* a = e.Res().Instantiate("Rig/Humanoid", {x, 0, z}, Quat::Euler(0, 40.0f * i, 0));
    if (!a) continue;
    Dress(*a);
    a->AddComponent<ActorRenderer>()->weapon = i % 4 == 3 ? E_ActorWeapon::TwoSwords : E_ActorWeapon::Sword;
  }
  for (int i = 0; i < 5; ++i) {
    SceneNode* n = e.CreateNode("Emitter");
    n->SetPosition({-4.0f + 2 * static_cast<float>(i), 1.2f, 2});
    auto* p = n->AddComponent<ParticleEmitter>();
    p->ApplyPreset(i % 2 ? E_ParticlePreset::Sparks : E_ParticlePreset::Blood);
    p->maxParticles = 100;
    p->lifetime = {50, 50};  // long-lived, so 500 stay in flight
    p->gravity = 0;
    p->drag = 3;
    p->burst = 100;
    p->Play();
  }

  SpriteBatch::MakeScreenCamera(100, 1 << 20);
  SceneNode* hudNode = e.CreateNode("HUD");
  hudNode->SetLayer(20);
  auto* batch = hudNode->AddComponent<SpriteBatch>();
  batch->material = "Hud";
  for (int i = 0; i < 40; ++i)
    batch->AddQuad(Vec3{-600.0f + 30 * static_cast<float>(i), 320, 0}, 26, 36, {0.25f, 0.2f}, {0.03f, 0.035f});
  SceneNode* t = e.CreateNode("Score");
  t->SetLayer(20);
  t->SetPosition({400, 300, 0});
  t->AddComponent<TextRenderer>()->text = "Karma 1234  Vuruş 12";
}

void BM_LevelFrame(benchmark::State& state) {
  RegisterClipComponents();
  RegisterRenderComponents();
  std::string error;
  std::unique_ptr<GlContext> ctx = OpenOffscreenContext(kWidth, kHeight, error);
  if (!ctx) {
    state.SkipWithError(error.c_str());
    return;
  }
  Engine engine;
  engine.SetStore(std::make_unique<MemoryKeyValueStore>());
  BuildLevel(engine);
  RenderWorld& world = engine.System<RenderWorld>();
  world.SetTargetSize(kWidth, kHeight);
  world.SetShadowQuality(static_cast<int>(state.range(0)));
  GlRenderer renderer(engine.Res());
  if (!renderer.Init(false, error) || !renderer.SetBaseline(state.range(1) == 0, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  GlViewport area{0, 0, kWidth, kHeight};
  for (int i = 0; i < 5; ++i) {  // warm the caches: meshes, textures, font
    engine.Tick(1.0f / 60);
    renderer.DrawFrame(world, ctx->Framebuffer(), area, kWidth, kHeight);
  }
  glFinish();
  int particles = 0;
  for (Renderer* r : world.Renderers())
    if (r->Kind() == Renderer::E_Kind::Particles) particles += static_cast<ParticleEmitter*>(r)->ParticleCount();
  double cpuStart = ProcessSeconds();
  for (auto _ : state) {
    engine.Tick(1.0f / 60);
    renderer.DrawFrame(world, ctx->Framebuffer(), area, kWidth, kHeight);
    glFinish();
  }
  // Every thread's time, the rasteriser's included: steadier than wall time on a busy machine.
  state.counters["work_ms"] = (ProcessSeconds() - cpuStart) * 1000 / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = renderer.DrawCallsLastFrame();
  state.counters["particles"] = particles;
  state.counters["visible"] = world.ViewCount() > 0 ? static_cast<double>(world.Views()[0].visible.size()) : 0;
}
// The arguments: the "Shadows" option (0 off, what a new player starts with; 1 low; 2 high), and
// the renderer as it is (1) or the baseline (0).
BENCHMARK(BM_LevelFrame)->ArgNames({"shadows", "new"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
