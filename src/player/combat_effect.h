#pragma once
// One pool of a pooled particle effect (CombatEffectsManager's blood, block, critical, ...):
// copies of a template made up front, handed out oldest-free-first, played once and swept back
// once their particles are gone. A pool that runs dry grows by two copies; it never shrinks.
// Copies are root nodes owned by the scene; the pool keeps handles to them, so a copy destroyed
// under it (carried off by a dying parent) is dropped, never touched.
#include <deque>
#include <string>
#include <vector>

#include "core/ring_queue.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class ParticleEmitter;
class SceneNode;

// One copy of the effect: its object and every particle emitter in it and its children.
struct CacheData {
  NodeHandle EffectObject;
  std::vector<Handle<ParticleEmitter>> Emitters;
  SceneNode* Transform() const { return EffectObject.Get(); }
  // Any emitter still emitting or with live particles.
  bool IsAlive() const;
  void PlayEmitters() const;
  void StopEmitters() const;
};

class CombatEffect {
 public:
  std::string Template;  // template path of the effect, set on the scene object
  RingQueue<CacheData> Cache;
  std::vector<CacheData*> InUse;

  // Makes `count` more inactive copies and puts them in Cache.
  void Init(int count);
  // The oldest free copy, after growing by two when none is free; null when the template cannot
  // be built.
  CacheData* Get();
  // Gives a held copy (whirl, roll) back: it is swept into Cache once its particles are gone.
  void Return(CacheData* c);
  // Plays one copy once at pos facing dir.
  CacheData* Play(Vec3 pos, Vec3 dir);
  // The sweep: lets played copies emit for one frame only and recycles the finished ones.
  void Update();

  // The copy whose object is `node` (held copies are found by their node), or null.
  CacheData* Find(const SceneNode* node);
  int CopyCount() const { return static_cast<int>(copies_.size()); }
  // Destroys every copy (the pool's owner is going).
  void DestroyCopies();

 private:
  void Recycle(CacheData& c);
  std::deque<CacheData> copies_;  // owner; addresses stay put as the pool grows
  bool broken_ = false;           // the template failed once: no more attempts, no log spam
};

}  // namespace sk
