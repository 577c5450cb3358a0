/*
 * Turns a source's distance and direction into one gain per ear, and converts levels between
 * decibels and linear gain. The blend weakens both effects: at 0.5 a source past maxDistance still
 * plays at half gain.
 */
#include "platform/audio/audio_spatial.h"

#include <cmath>

namespace sk {

namespace {
constexpr float kPanWidth = 0.8f;  // hard left or right never mutes the far ear entirely
}

StereoGains SpatialGains(const SpatialParams& p, Vec3 sourcePosition, const Transform& listener) {
  float blend = Clamp01(p.spatialBlend);
  if (blend <= 0) return {};
  float minD = p.minDistance > 0.01f ? p.minDistance : 0.01f;
  float maxD = p.maxDistance > minD ? p.maxDistance : minD;
  Vec3 offset = sourcePosition - listener.position;
  float d = offset.Magnitude();
  float attenuation = 1;
  if (d >= maxD) {
    attenuation = 0;
  } else if (d > minD) {
    attenuation = minD / d;
    // With distances 1 and 40 the fade starts at 30; at 35 the gain is 1/35 times 5/10, about
    // 0.014.
    float fadeStart = maxD * 0.75f;
    if (d > fadeStart) attenuation *= (maxD - d) / (maxD - fadeStart);
  }
  float pan = 0;
  if (d > 1e-4f) pan = Dot(offset / d, listener.rotation.Right()) * kPanWidth * blend;
  float gain = Lerp(1.0f, attenuation, blend);
  StereoGains g;
  // Hard right at full blend gives pan 0.8: left 0.2, right 1, before gain.
  g.left = gain * (pan > 0 ? 1 - pan : 1);
  g.right = gain * (pan < 0 ? 1 + pan : 1);
  return g;
}

float DbToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

// The floor matches DbToGain: a gain of 1e-4 is -80 dB, so silence survives a round trip.
float GainToDb(float gain) { return gain <= 1e-4f ? -80.0f : 20.0f * std::log10(gain); }

}  // namespace sk
