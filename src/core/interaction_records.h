#pragma once
// The effect records that usable and breakable objects share: a particle system or a sound that
// starts some time after the object is used or broken and stops again after its life. Edited in
// the level's scene; the routines that play them run on the mission (world_object_effects.h).
#include "platform/component_registry.h"
#include "platform/handle.h"

namespace sk {

class AudioSource;
class ParticleEmitter;

struct InteractionParticle {
  ComponentRef<ParticleEmitter> Emitter;
  float Delay = 0;
  float Life = 0;
  bool LinkOnRoot = false;  // moves with the object's root (or entry point) once started
};

struct InteractionSound {
  ComponentRef<AudioSource> Audio;
  float Delay = 0;
  float Life = 0;
  NodeHandle Parent;  // the source is attached here when set
};

}  // namespace sk
