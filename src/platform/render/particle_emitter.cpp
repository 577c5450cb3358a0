/*
 * Runs an emitter's particles from birth to death on the CPU. Awake applies the preset, seeds the
 * generator and sizes the pool; Play then resets the clock and fires the burst, and Simulate adds
 * the steady flow through Emit before it moves and ages what is alive. All of them share one pool
 * whose first `count_` slots are the live particles, in no lasting order.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

struct PresetDef {
  const char* materialName;
  E_BlendMode blend;
  int burst;
  float rate, duration;
  Vec2 lifetime, speed;
  float spread, radius, gravity, drag;
  Vec2 size;
  Color start, end;
};

// Each preset has a rate of 0, so its particles come from the burst alone. Anything but Blood and
// Sparks yields dust, None included, which is why ApplyPreset returns on None before asking.
const PresetDef& PresetOf(E_ParticlePreset p) {
  static const PresetDef kBlood{"ParticleBlood", E_BlendMode::Alpha, 28, 0, 0.1f, {0.35f, 0.8f}, {1.5f, 4.5f},
                                40, 0.05f, 1.0f, 0.4f, {0.07f, 0.03f}, {0.62f, 0.02f, 0.02f, 1}, {0.32f, 0, 0, 0}};
  static const PresetDef kSparks{"ParticleSparks", E_BlendMode::Additive, 20, 0, 0.1f, {0.12f, 0.35f}, {3, 8},
                                 75, 0.02f, 0.6f, 0.5f, {0.05f, 0.01f}, {1, 0.9f, 0.5f, 1}, {1, 0.3f, 0.05f, 0}};
  static const PresetDef kDust{"ParticleDust", E_BlendMode::Alpha, 12, 0, 0.1f, {0.7f, 1.3f}, {0.3f, 1.0f},
                               85, 0.2f, -0.02f, 1.8f, {0.18f, 0.6f}, {0.62f, 0.57f, 0.48f, 0.5f},
                               {0.62f, 0.57f, 0.48f, 0}};
  switch (p) {
    case E_ParticlePreset::Blood: return kBlood;
    case E_ParticlePreset::Sparks: return kSparks;
    default: return kDust;
  }
}

}  // namespace

void ParticleEmitter::ApplyPreset(E_ParticlePreset p) {
  preset = p;
  if (p == E_ParticlePreset::None) return;
  const PresetDef& d = PresetOf(p);
  burst = d.burst;
  rate = d.rate;
  duration = d.duration;
  lifetime = d.lifetime;
  speed = d.speed;
  spread = d.spread;
  radius = d.radius;
  gravity = d.gravity;
  drag = d.drag;
  size = d.size;
  startColor = d.start;
  endColor = d.end;
  MaterialTable& table = RenderWorld::Of().Materials();
  // Defined only when the name is absent, so a material already in the table under this name keeps
  // its own look.
  if (!table.Find(d.materialName)) {
    MaterialDef m;
    m.name = d.materialName;
    m.blend = d.blend;
    m.lit = false;
    table.Define(m);
  }
  SetMaterial(d.materialName);
}

void ParticleEmitter::Awake() {
  if (preset != E_ParticlePreset::None) ApplyPreset(preset);
  // Unsigned arithmetic wraps, so negative seeds work too, and seed 0 gives 1. The generator must
  // not start at 0: its shifts and xors would return 0 for ever.
  rng_ = static_cast<uint32_t>(seed) * 2654435761u + 1u;
  if (rng_ == 0) rng_ = 1;
  Reserve();
  if (playOnAwake) Play();
}

void ParticleEmitter::Reserve() {
  maxParticles = std::clamp(maxParticles, 1, 100000);
  if (static_cast<int>(pool_.size()) != maxParticles) pool_.resize(static_cast<size_t>(maxParticles));
  // Shrinking the pool drops the particles beyond the new size, keeping `count_` within it.
  count_ = std::min(count_, maxParticles);
}

float ParticleEmitter::NextFloat() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, just below
  // 1.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::Play() {
  if (static_cast<int>(pool_.size()) != maxParticles) Reserve();
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  Emit(burst);
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() {
  // Only the count is reset: the pool keeps its memory, and an emitter that is playing goes on
  // emitting.
  count_ = 0;
  bounds_ = {};
}

void ParticleEmitter::Emit(int n) {
  if (n <= 0) return;
  if (pool_.empty()) Reserve();
  const SceneNode& node = Node();
  Vec3 origin = node.Position();
  Vec3 axis = node.Up();
  // The cross product with world up vanishes when the axis is close to vertical, so world right
  // takes over from |y| = 0.9.
  Vec3 side = std::fabs(axis.y) < 0.9f ? Cross(axis, Vec3::Up()).Normalized() : Cross(axis, Vec3::Right()).Normalized();
  Vec3 side2 = Cross(axis, side);
  float cosSpread = std::cos(Clamp(spread, 0.0f, 180.0f) * kDeg2Rad);
  for (int i = 0; i < n; ++i) {
    if (count_ >= static_cast<int>(pool_.size())) {
      if (!reportedFull_) {
        reportedFull_ = true;
        Log("ParticleEmitter %s: pool of %d particles is full (high-water mark %d); new particles dropped",
            node.Name().c_str(), static_cast<int>(pool_.size()), count_);
      }
      // The rest of the request is dropped, not queued.
      return;
    }
    // Uniform direction inside the cone: cos(theta) uniform between cos(spread) and 1.
    float cosT = 1 - NextFloat() * (1 - cosSpread);
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    float phi = NextFloat() * 2 * kPi;
    Vec3 dir = axis * cosT + side * (sinT * std::cos(phi)) + side2 * (sinT * std::sin(phi));
    Particle& p = pool_[static_cast<size_t>(count_++)];
    // Five random draws are made per particle in a fixed order; adding or moving one changes every
    // later particle for the same seed.
    float r = radius * NextFloat();
    p.position = origin + dir * r;
    p.velocity = dir * Lerp(speed.x, speed.y, NextFloat());
    p.age = 0;
    p.lifetime = std::max(0.01f, Lerp(lifetime.x, lifetime.y, NextFloat()));
  }
}

void ParticleEmitter::Simulate(float dt) {
  if (dt < 0) dt = 0;
  if (playing_) {
    playTime_ += dt;
    if (rate > 0) {
      // The fraction of a particle is carried over: at rate 30 and steps of 1/60 s the debt grows
      // by 0.5, so one particle leaves every second step.
      emitDebt_ += rate * dt;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (playTime_ >= duration) {
      if (looping && duration > 0) {
        // Keeps the overshoot, so loops do not drift: with a duration of 1, a clock at 1.05
        // restarts at 0.05. The test for a positive duration keeps fmod from dividing by zero.
        playTime_ = std::fmod(playTime_, duration);
        Emit(burst);
      } else {
        playing_ = false;
      }
    }
  }
  Vec3 g{0, -9.81f * gravity, 0};
  // Drag 0.5 over 0.1 s keeps 0.95 of the velocity. The floor at 0 stops a long step or strong
  // drag from reversing the motion.
  float keep = std::max(0.0f, 1 - drag * dt);
  bounds_ = {};
  float maxSize = std::max(size.x, size.y);
  for (int i = 0; i < count_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and `i` stays put so that the moved one is still
      // simulated in this step.
      p = pool_[static_cast<size_t>(--count_)];
      continue;
    }
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    bounds_.Encapsulate(p.position);
    ++i;
  }
  // The box so far holds only particle centres; the larger of the start and end sizes is added as
  // a margin for the quads.
  if (!bounds_.IsEmpty()) bounds_.extents += Vec3{maxSize, maxSize, maxSize};
}

}  // namespace sk
