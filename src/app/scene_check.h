#pragma once
// What a scene of the game must hold, by what it is: a level (it has a Mission) carries the HUD,
// the hero's on-screen controls, the pause menu with its settings, the sound table, the adverts
// and the support note, and the translations of its texts; the dojo, the tutorial and the other
// screens add their own. The loader has already refused repeated ids and unset or mistyped
// references; this adds the parts a scene is made of, which no single field can demand. Run by the
// scene test over every scene of the build list; costs one walk of the scene.
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class Engine;

// The faults of the live scene `sceneName` (empty when none), one line each.
std::vector<std::string> CheckScene(const Engine& engine, std::string_view sceneName);

}  // namespace sk
