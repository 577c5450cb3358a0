#pragma once
// Recipes of the game's sounds. Each takes a seeded generator, so variants of one recipe differ
// the way two real hits differ, and returns a finished (normalised) buffer.
#include "dsp.h"

namespace soundgen {

// Combat and bodies (sfx_combat.cpp).
Buffer Swish(Rng& r, float length, float brightness);
Buffer Clash(Rng& r, float pitch);
Buffer FleshHit(Rng& r, float weight);
Buffer Footstep(Rng& r, float hardness);
Buffer Roll(Rng& r);
Buffer WeaponDraw(Rng& r, bool sheathe);
Buffer BodyFall(Rng& r, float weight);
Buffer Fatality(Rng& r);
Buffer BowShot(Rng& r);
Buffer ArrowImpact(Rng& r);

// Voices (sfx_voice.cpp).
enum class E_Vowel { A, O, U, E, Uh };
struct VoiceDef {
  float length = 0.4f;
  float pitchStart = 160, pitchPeak = 200, pitchEnd = 150;
  E_Vowel vowelStart = E_Vowel::A, vowelEnd = E_Vowel::A;
  float breath = 0.15f;     // aspiration mixed into the tone
  float rough = 0;          // subharmonic growl
  float onsetH = 0.03f;     // seconds of "h" before the voice
  float vibrato = 0;
  float burst = 0;          // a stop released before the voice ("k", "t"): its strength
};
Buffer Voice(Rng& r, const VoiceDef& def);

// Interface, rewards and world objects (sfx_ui.cpp).
Buffer Click(Rng& r, float pitch);
Buffer Coin(Rng& r);
Buffer Chime(Rng& r, const int* notes, int count, float spacing, float decay);
Buffer Gong(Rng& r, float pitch, bool withChord);
Buffer Lever(Rng& r);
Buffer Gate(Rng& r, bool opening);
Buffer WoodBreak(Rng& r);
Buffer Teleport(Rng& r);

// Music loops (music.cpp).
struct SongDef {
  float bpm = 120;
  int bars = 8;
  int root = 57;                 // MIDI note of the key
  bool action = false;           // driving drums and bass, or a calm bed
  uint64_t seed = 1;
  int progression[4] = {0, 5, 3, 4};  // scale degrees of the chords, one per bar, repeating
};
Buffer Song(const SongDef& def);

}  // namespace soundgen
