#pragma once
// The static instance references of the per-scene singletons (player, HUD, camera, effects,
// sounds, projectiles, mission). Each registers how to clear its reference; Game's ClearInstances
// clears them all before a scene change so that nothing reaches objects of the scene being left.
namespace sk {

using SceneSingletonClear = void (*)();

// Registers a clear function once (further registrations of the same function are ignored).
void RegisterSceneSingleton(SceneSingletonClear clear);
void ClearSceneSingletons();

}  // namespace sk
