/*
 * Folds the clock, random state and scene tree into one number, in a fixed order because the hash
 * depends on it. StateHash() feeds a fresh StateHasher, walks the roots depth first through
 * AddNode() and lets the registered function add its values last.
 */
#include "platform/state_hash.h"

#include <cstring>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

GameStateHashPart g_gamePart = nullptr;

void AddNode(StateHasher& h, const SceneNode& n) {
  h.Add(n.ActiveSelf());
  if (n.ActiveInHierarchy()) {
    Vec3 p = n.Position();
    Quat q = n.Rotation();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(p.z);
    h.Add(q.x);
    h.Add(q.y);
    h.Add(q.z);
    h.Add(q.w);
  }
  // Hashed before the children, so the same nodes nested differently give a different sequence.
  h.Add(n.ChildCount());
  for (int i = 0; i < n.ChildCount(); ++i) AddNode(h, *n.Child(i));
}

}  // namespace

void StateHasher::Add(uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h_ ^= (v >> (8 * i)) & 0xffu;
    h_ *= 1099511628211ull;
  }
}

void StateHasher::AddBytes(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
}

void StateHasher::Add(float v) {
  uint32_t bits;
  // Copying the bits keeps 0.0 and -0.0 distinct.
  std::memcpy(&bits, &v, sizeof bits);
  Add(static_cast<uint64_t>(bits));
}

void SetGameStateHashPart(GameStateHashPart part) { g_gamePart = part; }

uint64_t StateHash(Engine& engine) {
  StateHasher h;
  const GameClock& c = engine.Clock();
  h.Add(static_cast<int64_t>(c.frameCount));
  h.Add(c.time);
  h.Add(c.timeScale);
  h.Add(Random::StateWord());
  int roots = 0;
  // Roots outside the game are left out of both the count and the walk.
  for (int i = 0; i < engine.RootCount(); ++i) roots += engine.Root(i)->OutsideGame() ? 0 : 1;
  h.Add(roots);
  for (int i = 0; i < engine.RootCount(); ++i)
    if (!engine.Root(i)->OutsideGame()) AddNode(h, *engine.Root(i));
  if (g_gamePart) g_gamePart(h);
  return h.Value();
}

}  // namespace sk
