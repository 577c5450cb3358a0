/*
 * Keeps one record per started routine and moves it between running, waiting and free. Start and
 * WaitChild allocate a record and run it at once; the awaiters then call back into Wait or
 * WaitChild during that resume, and Run reads the resulting state when the resume returns. The two
 * Resume passes pick up waits that have come due. Stops go through Kill, which defers freeing a
 * record that is still on the stack.
 */
#include "platform/routine_scheduler.h"

#include "platform/log.h"

namespace sk {

RoutineScheduler::RoutineScheduler() {
  records_.reserve(256);
  free_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
  for (Record& r : records_)
    if (r.wait != E_Wait::Free && r.handle) r.handle.destroy();
}

int32_t RoutineScheduler::Allocate(const Component* owner, TimedRoutine::Handle handle, int32_t parent) {
  int32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int32_t>(records_.size());
    records_.push_back(Record{});
  }
  Record& r = records_[index];
  r.handle = handle;
  r.owner = owner;
  r.wait = E_Wait::Running;
  r.running = false;
  r.stopRequested = false;
  r.parent = parent;
  r.frameQueued = frame_;
  // Stamps only grow, so a pass can tell records queued after it began: if it started at stamp 40,
  // a routine started during it gets 41 or more and is left for a later pass.
  r.stamp = ++stamp_;
  handle.promise().record = index;
  ++liveCount_;
  return index;
}

RoutineId RoutineScheduler::Start(Component* owner, TimedRoutine routine) {
  TimedRoutine::Handle h = routine.Release();
  if (!h) return {};
  int32_t index = Allocate(owner, h, -1);
  // Read before Run, because the routine may finish there and Free bumps the generation. The
  // returned id is then already stale, instead of matching the slot's next user.
  uint32_t generation = records_[index].generation;
  Run(index);
  return RoutineId{static_cast<uint32_t>(index + 1), generation};
}

void RoutineScheduler::Run(int32_t index) {
  TimedRoutine::Handle h = records_[index].handle;
  for (;;) {
    records_[index].running = true;
    // If this is still Running after the resume, no awaiter of ours queued the routine.
    records_[index].wait = E_Wait::Running;
    h.resume();
    // records_ may have grown during the resume: index again.
    Record& r = records_[index];
    // Must be cleared before Kill, which would otherwise only mark the record again.
    r.running = false;
    // Tested before done(), so a stopped child never wakes its parent, whose record may already be
    // freed.
    if (r.stopRequested) {
      Kill(index);
      return;
    }
    if (h.done()) {
      // Copied out because Free resets it to -1.
      int32_t parent = r.parent;
      Free(index);
      if (parent >= 0 && records_[parent].wait == E_Wait::Child) {
        // A child that finished inside its parent's await (it never waited) resumes the parent
        // when the parent's own resume returns.
        if (records_[parent].running)
          records_[parent].wait = E_Wait::ResumeNow;
        else
          Run(parent);
      }
      return;
    }
    if (r.wait == E_Wait::ResumeNow) continue;
    if (r.wait == E_Wait::Running) Wait(index, E_Wait::NextFrame, 0);  // a foreign awaiter
    return;
  }
}

void RoutineScheduler::Free(int32_t index) {
  Record& r = records_[index];
  if (r.wait == E_Wait::Free) return;
  if (r.handle) r.handle.destroy();
  r.handle = {};
  r.wait = E_Wait::Free;
  r.owner = nullptr;
  r.parent = -1;
  // Makes every RoutineId handed out for this use of the slot stale.
  ++r.generation;
  free_.push_back(index);
  --liveCount_;
}

// Frees waiting descendants and the record itself; those in the middle of a resume are only
// marked, and Run frees them when the resume returns.
void RoutineScheduler::Kill(int32_t index) {
  // Children first: a child's frame may refer to nothing of the parent's, but the parent waits on it.
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].wait != E_Wait::Free && records_[i].parent == index) Kill(static_cast<int32_t>(i));
  Record& r = records_[index];
  if (r.wait == E_Wait::Free) return;
  if (r.running) {
    r.stopRequested = true;
    return;
  }
  Free(index);
}

void RoutineScheduler::Stop(RoutineId id) {
  if (!IsRunning(id)) return;
  Kill(static_cast<int32_t>(id.index - 1));
}

// Ids hold the slot plus one, so index 0 means no routine. A routine marked to stop already counts
// as not running.
bool RoutineScheduler::IsRunning(RoutineId id) const {
  if (id.index == 0 || id.index > records_.size()) return false;
  const Record& r = records_[id.index - 1];
  return r.wait != E_Wait::Free && r.generation == id.generation && !r.stopRequested;
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].wait != E_Wait::Free && records_[i].owner == owner) Kill(static_cast<int32_t>(i));
}

// Only records the wait; the caller is still inside the coroutine's suspension, so nothing is
// resumed here.
void RoutineScheduler::Wait(int32_t record, E_Wait wait, float seconds) {
  if (record < 0 || record >= static_cast<int32_t>(records_.size())) {
    Log("routine awaited outside the scheduler; it will never resume");
    return;
  }
  Record& r = records_[record];
  r.wait = wait;
  r.wakeTime = now_ + seconds;
  r.frameQueued = frame_;
  r.stamp = ++stamp_;
}

void RoutineScheduler::WaitChild(int32_t parent, TimedRoutine::Handle child) {
  if (parent < 0 || parent >= static_cast<int32_t>(records_.size())) {
    child.destroy();
    Log("routine awaited outside the scheduler; it will never resume");
    return;
  }
  // Set before the child runs, because a child that finishes at once looks for this state to wake
  // its parent.
  records_[parent].wait = E_Wait::Child;
  int32_t index = Allocate(records_[parent].owner, child, parent);
  Run(index);
}

void RoutineScheduler::ResumeTimed(float now, uint64_t frame) {
  now_ = now;
  frame_ = frame;
  uint64_t passStamp = stamp_;
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = records_[i];
    // A wait queued in this frame is never resumed in it, so even WaitForSeconds(0) lasts until a
    // later frame. With now at 2.0, a 0.5 second wait ends in the first later pass where now is at
    // least 2.5.
    if (r.stamp > passStamp || r.running || r.frameQueued >= frame) continue;
    bool due = (r.wait == E_Wait::NextFrame) || (r.wait == E_Wait::Seconds && now >= r.wakeTime);
    if (due) Run(static_cast<int32_t>(i));
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Keeps a routine that awaits EndOfFrame during this pass from being resumed again in the same
  // pass, even in a slot not yet visited.
  uint64_t passStamp = stamp_;
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = records_[i];
    if (r.wait == E_Wait::EndOfFrame && !r.running && r.stamp <= passStamp) Run(static_cast<int32_t>(i));
  }
}

}  // namespace sk
