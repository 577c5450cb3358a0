#pragma once
// Plays named clips on the nodes below it: one per actor (its bones), one per camera (shakes,
// scripted moves). Each clip has a state (time, speed, weight, layer, wrap mode, blend mode);
// playing states are blended per bone by weight within a layer, and higher layers take what
// they cover before lower ones. Named clip events reach the components of this node as messages
// (SceneNode::SendMessage) once per pass.
//
// Who calls: game code at any time (Update, messages, routines). ClipSystem advances every live
// player once per frame (frame step 5), writes the poses, then delivers the events; events are
// sent after all poses are written, so a handler may play or stop clips safely.
// Cost: name lookups hash the name and binary-search a table built when clips are added (one
// string compare confirms the hit); ClipStateRef caches the index for hot paths. Advancing a
// player touches its playing states only and allocates nothing. Clips are shared, read-only,
// and owned by their library; state tables are sized when clips are added.
//
// Rules worth knowing:
// - Play stops the other clips of the layer (or all, E_PlayMode::StopAll); CrossFade fades the
//   target in and the others of its layer out over `fade` seconds, stopping them at weight 0.
// - CrossFadeQueued plays a fresh copy of the clip (so a playing clip restarts smoothly):
//   PlayNow cross-fades it in at once, CompleteOthers waits until the other clips of the layer
//   have stopped. Copies end when they stop. At most kQueuedCopies copies live at a time; beyond
//   that the clip restarts in place (one log line).
// - Events fire for states that are not fading out, once per pass over their time (loops: once
//   per loop; ping-pong: on the way out and back).
// - An unknown clip name logs one line and changes nothing; IsPlaying of it is false.
// - A once clip that ends writes its last frame, then stops; bones no playing clip covers keep
//   the pose last written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clips/clip.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class ClipLibrary;
class ClipPlayer;

enum class E_PlayMode : uint8_t { StopSameLayer, StopAll };
enum class E_QueueMode : uint8_t { CompleteOthers, PlayNow };

// A clip's state by pre-resolved index: cheap to keep and to ask. Getters read the newest
// running instance of the clip (a queued copy when one plays); setters of speed, layer, wrap and
// blend mode apply to the clip and all its running copies. An invalid ref reads zeros.
class ClipStateRef {
 public:
  ClipStateRef() = default;
  ClipStateRef(ClipPlayer* player, int clip) : player_(player), clip_(clip) {}
  bool IsValid() const { return player_ && clip_ >= 0; }
  explicit operator bool() const { return IsValid(); }
  int Index() const { return clip_; }

  const std::string& Name() const;
  float Length() const;
  float Time() const;
  void SetTime(float t);
  float NormalizedTime() const;  // time / length; past 1 after a loop
  void SetNormalizedTime(float t);
  float Speed() const;
  void SetSpeed(float s);
  int Layer() const;
  void SetLayer(int layer);
  E_WrapMode WrapMode() const;  // as set on the clip (Default: the player's)
  void SetWrapMode(E_WrapMode mode);
  E_ClipBlendMode BlendMode() const;
  void SetBlendMode(E_ClipBlendMode mode);
  float Weight() const;
  void SetWeight(float w);
  bool Enabled() const;  // playing
  void SetEnabled(bool on);
  bool IsPlaying() const;

 private:
  ClipPlayer* player_ = nullptr;
  int clip_ = -1;
};

class ClipPlayer : public Component {
 public:
  static constexpr int kQueuedCopies = 4;
  static constexpr int kMaxEventsPerFrame = 16;

  // Fields (scene and template files).
  std::vector<std::string> libraries;  // clip libraries; a later clip replaces an earlier namesake
  std::string clip;                    // the default clip
  bool playAutomatically = true;       // plays `clip` when first enabled
  E_WrapMode wrapMode = E_WrapMode::Once;  // for clips whose own mode is Default
  std::string rigRoot;                 // node path below this node where track paths start

  ClipPlayer();
  ~ClipPlayer() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Clips. Adding rebuilds the state tables (not for the frame path); states keep no history.
  void AddLibrary(const ClipLibrary& library);
  void AddClip(const Clip& clip);
  int ClipCount() const { return static_cast<int>(clips_.size()); }
  const Clip& ClipAt(int i) const { return *clips_[i]; }
  // Index of a clip by name, -1 when unknown (no log).
  int Find(std::string_view name) const;
  bool HasClip(std::string_view name) const { return Find(name) >= 0; }
  ClipStateRef State(std::string_view name) { return ClipStateRef(this, Find(name)); }
  ClipStateRef State(int index) { return ClipStateRef(this, index >= 0 && index < ClipCount() ? index : -1); }

