#pragma once
// Shows one proverb, chosen at random, when the screen opens (the others are hidden).
#include <vector>

#include "platform/component.h"

namespace sk {

class ProverbScript : public Component {
 public:
  std::vector<NodeHandle> ProverbList;
  int Shown() const { return shown_; }

  void Start() override;

 private:
  int shown_ = -1;
};

}  // namespace sk
