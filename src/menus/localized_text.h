#pragma once
// One label's text in both languages, for captions a screen needs beyond its translation table
// (difficulty names, extra chapter numbers, key names). Same rule as the tables: the stored
// language picks the text every frame; no valid choice leaves the authored text.
#include <string>

#include "platform/component.h"

namespace sk {

class LocalizedText : public Component {
 public:
  std::string turkish;
  std::string english;

  void Update() override;
};

}  // namespace sk
