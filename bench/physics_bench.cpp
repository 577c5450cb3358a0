// Character moves and ray casts against two levels of the same size: one triangle mesh of
// 2 000 triangles (gentle hills) and one built from boxes and ramps, as levels should be.
// Each iteration is 10 000 capsule moves (50 actors, 200 frames of one move each, colliding
// with each other too; the frames' physics steps included). Baselines in the same run: the same actors moving in empty space over a single floor box.
// Heap allocations (operator new and the collision library's own) are counted per iteration and
// per frame; the frame benchmark fails when a steady-state frame allocates.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/wedge_collider.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

using namespace sk;

constexpr int kActors = 50;
constexpr int kMovesPerActor = 200;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kHalfX = 25, kHalfZ = 20;

enum class E_Level { Floor, Mesh, Boxes };

float Hill(float x, float z) { return 0.3f * std::sin(x * 0.5f) * std::cos(z * 0.4f); }

template <class T>
T* AddInactive(SceneNode* n) {
  n->SetActive(false);
  return n->AddComponent<T>();
}

void BuildMesh(Engine& e) {
  // 26 x 41 vertices: 25 x 40 quads, 2 000 triangles.
  const int nx = 26, nz = 41;
  std::vector<Vec3> v;
  std::vector<int> t;
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      float x = -kHalfX + 2 * kHalfX * i / (nx - 1), z = -kHalfZ + 2 * kHalfZ * j / (nz - 1);
      v.push_back({x, Hill(x, z), z});
    }
  for (int j = 0; j + 1 < nz; ++j)
    for (int i = 0; i + 1 < nx; ++i) {
      int a = j * nx + i, b = a + 1, c = a + nx, d = c + 1;
      t.insert(t.end(), {a, c, b, b, c, d});
    }
  SceneNode* n = e.CreateNode("Terrain");
  n->SetLayer(10);
  auto* mesh = AddInactive<MeshCollider>(n);
  mesh->vertices = std::move(v);
  mesh->triangles = std::move(t);
  n->SetActive(true);
}

void Box(Engine& e, Vec3 at, Vec3 size, float yaw = 0) {
  SceneNode* n = e.CreateNode("Box");
  n->SetLayer(10);
  n->SetPosition(at);
  n->SetRotation(Quat::Euler(0, yaw, 0));
  AddInactive<BoxCollider>(n)->size = size;
  n->SetActive(true);
}

void BuildBoxes(Engine& e) {
  Box(e, {0, -0.5f, 0}, {2 * kHalfX, 1, 2 * kHalfZ});
  Box(e, {0, 1, kHalfZ}, {2 * kHalfX, 2, 0.5f});
  Box(e, {0, 1, -kHalfZ}, {2 * kHalfX, 2, 0.5f});
  Box(e, {kHalfX, 1, 0}, {0.5f, 2, 2 * kHalfZ});
  Box(e, {-kHalfX, 1, 0}, {0.5f, 2, 2 * kHalfZ});
  Random::Seed(7);
  for (int i = 0; i < 120; ++i) {
    Vec3 at(Random::Range(-kHalfX + 2, kHalfX - 2), 0, Random::Range(-kHalfZ + 2, kHalfZ - 2));
    float h = i % 3 == 0 ? 0.25f : 1.0f;  // steps and crates
    Box(e, at + Vec3(0, h * 0.5f, 0), {Random::Range(0.5f, 2.0f), h, Random::Range(0.5f, 2.0f)}, Random::Range(0.0f, 90.0f));
  }
  for (int i = 0; i < 8; ++i) {
    SceneNode* n = e.CreateNode("Ramp");
    n->SetLayer(10);
    n->SetPosition({-20.0f + 5.5f * i, 0.5f, 12});
    n->SetRotation(Quat::Euler(0, 45.0f * i, 0));
    AddInactive<WedgeCollider>(n)->size = {2, 1, 3};
    n->SetActive(true);
  }
}

struct Scene {
  std::unique_ptr<Engine> engine;
  std::vector<CharacterController*> actors;
  std::vector<float> headings;

  explicit Scene(E_Level level) : engine(std::make_unique<Engine>()) {
    Engine& e = *engine;
    if (level == E_Level::Mesh) {
      BuildMesh(e);
    } else if (level == E_Level::Boxes) {
      BuildBoxes(e);
    } else {
      Box(e, {0, -0.5f, 0}, {2 * kHalfX, 1, 2 * kHalfZ});
    }
    Random::Seed(11);
    for (int i = 0; i < kActors; ++i) {
      SceneNode* n = e.CreateNode("Actor");
      n->SetPosition({Random::Range(-kHalfX + 3, kHalfX - 3), 2.5f, Random::Range(-kHalfZ + 3, kHalfZ - 3)});
      auto* cc = AddInactive<CharacterController>(n);
      cc->center = {0, 0.9f, 0};
      cc->radius = 0.4f;
      cc->height = 1.8f;
      cc->skinWidth = 0.02f;
      cc->stepOffset = 0.3f;
      n->SetActive(true);
      actors.push_back(cc);
      headings.push_back(Random::Range(0.0f, 360.0f));
    }
    // Settle, and let the physics steps put the still level to sleep as in a running game.
    for (int i = 0; i < 60; ++i) Frame();
  }
  void Frame() {
    MoveAll();
    engine->Tick(kDt);
  }

