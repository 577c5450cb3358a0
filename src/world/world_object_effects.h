#pragma once
// Timed effects of the level's objects. The play and stop routines run on the mission (or on the
// given component when the level has none), so an object that switches itself off when its break
// has played out does not cut its own dust cloud short. Every routine holds handles only: an
// effect whose object is gone is skipped.
#include <string_view>
#include <vector>

#include "core/interaction_records.h"

namespace sk {

class ClipPlayer;
class Component;
class SceneNode;

// Starts the play routine after `Delay` and the stop routine after `Delay + Life`; when
// `attachTo` is given (LinkOnRoot), the emitter's node is parented to it first.
void StartEffect(const InteractionParticle& effect, SceneNode* attachTo, Component& fallbackHost);
// The same for a sound; its `Parent`, when set, takes the source's node.
void StartEffect(const InteractionSound& effect, Component& fallbackHost);

// Plays the emitter and the emitters below it / stops them emitting.
void PlayEmitters(ParticleEmitter& emitter);
void StopEmitters(ParticleEmitter& emitter);

// Stops every clip and poses the nodes at the first frame of `clip` (nothing for an unknown one).
void PoseAtFirstFrame(ClipPlayer* player, std::string_view clip);
// Length of `clip` on the player, 0 without a player or for an unknown clip.
float ClipLengthOf(const ClipPlayer* player, std::string_view clip);
// Switches each node on or off.
void SetNodesActive(const std::vector<NodeHandle>& nodes, bool active);

// Makes the world the player of usable objects' effects (core/i_interaction_effects.h).
void InstallInteractionEffects();

}  // namespace sk
