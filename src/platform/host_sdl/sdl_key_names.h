#pragma once
// Key names from the player's keyboard layout (SDL's key for the scancode), installed as the
// engine's KeyNameSource for as long as this object lives. Needs SDL's video subsystem.
#include "platform/input/key_names.h"

namespace sk {

class SdlKeyNames : public KeyNameSource {
 public:
  explicit SdlKeyNames(bool install);
  ~SdlKeyNames() override;
  SdlKeyNames(const SdlKeyNames&) = delete;
  SdlKeyNames& operator=(const SdlKeyNames&) = delete;
  const char* KeyName(E_Scancode key) const override;

 private:
  bool installed_;
};

}  // namespace sk
