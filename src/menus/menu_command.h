#pragma once
// Wiring for a button whose operation takes an argument (a chapter index, a scene name): the
// button sends "Invoke" to its own node, and this forwards `message` with the argument to
// `target` (or its own node).
#include <string>

#include "platform/component.h"

namespace sk {

class MenuCommand : public Component {
 public:
  std::string message;
  NodeHandle target;
  bool hasIntArgument = false;
  int intArgument = 0;
  std::string stringArgument;  // used when not empty and there is no int argument

  void Awake() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void Invoke();

 private:
  MessageId messageId_;
};

}  // namespace sk
