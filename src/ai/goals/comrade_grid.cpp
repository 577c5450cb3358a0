/*
 * Finds the nearest comrade in a corridor by looking only at the ground cells its box touches.
 * Rebuild puts each fighter in a hash table of cells, where fighters of one cell form a linked
 * list through entries_. NearestInCorridor rebuilds when its saved stamp, list or move count no
 * longer matches, then applies the same test to each candidate as a full scan would.
 */
#include "ai/goals/comrade_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/agent.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// Cannot clash with a real key, because CellOf keeps cx within a thousand million of zero.
constexpr int64_t kNoCell = INT64_MIN;

// cx fills the high half and cz the low. The unsigned cast keeps a negative cz from spreading its
// sign over cx: (1, -1) gives 0x1FFFFFFFF.
int64_t Key(int32_t cx, int32_t cz) { return (static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cz); }

// Squared distance from p to the segment a..b.
float SqrDistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // A segment of zero length counts as the point a, which avoids dividing by zero.
  float t = len2 > 0 ? Clamp01(Dot(p - a, ab) / len2) : 0.0f;
  return (p - (a + ab * t)).SqrMagnitude();
}

}  // namespace

int32_t ComradeGrid::CellOf(float v) {
  float c = std::floor(v / kCell);
  // Clamped before the cast, since converting a float outside the int32_t range is undefined.
  return c < -1e9f ? -1000000000 : (c > 1e9f ? 1000000000 : static_cast<int32_t>(c));
}

size_t ComradeGrid::Slot(int32_t cx, int32_t cz) const {
  uint64_t h = static_cast<uint64_t>(Key(cx, cz)) * 0x9e3779b97f4a7c15ull;
  size_t mask = heads_.size() - 1;
  // Steps on from the hashed slot until it meets this cell or an empty slot. It ends because
  // Rebuild leaves at least half the slots empty.
  for (size_t i = static_cast<size_t>(h >> 40) & mask;; i = (i + 1) & mask)
    if (slotCells_[i] == kNoCell || slotCells_[i] == Key(cx, cz)) return i;
}

void ComradeGrid::Rebuild(const std::vector<Handle<Agent>>& list) {
  // A power of two, so Slot can mask instead of divide: 20 fighters ask for 40 slots and get 64.
  size_t slots = std::bit_ceil(std::max<size_t>(16, 2 * list.size()));
  if (heads_.size() < slots) {
    heads_.resize(slots);
    slotCells_.resize(slots);
  }
  std::fill(heads_.begin(), heads_.end(), -1);
  std::fill(slotCells_.begin(), slotCells_.end(), kNoCell);
  entries_.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    const Agent* a = list[i].Get();
    if (!a) continue;  // a handle that is gone stays gone
    Vec3 p = a->Position();
    int32_t cx = CellOf(p.x), cz = CellOf(p.z);
    size_t s = Slot(cx, cz);
    slotCells_[s] = Key(cx, cz);
    // Each new entry goes to the front of its cell's list, so a cell is walked from the latest
    // fighter to the earliest.
    entries_.push_back({static_cast<int32_t>(i), heads_[s]});
    heads_[s] = static_cast<int32_t>(entries_.size() - 1);
  }
  listData_ = list.data();
  listSize_ = list.size();
  moves_ = SceneNode::MoveCount();
  built_ = true;
}

Agent* ComradeGrid::NearestInCorridor(const std::vector<Handle<Agent>>& list, uint64_t stamp, const Agent& self,
                                      Vec3 from, Vec3 a, Vec3 b, float radius) {
  const float sqr = radius * radius;
  Agent* best = nullptr;
  float bestDist = 0;
  int32_t bestIndex = 0;
  // Nearest to `from` among those in the corridor; equal distances go to the earlier in the list.
  auto consider = [&](int32_t index) {
    Agent* other = list[static_cast<size_t>(index)].Get();
    if (!other || other == &self || !other->IsAlive() || !other->IsVisible()) return;
    if (SqrDistanceToSegment(other->Position(), a, b) > sqr) return;
    float d = (other->Position() - from).SqrMagnitude();
    // The index decides ties because cells are not visited in list order.
    if (best && (bestDist < d || (bestDist == d && bestIndex < index))) return;
    best = other;
    bestDist = d;
    bestIndex = index;
  };
  if (!enabled) {
    for (size_t i = 0; i < list.size(); ++i) consider(static_cast<int32_t>(i));
    return best;
  }
  // This must come before any Slot call, which needs a table that is not empty.
  if (!built_ || stamp == 0 || list.data() != listData_ || list.size() != listSize_ || stamp != stamp_ ||
      SceneNode::MoveCount() != moves_) {
    stamp_ = stamp;
    Rebuild(list);
  }
  // The corridor's ground box, a centimetre wider than the radius for rounding's sake.
  float reach = radius + 0.01f;
  // For a corridor from (1, 0, 0) to (3, 0, 0) with radius 0.4, x runs from 0.59 to 3.41 and z
  // from -0.41 to 0.41: cells 0 to 1 by -1 to 0, four in all.
  int32_t x0 = CellOf(std::min(a.x, b.x) - reach), x1 = CellOf(std::max(a.x, b.x) + reach);
  int32_t z0 = CellOf(std::min(a.z, b.z) - reach), z1 = CellOf(std::max(a.z, b.z) + reach);
  // Past nine cells on a side, scanning the list replaces walking the cells; the differences are
  // taken in 64 bits so that they cannot overflow.
  if (static_cast<int64_t>(x1) - x0 > 8 || static_cast<int64_t>(z1) - z0 > 8) {
    for (size_t i = 0; i < list.size(); ++i) consider(static_cast<int32_t>(i));  // a long corridor
    return best;
  }
  for (int32_t cx = x0; cx <= x1; ++cx)
    for (int32_t cz = z0; cz <= z1; ++cz) {
      size_t s = Slot(cx, cz);
      if (slotCells_[s] == kNoCell) continue;
      for (int32_t e = heads_[s]; e >= 0; e = entries_[static_cast<size_t>(e)].next) consider(entries_[static_cast<size_t>(e)].index);
    }
  return best;
}

}  // namespace sk