  // One frame's move of every actor: walk at 4 m/s, turning slowly, back towards the middle
  // near the edges.
  void MoveAll() {
    for (size_t i = 0; i < actors.size(); ++i) {
      CharacterController* cc = actors[i];
      Vec3 p = cc->Node().Position();
      headings[i] += 1.5f;
      if (std::fabs(p.x) > kHalfX - 3 || std::fabs(p.z) > kHalfZ - 3) headings[i] = std::atan2(-p.x, -p.z) * kRad2Deg;
      Vec3 dir = Quat::Euler(0, headings[i], 0) * Vec3::Forward();
      cc->Move(dir * (4 * kDt) + Vec3(0, -9 * kDt, 0));
    }
  }
};

void Moves(benchmark::State& state, E_Level level) {
  Scene scene(level);
  long long newBefore = g_allocations;
  for (auto _ : state) {
    for (int m = 0; m < kMovesPerActor; ++m) scene.Frame();
  }
  double iterations = static_cast<double>(state.iterations());
  state.counters["moves"] = kActors * kMovesPerActor;
  state.counters["us_per_move"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kActors * kMovesPerActor,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_iter"] =
      static_cast<double>(g_allocations - newBefore) / iterations;
}

void BM_CapsuleMovesOnOneFloorBox(benchmark::State& s) { Moves(s, E_Level::Floor); }
void BM_CapsuleMovesOnMeshLevel2000Triangles(benchmark::State& s) { Moves(s, E_Level::Mesh); }
void BM_CapsuleMovesOnBoxLevel(benchmark::State& s) { Moves(s, E_Level::Boxes); }

void Rays(benchmark::State& state, E_Level level) {
  Scene scene(level);
  PhysicsWorld& w = scene.engine->System<PhysicsWorld>();
  RaycastHit hit;
  float x = 0;
  for (auto _ : state) {
    x = x > 20 ? -20 : x + 0.37f;
    benchmark::DoNotOptimize(w.Raycast({x, 3, x * 0.5f}, {0, -1, 0}, 5, 1024, hit));
  }
}
void BM_GroundRayOnMeshLevel(benchmark::State& s) { Rays(s, E_Level::Mesh); }
void BM_GroundRayOnBoxLevel(benchmark::State& s) { Rays(s, E_Level::Boxes); }

// Whole engine frames: every actor moves in Update, rays probe the ground, a few trigger
// volumes see actors come and go. Counts heap allocations per steady-state frame.
class Walker : public Component {
 public:
  CharacterController* cc = nullptr;
  float heading = 0;
  void Update() override {
    Vec3 p = Node().Position();
    heading += 1.5f;
    if (std::fabs(p.x) > kHalfX - 3 || std::fabs(p.z) > kHalfZ - 3) heading = std::atan2(-p.x, -p.z) * kRad2Deg;
    Vec3 dir = Quat::Euler(0, heading, 0) * Vec3::Forward();
    cc->Move(dir * (4 * kDt) + Vec3(0, -9 * kDt, 0));
    RaycastHit hit;
    PhysicsWorld::Current()->Raycast(p + Vec3(0, 1, 0), {0, -1, 0}, 3, 1024, hit);
  }
  void OnTriggerEnter(Collider&) override { ++entered; }
  int entered = 0;
};

void BM_FrameWithFiftyActorsOnBoxLevel(benchmark::State& state) {
  Scene scene(E_Level::Boxes);
  Engine& e = *scene.engine;
  for (size_t i = 0; i < scene.actors.size(); ++i) {
    Walker* w = scene.actors[i]->Node().AddComponent<Walker>();
    w->cc = scene.actors[i];
    w->heading = scene.headings[i];
  }
  for (int i = 0; i < 6; ++i) {
    SceneNode* n = e.CreateNode("Zone");
    n->SetPosition({-15.0f + 6 * i, 1, 0});
    auto* b = AddInactive<BoxCollider>(n);
    b->size = {4, 2, 30};
    b->isTrigger = true;
    n->SetActive(true);
  }
  for (int i = 0; i < 600; ++i) e.Tick(kDt);  // warm-up: every pool and pair table at size
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    long long before = g_allocations;
    e.Tick(kDt);
    allocations += g_allocations - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocs_total"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("steady-state frames allocated on the heap");
}

BENCHMARK(BM_CapsuleMovesOnOneFloorBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapsuleMovesOnMeshLevel2000Triangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapsuleMovesOnBoxLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroundRayOnMeshLevel);
BENCHMARK(BM_GroundRayOnBoxLevel);
BENCHMARK(BM_FrameWithFiftyActorsOnBoxLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
