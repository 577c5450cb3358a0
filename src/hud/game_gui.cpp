#include "hud/game_gui.h"

#include "platform/scene_node.h"

namespace sk {

void GameGui::Update() {
  CurrentHp -= 100;
  Vec3 s = Node().LocalScale();
  s.x = TotalHp != 0 ? CurrentHp / TotalHp : 0;  // no total: an empty bar rather than a division by zero
  Node().SetLocalScale(s);
}

}  // namespace sk
