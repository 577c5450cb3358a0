/*
 * Supplies the frame storage, ownership and suspension points of TimedRoutine coroutines. Frames
 * come from free lists, one per size class, and each awaiter passes the record index in the
 * suspended routine's promise to the current engine's scheduler, which decides when to resume it.
 * The lists have no lock, so frames must be created and destroyed on one thread.
 */
#include "platform/routine.h"

#include <cstdlib>
#include <new>

#include "platform/engine.h"
#include "platform/log.h"

namespace sk {
namespace {
// Size classes for coroutine frames; blocks are recycled, never returned to the heap.
constexpr std::size_t kClassSizes[] = {128, 256, 512, 1024, 2048, 4096};
constexpr int kClassCount = sizeof(kClassSizes) / sizeof(kClassSizes[0]);
// The link lies in the freed block itself, so the lists need no memory of their own.
struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* g_free[kClassCount] = {};

// Picks the smallest class that fits: 300 bytes gives index 2, a 512-byte block. Above 4096 it
// gives -1, and the plain heap is used.
int ClassOf(std::size_t size) {
  for (int i = 0; i < kClassCount; ++i)
    if (size <= kClassSizes[i]) return i;
  return -1;
}

RoutineScheduler* Scheduler() {
  Engine* e = Engine::Current();
  return e ? &e->Routines() : nullptr;
}
}  // namespace

void* TimedRoutine::promise_type::operator new(std::size_t size) {
  int c = ClassOf(size);
  if (c < 0) return ::operator new(size);
  if (FreeBlock* b = g_free[c]) {
    g_free[c] = b->next;
    return b;
  }
  // Allocates the full class size, because the block may later serve a larger frame of the same
  // class.
  return ::operator new(kClassSizes[c]);
}

void TimedRoutine::promise_type::operator delete(void* p, std::size_t size) {
  int c = ClassOf(size);
  if (c < 0) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = g_free[c];
  g_free[c] = b;
}

void TimedRoutine::promise_type::unhandled_exception() {
  Log("routine threw an exception; the game logic must not throw");
  std::abort();
}

TimedRoutine& TimedRoutine::operator=(TimedRoutine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

TimedRoutine::~TimedRoutine() {
  if (handle_) handle_.destroy();
}

void TimedRoutine::await_suspend(Handle parent) {
  RoutineScheduler* s = Scheduler();
  // Ownership leaves this object first, so its destructor cannot destroy a frame the scheduler now
  // holds.
  Handle child = Release();
  if (!s) {
    child.destroy();
    return;
  }
  s->WaitChild(parent.promise().record, child);
}

void WaitForSeconds::await_suspend(TimedRoutine::Handle h) const {
  if (RoutineScheduler* s = Scheduler()) s->Wait(h.promise().record, RoutineScheduler::E_Wait::Seconds, seconds);
}

void NextFrame::await_suspend(TimedRoutine::Handle h) const {
  if (RoutineScheduler* s = Scheduler()) s->Wait(h.promise().record, RoutineScheduler::E_Wait::NextFrame, 0);
}

void EndOfFrame::await_suspend(TimedRoutine::Handle h) const {
  if (RoutineScheduler* s = Scheduler()) s->Wait(h.promise().record, RoutineScheduler::E_Wait::EndOfFrame, 0);
}

}  // namespace sk
