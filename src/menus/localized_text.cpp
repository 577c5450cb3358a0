/*
 * Polls CurrentLanguage() each frame, so no change notification is needed; anything but None and
 * Turkish selects the English text.
 */
#include "menus/localized_text.h"

#include "menus/language.h"
#include "menus/menu_nodes.h"
#include "platform/scene_node.h"

namespace sk {

void LocalizedText::Update() {
  E_Language language = CurrentLanguage();
  if (language == E_Language::None) return;
  SetNodeText(&Node(), language == E_Language::Turkish ? turkish : english);
}

}  // namespace sk
