#pragma once
// A first-in first-out queue of pointers on a growable ring buffer: Enqueue and Dequeue are
// O(1) and allocate only when the queue outgrows every size it had before (or Reserve made). The pools of the
// agent core use it for their spare objects.
#include <cstddef>
#include <vector>

namespace sk {

template <class T>
class RingQueue {
 public:
  bool IsEmpty() const { return count_ == 0; }
  size_t Count() const { return count_; }

  void Enqueue(T* item) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) & (slots_.size() - 1)] = item;
    ++count_;
  }
  // Null when empty.
  T* Dequeue() {
    if (count_ == 0) return nullptr;
    T* item = slots_[head_];
    slots_[head_] = nullptr;
    head_ = (head_ + 1) & (slots_.size() - 1);
    --count_;
    return item;
  }
  T* Peek() const { return count_ ? slots_[head_] : nullptr; }
  // Room for `n` items without growing (a power of two at least n).
  void Reserve(size_t n) {
    while (slots_.size() < n) Grow();
  }

 private:
  // Sizes stay powers of two, so wrapping is a mask.
  void Grow() {
    std::vector<T*> bigger(slots_.empty() ? 8 : slots_.size() * 2, nullptr);
    for (size_t i = 0; i < count_; ++i) bigger[i] = slots_[(head_ + i) % slots_.size()];
    slots_.swap(bigger);
    head_ = 0;
  }
  std::vector<T*> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace sk
