#pragma once
// On every level: re-applies the stored shadow and texture options when the scene starts, so a
// choice made in the settings holds after a scene change.
#include "platform/component.h"

namespace sk {

class CheckOptions : public Component {
 public:
  void Start() override;
};

}  // namespace sk
