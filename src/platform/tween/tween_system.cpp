/*
 * Runs node moves from a table of reusable slots. MoveAlongPath fills a slot, Animate advances the
 * live ones and clears the live flag when a move lands or its node is gone, and a later move takes
 * over a cleared slot. Slots are not erased, so a slot's place in the table says nothing about the
 * age of its move.
 */
#include "platform/tween/tween_system.h"

#include <cmath>

#include "platform/scene_node.h"

namespace sk {

float ApplyTweenEase(E_TweenEase ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case E_TweenEase::Smooth: return Smoothstep(0, 1, t);
    case E_TweenEase::EaseOut: return EaseOut(0, 1, t);
    case E_TweenEase::Linear: break;
  }
  return t;
}

TweenSystem* TweenSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->System<TweenSystem>() : nullptr;
}

TweenSystem::Move* TweenSystem::Find(const SceneNode& node) {
  for (Move& m : moves_)
    if (m.live && m.node.Get() == &node) return &m;
  return nullptr;
}

void TweenSystem::MoveAlongPath(SceneNode& node, const TweenMoveDef& def) {
  // Taking the node's own live slot first keeps it to one live move, so two moves never write its
  // position in the same pass.
  Move* slot = Find(node);
  if (!slot)
    for (Move& m : moves_)
      if (!m.live) {
        slot = &m;
        break;
      }
  // Growth may reallocate the table, which makes Move pointers obtained earlier invalid.
  if (!slot) slot = &moves_.emplace_back();
  slot->node = node.Handle();
  slot->def = def;
  slot->elapsed = 0;
  slot->started = false;
  slot->live = true;
}

void TweenSystem::Stop(const SceneNode& node) {
  if (Move* m = Find(node)) m->live = false;
}

bool TweenSystem::IsMoving(const SceneNode& node) const {
  for (const Move& m : moves_)
    if (m.live && m.node.Get() == &node) return true;
  return false;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const Move& m : moves_) n += m.live ? 1 : 0;
  return n;
}

void TweenSystem::Animate(float deltaTime) {
  for (Move& m : moves_) {
    if (!m.live) continue;
    SceneNode* node = m.node.Get();
    if (!node) {
      m.live = false;
      continue;
    }
    m.elapsed += deltaTime;
    if (m.elapsed < m.def.delay) continue;
    if (!m.started) {
      // The path starts where the node is once the delay has passed.
      m.started = true;
      m.def.path.start = node->LocalPosition();
    }
    // Progress counts from the end of the delay: with delay 0.5, time 1 and elapsed 0.75, run and
    // t are both 0.25.
    float run = m.elapsed - m.def.delay;
    float t = m.def.time > 0 ? run / m.def.time : 1.0f;
    if (t >= 1) {
      node->SetLocalPosition(m.def.path.End());
      m.live = false;
      continue;
    }
    node->SetLocalPosition(m.def.path.Evaluate(ApplyTweenEase(m.def.ease, t)));
  }
}

}  // namespace sk
