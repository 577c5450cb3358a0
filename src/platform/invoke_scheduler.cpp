/*
 * Holds timed messages in one list and delivers those that are due. Add appends an entry, Cancel
 * only clears its alive flag, and RunDue sends the messages and then closes the gaps. Entries move
 * only after the pass, so a handler may add or cancel calls while RunDue walks the list by index.
 */
#include "platform/invoke_scheduler.h"

#include "platform/component.h"

namespace sk {

void InvokeScheduler::Add(const Component* target, MessageId name, float due, float rate) {
  calls_.push_back(Call{Handle<Component>(target), name, due, rate, true});
}

void InvokeScheduler::Cancel(const Component* target, MessageId name) {
  for (Call& c : calls_)
    if (c.alive && c.target == target && (!name || c.name == name)) c.alive = false;
}

bool InvokeScheduler::IsPending(const Component* target, MessageId name) const {
  for (const Call& c : calls_)
    if (c.alive && c.target == target && (!name || c.name == name)) return true;
  return false;
}

int InvokeScheduler::PendingCount() const {
  int n = 0;
  for (const Call& c : calls_) n += c.alive ? 1 : 0;
  return n;
}

void InvokeScheduler::RunDue(float now) {
  running_ = true;
  // Calls added while running wait for the next pass (their due time is in the future anyway,
  // or they are zero-delay calls that run next frame).
  size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!calls_[i].alive || calls_[i].due > now) continue;
    Component* target = calls_[i].target.Get();
    if (!target) {
      calls_[i].alive = false;
      continue;
    }
    MessageId name = calls_[i].name;
    // The entry is updated before delivery so that a handler can cancel its own repeat. Due 2.0
    // with rate 0.5 becomes 2.5; a late repeat catches up one call per pass.
    if (calls_[i].rate > 0)
      calls_[i].due += calls_[i].rate;
    else
      calls_[i].alive = false;
    target->HandleMessage(name, MessageArg{});
  }
  running_ = false;
  size_t out = 0;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (calls_[i].alive) calls_[out++] = calls_[i];
  calls_.resize(out);
}

}  // namespace sk
