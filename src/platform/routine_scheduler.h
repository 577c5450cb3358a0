#pragma once
// Owns every running TimedRoutine and resumes them in the frame order (engine.h). Records live in
// a flat slot array reused through a free list; a resume is an index walk and a compare.
// A routine is never destroyed while it is on the stack: stopping a running one (it stops its
// own component, say) marks it and it is freed when its resume returns.
#include <cstdint>
#include <vector>

#include "platform/routine.h"

namespace sk {

class RoutineScheduler {
 public:
  enum class E_Wait : uint8_t { Free, Running, Seconds, NextFrame, EndOfFrame, Child, ResumeNow };

  RoutineScheduler();
  ~RoutineScheduler();

  RoutineId Start(Component* owner, TimedRoutine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  int LiveCount() const { return liveCount_; }

  // Frame order step 4: seconds (scaled `now`) and next-frame waits.
  void ResumeTimed(float now, uint64_t frame);
  // Frame order step 8.
  void ResumeEndOfFrame();

  // Called by the awaiters of the routine in `record`.
  void Wait(int32_t record, E_Wait wait, float seconds);
  void WaitChild(int32_t parent, TimedRoutine::Handle child);

  void SetClock(float now, uint64_t frame) { now_ = now; frame_ = frame; }

 private:
  struct Record {
    TimedRoutine::Handle handle;
    const Component* owner = nullptr;
    E_Wait wait = E_Wait::Free;
    bool running = false;
    bool stopRequested = false;
    float wakeTime = 0;
    uint64_t frameQueued = 0;
    uint64_t stamp = 0;
    int32_t parent = -1;
    uint32_t generation = 1;
  };

  int32_t Allocate(const Component* owner, TimedRoutine::Handle handle, int32_t parent);
  void Run(int32_t index);
  void Free(int32_t index);
  void Kill(int32_t index);  // this record and every descendant

  std::vector<Record> records_;
  std::vector<int32_t> free_;
  float now_ = 0;
  uint64_t frame_ = 0;
  uint64_t stamp_ = 0;
  int liveCount_ = 0;
};

}  // namespace sk
