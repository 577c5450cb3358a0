#pragma once
// The pool of arrows: copies of the template made when the level starts, free or in use by
// their object's layer (21 free, 20 in use). Get hands out the first free arrow; Return hides it
// and frees it 0.1 s later, on a routine run by the mission's object (the arrow's own object is
// switched off).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "player/arrow_projectile.h"

namespace sk {

class Component;

class ArrowProjectileCache {
 public:
  static constexpr int cache_inuse = 20;
  static constexpr int cache_free = 21;
  static constexpr float kHideTime = 0.1f;

  std::vector<std::unique_ptr<ArrowProjectile>> Cache;

  // Makes `count` copies of the template at path `arrowTemplate`.
  void Init(std::string_view arrowTemplate, int count);
  // The first free arrow, switched on out of sight and marked in use; null when all fly.
  ArrowProjectile* Get();
  // Starts hiding an arrow of this pool on `runner`; false for an arrow that is not ours.
  bool Return(ArrowProjectile* arrow, Component& runner);
  static TimedRoutine Hide(NodeHandle arrowObject);

  void DestroyCopies();
};

}  // namespace sk
