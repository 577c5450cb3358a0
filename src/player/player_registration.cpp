/*
 * Describes the hero's components to the registry by key and pointer to member, adding constraints
 * to the two control references of ComponentPlayer.
 */
#include "player/player_registration.h"

#include "platform/component_registry.h"
#include "player/component_player.h"
#include "player/input_component.h"
#include "player/on_screen_controls.h"
#include "player/player_sensor_eyes.h"

namespace sk {

void RegisterPlayerComponents() {
  auto& r = ComponentRegistry::Get();
  // Required and Kind qualify the Field call just before them, which is why the pair is repeated
  // for each reference.
  r.Register<ComponentPlayer>("ComponentPlayer")
      .Field("mobileInput", &ComponentPlayer::mobileInput).Required().Kind<OnScreenControls>()
      .Field("useModeOn", &ComponentPlayer::useModeOn).Required().Kind<OnScreenControls>();
  r.Register<PlayerSensorEyes>("PlayerSensorEyes")
      .Field("EyeRange", &PlayerSensorEyes::EyeRange)
      .Field("FieldOfView", &PlayerSensorEyes::FieldOfView);
  // Registered without fields: a scene can name it but has no settings to give it.
  r.Register<InputComponent>("InputComponent");
  r.Register<OnScreenControls>("OnScreenControls")
      .Field("Stick", &OnScreenControls::Stick)
      .Field("Buttons", &OnScreenControls::Buttons);
}

}  // namespace sk
