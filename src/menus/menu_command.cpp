/*
 * Carries out button wiring set up in scene data; the panels change before the message goes out,
 * so the receiver finds them already switched.
 */
#include "menus/menu_command.h"

#include "menus/menu_nodes.h"
#include "platform/scene_node.h"

namespace sk {

// Interned once, so a change to message after Awake has no effect.
void MenuCommand::Awake() { messageId_ = message.empty() ? MessageId{} : Intern(message); }

void MenuCommand::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageId kInvoke = Intern("Invoke");
  if (id == kInvoke) Invoke();
}

void MenuCommand::Invoke() {
  for (NodeHandle h : hide) ShowNode(h, false);
  // Runs after the hide list, so a node in both lists ends up visible.
  for (NodeHandle h : show) ShowNode(h, true);
  if (!messageId_) return;
  SceneNode* n = target.Get();
  if (!n) n = &Node();
  if (hasIntArgument) n->SendMessage(messageId_, MessageArg(intArgument));
  else if (!stringArgument.empty()) n->SendMessage(messageId_, MessageArg(std::string_view(stringArgument)));
  else n->SendMessage(messageId_);
}

}  // namespace sk