  // Playback. False (one log line) for an unknown clip.
  bool Play(std::string_view name, E_PlayMode mode = E_PlayMode::StopSameLayer);
  bool Play();  // the default clip
  bool CrossFade(std::string_view name, float fade = 0.3f, E_PlayMode mode = E_PlayMode::StopSameLayer);
  ClipStateRef CrossFadeQueued(std::string_view name, float fade = 0.3f,
                               E_QueueMode queue = E_QueueMode::CompleteOthers,
                               E_PlayMode mode = E_PlayMode::StopSameLayer);
  // Moves a clip's weight towards `target` over `fade` seconds without touching other clips.
  bool Blend(std::string_view name, float target = 1.0f, float fade = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;  // any clip
  float ClipLength(std::string_view name) const;  // 0 for an unknown clip

  E_WrapMode WrapMode() const { return wrapMode; }
  void SetWrapMode(E_WrapMode mode) { wrapMode = mode; }

  // Writes the current pose without advancing time (tests, tools, a pose needed at once).
  void Sample();

  // ClipSystem's frame work.
  void Advance(float deltaTime);
  void DeliverEvents();

  // Bones bound (for tools and the renderer's debugging).
  int BoneCount() const { return static_cast<int>(bones_.size()); }
  SceneNode* Bone(int i) const;
  const std::string& BonePath(int i) const { return bones_[i].path; }

 private:
  friend class ClipStateRef;

  struct Instance {
    const Clip* clip = nullptr;
    int16_t clipIndex = -1;
    bool inUse = false;     // copies: slot taken
    bool enabled = false;   // playing
    bool waiting = false;   // queued behind the others of its layer
    bool fresh = false;     // events at the start time are still due
    bool endAfterPose = false;
    bool stopWhenFaded = false;
    E_WrapMode wrap = E_WrapMode::Default;
    E_ClipBlendMode blend = E_ClipBlendMode::Blend;
    int layer = 0;
    float speed = 1;
    float weight = 0;
    float targetWeight = 0;
    float fadeRate = 0;     // weight per second towards the target
    float queuedFade = 0;
    double time = 0;
    uint64_t serial = 0;    // start order: the newest instance answers by name
  };
  struct BoneSlot {
    std::string path;
    NodeHandle node;
    SceneNode* parent = nullptr;  // when it changes (a limb cut off), the slot is let go
    bool live = false;
  };
  struct PendingEvent {
    const ClipEvent* event;
  };

  int Resolve(std::string_view name, const char* operation) const;
  Instance& Current(int clip);
  const Instance& Current(int clip) const;
  E_WrapMode EffectiveWrap(const Instance& in) const;
  float SampleTime(const Instance& in) const;
  void StartInstance(Instance& in);
  void StopInstance(Instance& in);
  void FadeOthers(const Instance& keep, int layer, float fade, E_PlayMode mode);
  void StopOthers(const Instance& keep, int layer, E_PlayMode mode);
  Instance* TakeCopySlot(int clip);
  bool LayerBusy(const Instance& except, int layer) const;
  void CollectEvents(Instance& in, double from, double to);
  void QueueEvent(const ClipEvent& e);
  void EvaluatePose();
  void Insert(const Clip& clip);  // adds or replaces by name; the caller rebuilds the tables
  void RebuildTables();
  void BindBones();
  SceneNode* RigRoot() const;

  std::vector<const Clip*> clips_;
  std::vector<uint32_t> clipHash_;                // per clip: its name's hash
  std::vector<std::pair<uint32_t, int>> byHash_;  // sorted (name hash, clip index)
  std::vector<Instance> instances_;               // one per clip, then kQueuedCopies copy slots
  std::vector<int> trackBone_;                    // per clip track: bone slot or -1
  std::vector<int> clipTrackStart_;               // per clip: first entry in trackBone_
  std::vector<BoneSlot> bones_;
  // Per-frame scratch, sized with the tables.
  std::vector<int> order_;
  struct BoneAccum {
    Quat rot{0, 0, 0, 0};
    Vec3 pos;
    float rotWeight = 0, posWeight = 0;
    float rotLeft = 1, posLeft = 1;
    float rotLayer = 0, posLayer = 0;
  };
  std::vector<BoneAccum> accum_;
  PendingEvent events_[kMaxEventsPerFrame];
  int eventCount_ = 0;
  uint64_t serial_ = 0;
  int copyHighWater_ = 0;
  bool copySlotsWarned_ = false;  // the full-slots line is written once per player
  bool registered_ = false;
  bool bound_ = false;
};

}  // namespace sk
