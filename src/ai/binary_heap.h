#pragma once

#include <cstddef>
#include <vector>

namespace sk {

// The planners' open lists: one binary min-heap on a vector the search reserves up front, sifted
// the same way everywhere so that equal keys leave in the same order in every search.
// `placed(entry, index)` hears every entry's new slot, for a search that moves entries in place.
struct HeapUntracked {
  template <class T>
  void operator()(const T&, size_t) const {}
};

template <class T, class Before, class Placed = HeapUntracked>
void HeapSiftUp(std::vector<T>& heap, size_t i, T e, Before before, Placed placed = {}) {
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (!before(e, heap[parent])) break;
    heap[i] = heap[parent];
    placed(heap[i], i);
    i = parent;
  }
  heap[i] = e;
  placed(e, i);
}

template <class T, class Before, class Placed = HeapUntracked>
void HeapPush(std::vector<T>& heap, const T& e, Before before, Placed placed = {}) {
  heap.push_back(e);
  HeapSiftUp(heap, heap.size() - 1, e, before, placed);
}

// Takes the first entry off a heap that is not empty.
template <class T, class Before, class Placed = HeapUntracked>
T HeapPop(std::vector<T>& heap, Before before, Placed placed = {}) {
  T top = heap.front();
  T last = heap.back();
  heap.pop_back();
  size_t n = heap.size();
  if (n == 0) return top;
  size_t i = 0;
  for (;;) {
    size_t child = 2 * i + 1;
    if (child >= n) break;
    if (child + 1 < n && before(heap[child + 1], heap[child])) ++child;
    if (!before(heap[child], last)) break;
    heap[i] = heap[child];
    placed(heap[i], i);
    i = child;
  }
  heap[i] = last;
  placed(last, i);
  return top;
}

}  // namespace sk
