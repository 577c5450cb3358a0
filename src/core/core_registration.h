#pragma once
// Makes the agent core's component and record types known to scene and template files, with
// their fields under the names the game's data uses. Call once at start-up; later calls do
// nothing.
namespace sk {

void RegisterCoreComponents();

}  // namespace sk
