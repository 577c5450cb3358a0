#pragma once
// Small steps the attack and reaction states share: vector forms of the shared interpolations,
// the direction toward another actor, and the timed turn (lerp from a start to a final rotation
// over a duration). Inline and allocation-free; used once per state per frame.
#include "core/agent.h"
#include "platform/math3d.h"
#include "platform/scene_node.h"

namespace sk::anim_steps {

inline Vec3 Smoothstep(Vec3 a, Vec3 b, float t) {
  return {sk::Smoothstep(a.x, b.x, t), sk::Smoothstep(a.y, b.y, t), sk::Smoothstep(a.z, b.z, t)};
}
inline Vec3 EaseOut(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::sin(t * kPi * 0.5f); }

// Look rotation of `dir`, or `fallback` for a zero direction (which has no facing).
inline Quat LookOr(Vec3 dir, Quat fallback) { return dir.SqrMagnitude() > 1e-12f ? LookRotation(dir) : fallback; }

struct Facing {
  Vec3 dir;     // unit direction to face
  float angle;  // degrees between the actor's forward axis and dir
};

// Toward `other`, normalised when it is more than 0.1 away; otherwise (or with no other actor)
// the actor's own forward axis and no turn.
inline Facing FacingTo(const SceneNode& self, const Agent* other) {
  Vec3 fwd = self.Forward();
  if (!other) return {fwd, 0};
  Vec3 d = other->Position() - self.Position();
  if (d.SqrMagnitude() <= 0.01f) return {fwd, 0};
  d = d.Normalized();
  return {d, Angle(fwd, d)};
}

// Advances a clock by dt, up to `total`; sets `done` once it gets there.
inline void Tick(float& current, float total, float dt, bool& done) {
  current += dt;
  if (current >= total) {
    current = total;
    done = true;
  }
}

// One frame of a timed turn; sets `ok` once `current` reaches `total`.
inline void TimedTurn(SceneNode& node, Quat start, Quat final, float& current, float total, bool& ok, float dt) {
  if (ok) return;
  Tick(current, total, dt, ok);
  node.SetRotation(total > 0 ? Nlerp(start, final, current / total) : final);
}

// One frame of a smoothed turn: `progress` rises by `step` up to 1 (then `ok`).
inline void SmoothTurn(SceneNode& node, Quat start, Quat final, float& progress, float step, bool& ok) {
  if (ok) return;
  Tick(progress, 1, step, ok);
  node.SetRotation(Nlerp(start, final, progress));
}

// Keeps aiming at a moving actor: restarts the timed turn toward it at `rate` degrees per second
// whenever it is off the forward axis.
inline void ReAim(const SceneNode& self, const Agent* target, float rate, Quat& start, Quat& final, float& current,
                  float& total, bool& ok) {
  if (!target) return;
  Vec3 d = (target->Position() - self.Position()).Normalized();
  if (d.SqrMagnitude() <= 0) return;  // standing on the target: no direction to aim at
  final = LookOr(d, self.Rotation());
  start = self.Rotation();
  float angle = Angle(self.Forward(), d);
  if (angle > 0) {
    ok = false;
    current = 0;
    total = angle / rate;
  }
}

}  // namespace sk::anim_steps
