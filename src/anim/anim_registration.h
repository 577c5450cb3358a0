#pragma once
// Makes the animation layer's components known to scene and template files: AnimComponent (with
// its machine kind, "TypeOfFSM") and every clip table. Call once at start-up; later calls do
// nothing.
namespace sk {

void RegisterAnimComponents();

}  // namespace sk
