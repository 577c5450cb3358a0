#pragma once
// Value tweening: moves a node's local position along a Bezier path over a time, after an
// optional delay, in scaled game time. The path starts where the node stands when the move
// begins (after the delay) and ends on the path's last point, which the node reaches exactly.
// A new move of a node replaces the one it was making; a move of zero time lands at the next
// advance. Moves end quietly when their node dies.
//
// Who calls: game code at any time; the engine advances moves once per frame in its Animate
// step (before LateUpdate, so followers see the moved node the same frame). Reached as
// TweenSystem::Current(). Cost: one slot per moving node in a table that keeps its capacity;
// advancing is a pass over the live slots and allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/tween/bezier_path.h"

namespace sk {

class SceneNode;

enum class E_TweenEase : uint8_t { Linear, Smooth, EaseOut };

struct TweenMoveDef {
  BezierPath path;  // `start` is set from the node when the move begins
  float time = 1;   // seconds of scaled time; <= 0 lands at once
  float delay = 0;
  E_TweenEase ease = E_TweenEase::Linear;
};

class TweenSystem : public EngineSystem {
 public:
  static TweenSystem* Current();  // of the current engine, created on first use; null without one

  // Starts moving `node` along `def.path`; replaces a move the node was making.
  void MoveAlongPath(SceneNode& node, const TweenMoveDef& def);
  void Stop(const SceneNode& node);
  bool IsMoving(const SceneNode& node) const;
  int ActiveCount() const;

  void Animate(float deltaTime) override;

 private:
  struct Move {
    NodeHandle node;
    TweenMoveDef def;
    float elapsed = 0;
    bool started = false;
    bool live = false;
  };
  Move* Find(const SceneNode& node);
  std::vector<Move> moves_;
};

// Shapes t in [0, 1] by an ease.
float ApplyTweenEase(E_TweenEase ease, float t);

}  // namespace sk
