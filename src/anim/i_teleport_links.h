#pragma once
// What the teleport state needs from layers above the animation layer: the teleport marker's
// settings (a world object), the HUD fade and the camera. The world, HUD and camera install one
// implementation at start-up; without it a teleport is refused with one log line.
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class SceneNode;
class SoundClip;
class Teleport;

struct TeleportMarker {
  SceneNode* Destination = nullptr;
  float TeleportDelay = 0;
  float FadeOUtTime = 0;
  float FadeInTime = 0;
  const SoundClip* Sound = nullptr;
};

class ITeleportLinks {
 public:
  virtual ~ITeleportLinks() = default;
  // False when the marker is gone.
  virtual bool ReadMarker(const Handle<sk::Teleport>& marker, TeleportMarker& out) const = 0;
  virtual void FadeGuiOut(float seconds) = 0;
  virtual void FadeGuiIn(float seconds) = 0;
  // The main camera's world position; false when there is none.
  virtual bool MainCameraPosition(Vec3& out) const = 0;
  // Puts the game camera back behind the hero after the jump.
  virtual void ReactivateCamera(Vec3 position, Vec3 lookAt) = 0;

  static ITeleportLinks* Instance() { return s_instance; }
  static void SetInstance(ITeleportLinks* links) { s_instance = links; }

 private:
  inline static ITeleportLinks* s_instance = nullptr;
};

}  // namespace sk
