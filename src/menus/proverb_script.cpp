/*
 * One random index decides the visibility of each node in a single pass.
 */
#include "menus/proverb_script.h"

#include "menus/menu_nodes.h"
#include "platform/random.h"

namespace sk {

void ProverbScript::Start() {
  // An empty list leaves shown_ at -1.
  if (ProverbList.empty()) return;
  shown_ = Random::Range(0, static_cast<int>(ProverbList.size()));
  for (int i = 0; i < static_cast<int>(ProverbList.size()); ++i) ShowNode(ProverbList[i], i == shown_);
}

}  // namespace sk
