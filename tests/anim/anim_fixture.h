#pragma once
// An engine with a collision world and a floor, and actors built the way their templates are:
// CharacterController, ClipPlayer (clips made in code, with the lengths a test asks for), Agent,
// a clip table and the AnimComponent. Frames advance at 1/60 s.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anim/anim_component.h"
#include "anim/anim_fsm.h"
#include "anim/anim_state.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_factory.h"
#include "platform/clips/clip.h"
#include "platform/clips/clip_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "support/engine_fixture.h"

namespace sk::test {

constexpr float kFrame = 1.0f / 60.0f;

class AnimTest : public EngineTest {
 public:
  ~AnimTest() override {
    engine.reset();  // the clip players go before the clips they point at
    Random::ClearInjected();
  }

  BoxCollider* Box(const char* name, Vec3 position, Vec3 size, int layer = 0) {
    SceneNode* n = engine->CreateNode(name);
    n->SetLayer(layer);
    n->SetPosition(position);
    n->SetActive(false);  // fields first, then the collider joins the world
    auto* b = n->AddComponent<BoxCollider>();
    b->size = size;
    n->SetActive(true);
    return b;
  }
  void Floor() { Box("Floor", {0, -0.5f, 0}, {200, 1, 200}, 10); }

  // Clip lengths by name; a clip named here exists on every actor built afterwards.
  void Clips(std::initializer_list<std::pair<const char*, float>> clips) {
    for (auto& [name, length] : clips) {
      auto c = std::make_unique<Clip>();
      c->name = name;
      c->length = length;
      clips_.push_back(std::move(c));
    }
  }

  // An actor standing at `feet`, with table T, machine kind `fsm`, started (one frame run).
  template <class Table>
  Agent* MakeActor(const char* name, Vec3 feet, E_AnimFSMTypes fsm, bool player = false) {
    SceneNode* n = engine->CreateNode(name);
    n->SetPosition(feet);
    n->SetActive(false);
    auto* cc = n->AddComponent<CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    cc->skinWidth = 0.02f;
    cc->stepOffset = 0.4f;
    auto* clips = n->AddComponent<ClipPlayer>();
    clips->playAutomatically = false;
    for (auto& c : clips_) clips->AddClip(*c);
    auto* agent = n->AddComponent<Agent>();
    agent->BlackBoard.IsPlayer = player;
    n->AddComponent<Table>();
    auto* anim = n->AddComponent<AnimComponent>();
    anim->TypeOfFSM = fsm;
    n->SetActive(true);
    Frames(1);
    // The planner side stays still: finished actions are not retired to their pool, so a test
    // can read the status a state left.
    agent->BlackBoard.DontUpdate = true;
    return agent;
  }

  static AnimComponent* Anim(Agent* a) { return a->Node().GetComponent<AnimComponent>(); }
  static AnimFSM* Fsm(Agent* a) { return Anim(a)->FSM.get(); }
  static ClipPlayer* Player(Agent* a) { return a->Node().GetComponent<ClipPlayer>(); }

  // Index of the machine's current state, -1 when none.
  static int Current(Agent* a) {
    AnimFSM* f = Fsm(a);
    for (int i = 0; i < f->StateCount(); ++i)
      if (f->State(i) && f->State(i) == f->CurrentAnimState) return i;
    return -1;
  }

  template <class A>
  A* Make(AgentAction::E_Type type) {
    return static_cast<A*>(AgentActionFactory::Create(type));
  }

  // Frames until `done` holds (at most `max`); the number of frames run.
  template <class F>
  int RunUntil(F done, int max = 600) {
    int i = 0;
    while (i < max && !done()) {
      Frames(1, kFrame);
      ++i;
    }
    return i;
  }

  float Now() const { return engine->Clock().timeSinceLevelLoad; }

 private:
  std::vector<std::unique_ptr<Clip>> clips_;
};

}  // namespace sk::test
