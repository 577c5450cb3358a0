#pragma once
// The current zone's fighters bucketed by ground cell (2 m squares), so a probe for a comrade in a
// corridor looks at the few fighters near it instead of the whole list. Rebuilt lazily, by the
// first probe after anything moved (SceneNode::MoveCount) or the list changed (the zone's stamp):
// between two rebuilds every position is what it was when bucketed, and every other question
// (alive, visible, who is self) is asked live, so the answers are those of a scan of the list,
// ties going to the earlier fighter in the list as the scan gives them.
// Storage grows only with the largest list seen; a rebuild allocates nothing after that.
#include <cstdint>
#include <vector>

#include "core/actor_enums.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class ComradeGrid {
 public:
  // Off: every probe scans the whole list (the frame bench's baseline).
  bool enabled = true;

  // The nearest alive, visible fighter of `list` other than self lying within `radius` of the
  // segment a..b, nearest to `from`; null when none. `stamp` changes whenever the list may have
  // (0: unknown, bucket it anew).
  Agent* NearestInCorridor(const std::vector<Handle<Agent>>& list, uint64_t stamp, const Agent& self, Vec3 from,
                           Vec3 a, Vec3 b, float radius);

 private:
  struct Entry {
    int32_t index;  // in the list
    int32_t next;   // next entry of the same cell, -1 at the end
  };
  static constexpr float kCell = 2.0f;
  static int32_t CellOf(float v);
  size_t Slot(int32_t cx, int32_t cz) const;
  void Rebuild(const std::vector<Handle<Agent>>& list);

  std::vector<Entry> entries_;
  std::vector<int32_t> heads_;      // per hash slot: first entry, -1 when empty
  std::vector<int64_t> slotCells_;  // the cell a slot holds (open addressing)
  const void* listData_ = nullptr;
  size_t listSize_ = 0;
  uint64_t stamp_ = 0;
  uint64_t moves_ = 0;
  bool built_ = false;
};

}  // namespace sk
