#pragma once
// A menu prop mover: at start-up this node jumps to `getir`; each frame `getir` glides towards
// `gotur` by frame time × speed (position linear, rotation spherical).
#include "platform/component.h"
#include "platform/scene_node.h"

namespace sk {

class UI_Waypoint : public Component {
 public:
  NodeHandle getir;
  NodeHandle gotur;
  float speed = 0.5f;

  void setMount(SceneNode* node) { getir = node ? node->Handle() : NodeHandle{}; }
  void setMountaaaaa(SceneNode* node) { gotur = node ? node->Handle() : NodeHandle{}; }
  void Start() override;
  void Update() override;
};

}  // namespace sk
