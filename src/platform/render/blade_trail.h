#pragma once
// The streak a sword leaves: while enabled it samples the blade of the actor it follows once per
// render pass (hilt and tip in world space, with the time) into a fixed ring, and the host draws
// a ribbon through the recent samples. The ribbon runs from the blade's inner part to its tip,
// narrows toward the tip and fades as samples age, and is as bright as the tip is fast, so a
// wind-up or a held blade leaves almost nothing and the trail never reads as a solid slab. The
// material's tint alpha fades the whole trail (the attack's show-and-fade routine drives it).
// Samples live in scaled game time: slow motion stretches the streak. No allocation after Awake.
#include <array>

#include "platform/handle.h"
#include "platform/render/renderer.h"

namespace sk {

class ActorRenderer;

class BladeTrail : public Renderer {
 public:
  BladeTrail() : Renderer(E_Kind::Trail) {}

  float lifetime = 0.2f;     // seconds a sample stays in the ribbon
  float inner = 0.2f;        // where the ribbon starts along the blade (0 hilt, 1 tip)
  float fullSpeed = 8.0f;    // tip speed (units per second) at which the ribbon is brightest
  float peakAlpha = 1.0f;    // at the tip edge of the newest sample

  struct Sample {
    Vec3 hilt, tip;
    float time = 0;
    float speed = 0;  // of the tip, units per second
  };
  static constexpr int kCapacity = 48;

  // Follows this actor's (first) blade from now on; earlier samples are dropped.
  void Follow(const ActorRenderer* actor);
  // Takes this pass's sample at game time `now`; the render world calls it each frame.
  void Sync(float now);
  // Samples oldest first that are younger than `lifetime` at the last Sync.
  int SampleCount() const { return count_; }
  const Sample& SampleAt(int i) const { return ring_[static_cast<size_t>((head_ + kCapacity - count_ + i) % kCapacity)]; }
  float Now() const { return now_; }
  Bounds WorldBounds() const override { return bounds_; }
  void OnEnable() override;

 private:
  Handle<ActorRenderer> actor_;
  std::array<Sample, kCapacity> ring_{};
  int head_ = 0;   // next write
  int count_ = 0;
  float now_ = 0;
  Bounds bounds_;
};

}  // namespace sk
