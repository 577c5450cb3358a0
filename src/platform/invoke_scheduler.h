#pragma once
// Delayed calls by name: Invoke(name, delay) calls the component's HandleMessage(name) once the
// scaled clock reaches the due time (frame order step 4). Calls keep their place while the node
// is inactive and vanish with the component. A flat array, compacted after each pass.
#include <cstdint>
#include <vector>

#include "platform/handle.h"
#include "platform/message.h"

namespace sk {

class Component;

class InvokeScheduler {
 public:
  InvokeScheduler() { calls_.reserve(256); }
  void Add(const Component* target, MessageId name, float due, float rate);
  void Cancel(const Component* target, MessageId name);  // name 0: all of the target's
  bool IsPending(const Component* target, MessageId name) const;
  void RunDue(float now);
  int PendingCount() const;

 private:
  struct Call {
    Handle<Component> target;
    MessageId name;
    float due = 0;
    float rate = 0;  // > 0: repeats
    bool alive = false;
  };
  std::vector<Call> calls_;
  bool running_ = false;
};

}  // namespace sk
