/*
 * Passes the teleport animation state's requests on to the marker, the HUD and the level camera.
 * Each link is checked on every call, so a level without a HUD or camera skips that step.
 */
#include "world/teleport_links.h"

#include "platform/scene_node.h"
#include "world/game_links.h"
#include "world/teleport.h"

namespace sk {

bool WorldTeleportLinks::ReadMarker(const Handle<sk::Teleport>& marker, TeleportMarker& out) const {
  const sk::Teleport* t = marker.Get();
  // When the marker is gone, `out` is left untouched and must not be read.
  if (!t) return false;
  // Destination may come out null even though the read succeeds.
  out.Destination = t->Destination.Get();
  out.TeleportDelay = t->TeleportDelay;
  out.FadeOUtTime = t->FadeOUtTime;
  out.FadeInTime = t->FadeInTime;
  out.Sound = t->Sound;
  return true;
}

// The HUD's fade-out runs over its own default duration.
void WorldTeleportLinks::FadeGuiOut(float) {
  if (GameLinks::hud) GameLinks::hud->FadeOut();
}

void WorldTeleportLinks::FadeGuiIn(float seconds) {
  if (GameLinks::hud) GameLinks::hud->FadeIn(seconds);
}

// False without a level camera, as well as when the camera itself reports no position.
bool WorldTeleportLinks::MainCameraPosition(Vec3& out) const {
  return GameLinks::camera && GameLinks::camera->MainCameraPosition(out);
}

void WorldTeleportLinks::ReactivateCamera(Vec3 position, Vec3 lookAt) {
  if (GameLinks::camera) GameLinks::camera->ReactivateCamera(position, lookAt);
}

void WorldTeleportLinks::Install() {
  static WorldTeleportLinks links;
  ITeleportLinks::SetInstance(&links);
}

}  // namespace sk
