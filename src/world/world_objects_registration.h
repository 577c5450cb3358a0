#pragma once
namespace sk {
// Registers spawning (spawn points, spawn zones and their rounds) and the level's interactive
// objects with the component registry, and installs the world's teleport links. Called by
// RegisterWorldComponents.
void RegisterWorldObjectComponents();
}  // namespace sk
