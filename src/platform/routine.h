#pragma once
// TimedRoutine: a C++20 coroutine that waits on game time. Write
//   TimedRoutine FadeOut() { co_await WaitForSeconds(0.5f); ...; co_await NextFrame(); }
// and start it with Component::StartRoutine. It runs at once until its first wait; then the
// RoutineScheduler (owned by the Engine) resumes it in the frame order: seconds of scaled game
// time and next-frame waits after Update, end-of-frame waits after rendering. A routine may
// co_await another TimedRoutine, which runs as its child and resumes it when done.
// Awaiters only queue their routine; nothing resumes a coroutine from inside another one's
// suspension (no symmetric transfer). Coroutine frames come from a recycling block pool, so
// starting routines in steady state does not touch the heap. A routine dies with its owner's
// node deactivation or destruction, or with StopRoutine/StopAllRoutines.
#include <cstddef>
#include <cstdint>

#include "platform/coroutine.h"

namespace sk {

class Component;
class RoutineScheduler;

struct RoutineId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const RoutineId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class TimedRoutine {
 public:
  struct promise_type {
    int32_t record = -1;  // slot in the scheduler, set when started
    TimedRoutine get_return_object() { return TimedRoutine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = coro::coroutine_handle<promise_type>;

  TimedRoutine() = default;
  explicit TimedRoutine(Handle h) : handle_(h) {}
  TimedRoutine(TimedRoutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  TimedRoutine& operator=(TimedRoutine&& o) noexcept;
  TimedRoutine(const TimedRoutine&) = delete;
  TimedRoutine& operator=(const TimedRoutine&) = delete;
  ~TimedRoutine();

  // Hands the coroutine over (to the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(TimedRoutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(TimedRoutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(TimedRoutine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace sk
