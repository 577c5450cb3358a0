#pragma once
// Registers the enemy components (the six kinds), their eyes, the combat-position settings and
// the actor renderer link with the ComponentRegistry. Call once at start-up, with the other
// game modules' registrations and before a level or an enemy template loads.
namespace sk {

void RegisterEnemyComponents();

}  // namespace sk
