#pragma once
namespace sk {
// Registers the combat effects, time-scale, projectile and camera components of this module with
// the component registry, under the names scene files use.
void RegisterPlayerEffectsComponents();
}  // namespace sk
