// ClipPlayer's frame: fades, time, wrap modes and events, then the per-bone, per-layer blend.
#include <cmath>

#include "platform/clips/clip_player.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
// A huge frame step over a tiny looping clip fires each event at most this many times.
constexpr int kMaxEventCycles = 4;
}  // namespace

float ClipPlayer::SampleTime(const Instance& in) const {
  const double len = in.clip->length;
  if (len <= 0) return 0;
  switch (EffectiveWrap(in)) {
    case E_WrapMode::Loop: {
      double m = std::fmod(in.time, len);
      if (m < 0) m += len;
      // A loop that lands exactly on its end shows the end pose, not the start.
      if (m == 0 && in.time > 0) m = len;
      return static_cast<float>(m);
    }
    case E_WrapMode::PingPong: {
      double m = std::fmod(in.time, 2 * len);
      if (m < 0) m += 2 * len;
      return static_cast<float>(m <= len ? m : 2 * len - m);
    }
    default:
      return static_cast<float>(in.time < 0 ? 0 : (in.time > len ? len : in.time));
  }
}

void ClipPlayer::QueueEvent(const ClipEvent& e) {
  if (eventCount_ == kMaxEventsPerFrame) {
    Log("clip player '%s': more than %d clip events in one frame, '%.*s' dropped", Node().Name().c_str(),
        kMaxEventsPerFrame, static_cast<int>(NameOf(e.message).size()), NameOf(e.message).data());
    return;
  }
  events_[eventCount_++] = PendingEvent{&e};
}

// Fires the events whose occurrence lies between the state's old and new time. Occurrences are
// on the unwrapped time line: e, L + e, 2L + e... for loops; e and 2L - e per round trip for
// ping-pong; once for the other modes. The start time counts while the state is fresh.
void ClipPlayer::CollectEvents(Instance& in, double from, double to) {
  const std::vector<ClipEvent>& events = in.clip->events;
  if (events.empty()) return;
  const bool forward = to >= from;
  const bool fresh = in.fresh;
  auto due = [&](double x) {
    if (x == from) return fresh;
    return forward ? (x > from && x <= to) : (x < from && x >= to);
  };
  const double len = in.clip->length;
  const E_WrapMode wrap = EffectiveWrap(in);
  if (len <= 0 || (wrap != E_WrapMode::Loop && wrap != E_WrapMode::PingPong)) {
    for (const ClipEvent& e : events)
      if (due(e.time)) QueueEvent(e);
    return;
  }
  const double period = wrap == E_WrapMode::Loop ? len : 2 * len;
  double lo = forward ? from : to, hi = forward ? to : from;
  if (hi - lo > kMaxEventCycles * period) {
    if (forward) lo = hi - kMaxEventCycles * period;
    else hi = lo + kMaxEventCycles * period;
  }
  // One period before: an event at the very end of the previous pass may fall in the range.
  const long first = static_cast<long>(std::floor(lo / period)) - 1;
  const long last = static_cast<long>(std::floor(hi / period));
  for (long k = forward ? first : last; forward ? k <= last : k >= first; k += forward ? 1 : -1) {
    const double base = static_cast<double>(k) * period;
    if (wrap == E_WrapMode::Loop) {
      for (const ClipEvent& e : events)
        if (due(base + e.time)) QueueEvent(e);
    } else {
      for (const ClipEvent& e : events)
        if (due(base + e.time)) QueueEvent(e);
      for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->time > 0 && it->time < len && due(base + 2 * len - it->time)) QueueEvent(*it);
    }
  }
}

void ClipPlayer::Advance(float dt) {
  if (!bound_) BindBones();
  eventCount_ = 0;
  for (Instance& in : instances_) {
    if (!in.inUse || !in.waiting || LayerBusy(in, in.layer)) continue;
    StartInstance(in);
    if (in.queuedFade > 0) {
      in.weight = 0;
      in.targetWeight = 1;
      in.fadeRate = 1.0f / in.queuedFade;
    } else {
      in.weight = in.targetWeight = 1;
    }
  }
  for (Instance& in : instances_) {
    if (!in.inUse || !in.enabled) continue;
    if (in.weight != in.targetWeight) {
      float step = in.fadeRate > 0 ? in.fadeRate * dt : 1.0f;
      in.weight = in.weight < in.targetWeight ? std::fmin(in.targetWeight, in.weight + step)
                                              : std::fmax(in.targetWeight, in.weight - step);
    }
    if (in.stopWhenFaded && in.weight <= 0 && in.targetWeight <= 0) {
      StopInstance(in);
      continue;
    }
    const double from = in.time;
    in.time += static_cast<double>(dt) * in.speed;
    // A state being faded out has been superseded: its events no longer fire.
    if (in.targetWeight > 0) CollectEvents(in, from, in.time);
    in.fresh = false;
    if (EffectiveWrap(in) == E_WrapMode::Once) {
      const double len = in.clip->length;
      if (in.speed >= 0 && in.time >= len) {
        in.time = len;
        in.endAfterPose = true;
      } else if (in.speed < 0 && in.time <= 0) {
        in.time = 0;
        in.endAfterPose = true;
      }
    }
  }
  EvaluatePose();
  for (Instance& in : instances_)
    if (in.inUse && in.endAfterPose) StopInstance(in);
}

void ClipPlayer::Sample() {
  if (!bound_) BindBones();
  EvaluatePose();
}

