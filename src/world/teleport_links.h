#pragma once
// The world's answer to the teleport animation state (anim/i_teleport_links.h): it reads the
// Teleport marker, fades the HUD through GameLinks::hud and asks the level camera
// (GameLinks::camera) for its position and to settle behind the hero again. Stateless; installed
// once by the world's registration and never removed.
#include "anim/i_teleport_links.h"

namespace sk {

class WorldTeleportLinks final : public ITeleportLinks {
 public:
  bool ReadMarker(const Handle<sk::Teleport>& marker, TeleportMarker& out) const override;
  void FadeGuiOut(float seconds) override;
  void FadeGuiIn(float seconds) override;
  bool MainCameraPosition(Vec3& out) const override;
  void ReactivateCamera(Vec3 position, Vec3 lookAt) override;

  // Installs the one instance (again, when something replaced it).
  static void Install();
};

}  // namespace sk
