// Animation layer: 50 swordsmen whose machines walk, turn and step around a target on a floor,
// with their clip players cross-fading, one engine frame at a time (headless). New actions come
// from the pool whenever an actor is back in idle, as its planner would send them. Heap
// allocations per frame are reported (must be 0). Baseline: one actor, to read the cost as a ratio.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "frame_loop.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "anim/anim_component.h"
#include "anim/anim_fsm.h"
#include "anim/anim_set_enemy.h"
#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action_factory.h"
#include "core/agent_action_go_to.h"
#include "core/agent_action_rotate.h"
#include "platform/clips/clip.h"
#include "platform/clips/clip_player.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

using T = AgentAction::E_Type;

std::unique_ptr<Clip> MakeClip(const char* name, float length, E_WrapMode wrap) {
  auto c = std::make_unique<Clip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  ClipTrack t;  // one root track: the cost here is the machines', not the skinning's
  t.path = "";
  t.position = {PositionKey{0, Vec3(0, 0, 0)}, PositionKey{length, Vec3(0, 0.05f, 0)}};
  c->tracks.push_back(std::move(t));
  return c;
}

struct Scene {
  std::unique_ptr<Engine> engine;
  std::vector<std::unique_ptr<Clip>> clips;
  std::vector<Agent*> actors;
  Agent* target = nullptr;

  explicit Scene(int count) : engine(std::make_unique<Engine>()) {
    for (const char* loop : {"idle", "idleSword", "walk", "run", "runSword", "combatMoveF", "combatMoveB",
                             "combatMoveR", "combatMoveL", "rotationLeft", "rotationRight"})
      clips.push_back(MakeClip(loop, 0.8f, E_WrapMode::Loop));
    SceneNode* floor = engine->CreateNode("Floor");
    floor->SetLayer(10);
    floor->SetPosition({0, -0.5f, 0});
    floor->SetActive(false);
    floor->AddComponent<BoxCollider>()->size = {400, 1, 400};
    floor->SetActive(true);
    for (int k = 0; k < static_cast<int>(AgentActionFactory::E_Type::E_COUNT); ++k)
      if (k != static_cast<int>(T::E_ATTACK_JUMP)) AgentActionFactory::Reserve(static_cast<T>(k), 4 * count + 8);
    target = Spawn({0, 0, 0});
    for (int i = 0; i < count; ++i) actors.push_back(Spawn({static_cast<float>(i % 10) * 4 - 18, 0, 6.0f + (i / 10) * 4}));
  }

  Agent* Spawn(Vec3 at) {
    SceneNode* n = engine->CreateNode("Swordsman");
    n->SetPosition(at);
    n->SetActive(false);
    auto* cc = n->AddComponent<CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    auto* player = n->AddComponent<ClipPlayer>();
    player->playAutomatically = false;
    for (auto& c : clips) player->AddClip(*c);
    auto* agent = n->AddComponent<Agent>();
    n->AddComponent<AnimSetEnemySwordsMan>();
    n->AddComponent<AnimComponent>()->TypeOfFSM = E_AnimFSMTypes::Swordsman;
    n->SetActive(true);
    agent->BlackBoard.WeaponState = E_WeaponState::Ready;
    agent->BlackBoard.DontUpdate = false;
    return agent;
  }

  // What a planner would ask of an actor standing idle: walk somewhere, turn, or circle.
  void Requests(long frame) {
    for (size_t i = 0; i < actors.size(); ++i) {
      Agent* a = actors[i];
      AnimFSM* fsm = a->Node().GetComponent<AnimComponent>()->FSM.get();
      if (fsm->CurrentAnimState != fsm->DefaultAnimState) continue;
      long pick = (frame + static_cast<long>(i)) % 3;
      Vec3 p = a->Position();
      if (pick == 0) {
        auto* go = static_cast<AgentActionGoTo*>(AgentActionFactory::Create(T::E_GOTO));
        go->FinalPosition = {p.x + ((i & 1) ? 3.0f : -3.0f), 0, p.z + ((frame & 1) ? 2.0f : -2.0f)};
        go->Motion = E_MotionType::Run;
        a->BlackBoard.ActionAdd(go);
      } else if (pick == 1) {
        auto* r = static_cast<AgentActionRotate*>(AgentActionFactory::Create(T::Rotate));
        r->Target = target;
        a->BlackBoard.ActionAdd(r);
      } else {
        auto* step = static_cast<AgentActioCombatMove*>(AgentActionFactory::Create(T::E_COMBAT_MOVE));
        step->Target = target;
        step->MoveType = (frame & 1) ? E_MoveType::StrafeLeft : E_MoveType::StrafeRight;
        step->MotionType = E_MotionType::Walk;
        step->DistanceToMove = 1.5f;
        step->MinDistanceToTarget = 0;
        a->BlackBoard.ActionAdd(step);
      }
    }
  }
};

void BM_AnimMachinesFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  // 600 frames of warm-up: every state entered.
  TimeFrames(state, scene, 600, [&] { scene.engine->Tick(1.0f / 60.0f); });
  state.counters["actors"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AnimMachinesFrame)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
