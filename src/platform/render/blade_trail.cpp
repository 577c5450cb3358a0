/*
 * Each Sync drops expired samples, adds at most one from the followed actor, then rebuilds the
 * bounds from what remains. The live samples are the count_ slots before head_, so zeroing count_
 * empties the ring without touching it.
 */
#include "platform/render/blade_trail.h"

#include <algorithm>

#include "platform/render/actor_renderer.h"

namespace sk {

void BladeTrail::OnEnable() {
  Renderer::OnEnable();
  count_ = 0;
  bounds_ = {};
}

void BladeTrail::Follow(const ActorRenderer* actor) {
  actor_ = actor;
  count_ = 0;
  bounds_ = {};
}

void BladeTrail::Sync(float now) {
  now_ = now;
  // Drop what has aged out (oldest first).
  while (count_ > 0 && now - SampleAt(0).time > lifetime) --count_;
  const ActorRenderer* a = actor_.Get();
  Vec3 hilt, tip;
  if (a && a->BladeSegment(hilt, tip)) {
    // Times in the ring strictly increase; a second Sync at the same time adds nothing.
    bool fresh = count_ == 0 || now > SampleAt(count_ - 1).time;
    if (fresh) {
      Sample s{hilt, tip, now, 0};
      if (count_ > 0) {
        const Sample& last = SampleAt(count_ - 1);
        s.speed = (tip - last.tip).Magnitude() / std::max(now - last.time, 1e-4f);
      }
      ring_[static_cast<size_t>(head_)] = s;
      head_ = (head_ + 1) % kCapacity;
      count_ = std::min(count_ + 1, kCapacity);
    }
  }
  bounds_ = {};
  for (int i = 0; i < count_; ++i) {
    bounds_.Encapsulate(SampleAt(i).hilt);
    bounds_.Encapsulate(SampleAt(i).tip);
  }
}

}  // namespace sk
