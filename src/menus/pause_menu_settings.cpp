/*
 * Turns the two tab messages into node visibility. Each handler sets both panels and both
 * underlines, so the result does not depend on the tab open before.
 */
#include "menus/pause_menu_settings.h"

#include "menus/menu_nodes.h"
#include "menus/message_table.h"

namespace sk {

void PauseMenuSettings::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageTable<PauseMenuSettings> table{{"GamePanel", &PauseMenuSettings::GamePanel},
                                                     {"VideoPanel", &PauseMenuSettings::VideoPanel}};
  // A message with any other name does nothing here.
  table.Dispatch(*this, id);
}

void PauseMenuSettings::GamePanel() {
  ShowNode(PanelGame, true);
  ShowNode(lineGame, true);
  ShowNode(PanelVideo, false);
  ShowNode(lineVideo, false);
}

void PauseMenuSettings::VideoPanel() {
  ShowNode(PanelGame, false);
  ShowNode(lineGame, false);
  ShowNode(PanelVideo, true);
  ShowNode(lineVideo, true);
}

}  // namespace sk
