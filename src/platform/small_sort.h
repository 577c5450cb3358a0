#pragma once
// A stable sort that never allocates, for the short lists sorted every frame (cameras by depth,
// transparent draws by distance, sprites by depth): insertion sort, which is also close to linear
// on lists that are nearly in order from one frame to the next. The standard stable sort takes a
// temporary buffer from the heap on every call.
#include <utility>

namespace sk {

template <class It, class Less>
void StableSortSmall(It first, It last, Less less) {
  if (first == last) return;
  for (It i = first + 1; i != last; ++i) {
    auto value = std::move(*i);
    It j = i;
    for (; j != first && less(value, *(j - 1)); --j) *j = std::move(*(j - 1));
    *j = std::move(value);
  }
}

}  // namespace sk
