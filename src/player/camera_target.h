#pragma once
// Keeps a camera turned towards a node, with world up, after all updates.
#include "platform/component.h"

namespace sk {

class CameraTarget : public Component {
 public:
  NodeHandle m_TargetOffset;
  void LateUpdate() override;
};

}  // namespace sk
