#pragma once
// A CPU-simulated particle emitter, drawn as camera-facing quads in one batch per emitter.
// Particles live in a pool sized by `maxParticles` at Awake; a full pool drops new particles
// (one log line per emitter). Emission goes along the node's up axis within a cone of `spread`
// degrees, from a sphere of `radius` around the node; particles then move in world space under
// gravity and drag, their colour and size blending from start to end over their life. Each
// emitter draws from its own generator seeded by `seed`, so a replay looks the same and the
// game's random stream is untouched. Simulated in the render world's Animate, in scaled time.
#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"

namespace sk {

enum class E_ParticlePreset : uint8_t { None, Blood, Sparks, Dust };

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }  // 0 at birth, 1 at death
};

class ParticleEmitter : public Renderer {
 public:
  ParticleEmitter() : Renderer(E_Kind::Particles) {}

  // A preset other than None replaces the simulation fields and the material at Awake.
  E_ParticlePreset preset = E_ParticlePreset::None;
  bool playOnAwake = false;
  bool looping = false;
  float duration = 1;            // seconds of emission per play
  float rate = 0;                // particles per second while emitting
  int burst = 0;                 // particles at the start of each play (and of each loop)
  Vec2 lifetime{0.5f, 1.0f};     // min, max seconds
  Vec2 speed{1, 3};              // min, max units per second
  float spread = 30;             // cone half-angle, degrees
  float radius = 0;              // emission sphere
  float gravity = 1;             // times 9.81 downwards; negative rises
  float drag = 0;                // velocity lost per second, as a fraction
  Vec2 size{0.1f, 0.1f};         // start, end
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  int maxParticles = 256;
  int seed = 1;

  void Awake() override;
  void ApplyPreset(E_ParticlePreset p);

  void Play();
  void Stop();   // stops emitting; live particles fade out
  void Clear();  // kills every particle
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || count_ > 0; }
  int ParticleCount() const { return count_; }
  const Particle* Particles() const { return pool_.data(); }
  Color ColorOf(const Particle& p) const { return Lerp(startColor, endColor, Clamp01(p.Life())); }
  float SizeOf(const Particle& p) const { return Lerp(size.x, size.y, Clamp01(p.Life())); }

  void Simulate(float deltaTime);
  Bounds WorldBounds() const override { return bounds_; }

 private:
  float NextFloat();  // [0, 1)
  void Reserve();

  std::vector<Particle> pool_;
  int count_ = 0;
  bool playing_ = false;
  bool reportedFull_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;
  uint32_t rng_ = 1;
  Bounds bounds_;
};

}  // namespace sk
