#pragma once
// Registers the hero's components (ComponentPlayer, PlayerSensorEyes, the touch dispatcher and
// the on-screen controls) with the ComponentRegistry. Call once at start-up, after the world's.
namespace sk {

void RegisterPlayerComponents();

}  // namespace sk
