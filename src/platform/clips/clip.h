#pragma once
// A clip: named keyframe tracks over a length, each track driving one node below a clip player
// (a bone of an actor, a camera's offset node) by its path, plus named events at clip times.
// Clips are immutable once loaded; a ClipLibrary owns them for the engine's life and every clip
// player that plays one shares it. Sampling is allocation-free: a binary search per track.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math3d.h"
#include "platform/message.h"

namespace sk {

// How time behaves past the clip's end. Default: the clip player's own default wrap mode.
enum class E_WrapMode : uint8_t { Default, Once, Loop, PingPong, ClampForever };

// Weighted clips share their layer's weight; additive clips add their motion relative to their
// first key on top of the weighted pose.
enum class E_ClipBlendMode : uint8_t { Blend, Additive };

// Shape of the segment that arrives at a key from the key before it.
enum class E_KeyEase : uint8_t { Linear, Smooth, In, Out, Step };

struct RotationKey {
  float time = 0;
  Quat value;
  E_KeyEase ease = E_KeyEase::Linear;
};

struct PositionKey {
  float time = 0;
  Vec3 value;
  E_KeyEase ease = E_KeyEase::Linear;
};

struct ClipTrack {
  std::string path;  // below the clip player's rig root; "" is the root itself
  std::vector<RotationKey> rotation;
  std::vector<PositionKey> position;
};

struct ClipEvent {
  enum class E_Arg : uint8_t { None, Number, Text };
  float time = 0;
  MessageId message;
  E_Arg argKind = E_Arg::None;
  float number = 0;
  std::string text;
  // Built at delivery so that a string argument views this event's own text.
  MessageArg Arg() const {
    if (argKind == E_Arg::Number) return MessageArg(number);
    if (argKind == E_Arg::Text) return MessageArg(std::string_view(text));
    return {};
  }
};

struct Clip {
  std::string name;
  float length = 0;
  E_WrapMode wrapMode = E_WrapMode::Default;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // sorted by time
};

// Maps a segment fraction t in [0, 1] through an ease.
float ApplyEase(E_KeyEase ease, float t);
// Samples a track at `time` (clamped to its keys). Tracks with no keys leave the output as is.
bool SampleRotation(const std::vector<RotationKey>& keys, float time, Quat& out);
bool SamplePosition(const std::vector<PositionKey>& keys, float time, Vec3& out);

const char* WrapModeName(E_WrapMode mode);
bool ParseWrapMode(const std::string& name, E_WrapMode& out);
bool ParseKeyEase(const std::string& name, E_KeyEase& out);

}  // namespace sk
