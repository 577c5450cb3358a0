/*
 * Runs the effects shared by usable objects: the start step clears the highlight, then triggers
 * camera, particles, sounds and newly shown nodes, and the end step hides nodes.
 */
#include "world/interaction_game_object.h"

#include "core/i_camera_behaviour.h"
#include "platform/render/particle_emitter.h"
#include "world/world_object_effects.h"

namespace sk {

void InteractionGameObject::OnInteractionStart() {
  if (ParticleEmitter* highlight = ActiveEffect.Get(); highlight && highlight->IsPlaying()) {
    highlight->Stop();
    highlight->Clear();
  }
  if (!CameraAnimation.empty())
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) camera->PlayCameraAnim(CameraAnimation, true, true);
  // GetEntryTransform is virtual, so a linked emitter gets whichever entry node the derived object
  // chooses.
  for (const InteractionParticle& e : Emitters) StartEffect(e, e.LinkOnRoot ? GetEntryTransform() : nullptr, *this);
  for (const InteractionSound& s : Sounds) StartEffect(s, *this);
  SetNodesActive(ObjectsToShow, true);
}

void InteractionGameObject::OnInteractionEnd() { SetNodesActive(ObjectsToHide, false); }

}  // namespace sk
