#pragma once
// Distance attenuation and panning of a positioned sound for the one listener. Plain maths, no
// state; the mixer evaluates it once per frame per voice.
#include "platform/math3d.h"

namespace sk {

struct SpatialParams {
  float spatialBlend = 0;  // 0: plain stereo sound, 1: fully positioned
  float minDistance = 1;   // closer than this: full volume
  float maxDistance = 40;  // farther than this: silent
};

struct StereoGains {
  float left = 1, right = 1;
};

// Rolloff is inverse distance (minDistance / d), faded to zero over the last quarter of
// maxDistance so sounds leave earshot without a step. Pan is a balance law (the centre keeps unit
// gain on both sides) from the sound's direction across the listener's right axis.
StereoGains SpatialGains(const SpatialParams& params, Vec3 sourcePosition, const Transform& listener);

// Linear gain of a level in decibels; -80 dB and below is silence.
float DbToGain(float db);
float GainToDb(float gain);

}  // namespace sk