void ClipPlayer::EvaluatePose() {
  int n = 0;
  for (int i = 0; i < static_cast<int>(instances_.size()); ++i) {
    const Instance& in = instances_[i];
    if (in.inUse && in.enabled && in.weight > 0) order_[n++] = i;
  }
  if (n == 0 || bones_.empty()) return;
  // Highest layer first; insertion sort keeps start order within a layer (a handful of states).
  for (int i = 1; i < n; ++i) {
    int v = order_[i], j = i - 1;
    while (j >= 0 && instances_[order_[j]].layer < instances_[v].layer) {
      order_[j + 1] = order_[j];
      --j;
    }
    order_[j + 1] = v;
  }
  for (BoneAccum& a : accum_) a = BoneAccum{};

  bool anyAdditive = false;
  for (int i = 0; i < n;) {
    const int layer = instances_[order_[i]].layer;
    int j = i;
    float sum = 0;
    for (; j < n && instances_[order_[j]].layer == layer; ++j)
      if (instances_[order_[j]].blend == E_ClipBlendMode::Blend) sum += instances_[order_[j]].weight;
    // A layer whose weights add past 1 is normalised; below 1 it leaves the rest to lower layers.
    const float norm = sum > 1.0f ? 1.0f / sum : 1.0f;
    for (int k = i; k < j; ++k) {
      const Instance& in = instances_[order_[k]];
      if (in.blend != E_ClipBlendMode::Blend) {
        anyAdditive = true;
        continue;
      }
      const float f = in.weight * norm;
      const float t = SampleTime(in);
      const int start = clipTrackStart_[in.clipIndex];
      const std::vector<ClipTrack>& tracks = in.clip->tracks;
      for (size_t ti = 0; ti < tracks.size(); ++ti) {
        const int slot = trackBone_[start + ti];
        if (slot < 0 || !bones_[slot].live) continue;
        BoneAccum& a = accum_[slot];
        Quat q;
        if (SampleRotation(tracks[ti].rotation, t, q)) {
          const float c = f * a.rotLeft;
          if (c > 0) {
            if (Dot(a.rot, q) < 0) q = Quat(-q.x, -q.y, -q.z, -q.w);
            a.rot = Quat(a.rot.x + q.x * c, a.rot.y + q.y * c, a.rot.z + q.z * c, a.rot.w + q.w * c);
            a.rotWeight += c;
          }
          a.rotLayer += f;
        }
        Vec3 p;
        if (SamplePosition(tracks[ti].position, t, p)) {
          const float c = f * a.posLeft;
          if (c > 0) {
            a.pos += p * c;
            a.posWeight += c;
          }
          a.posLayer += f;
        }
      }
    }
    for (BoneAccum& a : accum_) {
      a.rotLeft *= std::fmax(0.0f, 1.0f - a.rotLayer);
      a.posLeft *= std::fmax(0.0f, 1.0f - a.posLayer);
      a.rotLayer = a.posLayer = 0;
    }
    i = j;
  }

  for (size_t b = 0; b < bones_.size(); ++b) {
    BoneSlot& slot = bones_[b];
    if (!slot.live) continue;
    SceneNode* node = slot.node.Get();
    if (!node || node->Parent() != slot.parent) {
      slot.live = false;  // destroyed or cut off: no longer ours to pose
      continue;
    }
    const BoneAccum& a = accum_[b];
    if (a.rotWeight > 0 && a.posWeight > 0) {
      Transform t = node->LocalTransform();
      t.rotation = a.rot.Normalized();
      t.position = a.pos / a.posWeight;
      node->SetLocalTransform(t);
    } else if (a.rotWeight > 0) {
      node->SetLocalRotation(a.rot.Normalized());
    } else if (a.posWeight > 0) {
      node->SetLocalPosition(a.pos / a.posWeight);
    }
  }
  if (!anyAdditive) return;

  // Additive states add their motion since their first key, lowest layer first.
  for (int k = n - 1; k >= 0; --k) {
    const Instance& in = instances_[order_[k]];
    if (in.blend != E_ClipBlendMode::Additive) continue;
    const float t = SampleTime(in);
    const int start = clipTrackStart_[in.clipIndex];
    const std::vector<ClipTrack>& tracks = in.clip->tracks;
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
      const int slot = trackBone_[start + ti];
      if (slot < 0 || !bones_[slot].live) continue;
      SceneNode* node = bones_[slot].node.Get();
      if (!node) continue;
      Quat q;
      if (SampleRotation(tracks[ti].rotation, t, q)) {
        Quat delta = q * tracks[ti].rotation.front().value.Inverse();
        node->SetLocalRotation(Nlerp(Quat::Identity(), delta, in.weight) * node->LocalRotation());
      }
      Vec3 p;
      if (SamplePosition(tracks[ti].position, t, p))
        node->SetLocalPosition(node->LocalPosition() + (p - tracks[ti].position.front().value) * in.weight);
    }
  }
}

void ClipPlayer::DeliverEvents() {
  // Copy first: a handler may play clips on this player, which starts collecting anew next frame.
  const int count = eventCount_;
  eventCount_ = 0;
  PendingEvent pending[kMaxEventsPerFrame];
  for (int i = 0; i < count; ++i) pending[i] = events_[i];
  for (int i = 0; i < count && NodePtr(); ++i) Node().SendMessage(pending[i].event->message, pending[i].event->Arg());
}

}  // namespace sk
