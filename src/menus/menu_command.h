#pragma once
// Scene wiring for a button: the button sends "Invoke" to its own node, and this shows and hides
// the listed objects (panels, dialogs), then forwards `message` — with an argument when the
// operation takes one (a chapter index, a scene name) — to `target` (or its own node).
#include <string>
#include <vector>

#include "platform/component.h"

namespace sk {

class MenuCommand : public Component {
 public:
  std::string message;
  NodeHandle target;
  bool hasIntArgument = false;
  int intArgument = 0;
  std::string stringArgument;  // used when not empty and there is no int argument
  std::vector<NodeHandle> show, hide;

  void Awake() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void Invoke();

 private:
  MessageId messageId_;
};

}  // namespace sk
