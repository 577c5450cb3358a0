/*
 * Runs the two halves of a use: the start launches camera and effects and reveals nodes, the end
 * hides others.
 */
#include "core/interaction_game_object.h"

#include "core/i_camera_behaviour.h"
#include "core/i_interaction_effects.h"
#include "platform/render/particle_emitter.h"

namespace sk {

void InteractionGameObject::OnInteractionStart() {
  if (ParticleEmitter* highlight = ActiveEffect.Get(); highlight && highlight->IsPlaying()) {
    highlight->Stop();
    highlight->Clear();
  }
  if (!CameraAnimation.empty())
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) camera->PlayCameraAnim(CameraAnimation, true, true);
  if (IInteractionEffects* effects = IInteractionEffects::Instance()) effects->StartEffects(*this);
  // Restart undoes both lists; a node in both shows here and hides at the end.
  ShowAndHide(ObjectsToShow, true);
}

void InteractionGameObject::OnInteractionEnd() { ShowAndHide(ObjectsToHide, false); }

}  // namespace sk
