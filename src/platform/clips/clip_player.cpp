// ClipPlayer: clip tables, bone binding and the playback operations. Advancing, events and the
// pose blend are in clip_player_advance.cpp.
#include "platform/clips/clip_player.h"

#include <algorithm>

#include "platform/clips/clip_library.h"
#include "platform/clips/clip_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
// Different names can share a hash, so callers confirm a hit by comparing the strings. The cast
// makes bytes above 127 hash alike whether char is signed or not.
uint32_t HashName(std::string_view s) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : s) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}
}  // namespace

ClipPlayer::ClipPlayer() = default;

// OnDisable clears `registered_`, so this acts only for a player destroyed while still registered,
// which would otherwise leave the system with a dangling pointer.
ClipPlayer::~ClipPlayer() {
  if (registered_)
    if (Engine* e = Engine::Current())
      if (ClipSystem* s = e->FindSystem<ClipSystem>()) s->Unregister(this);
}

void ClipPlayer::Awake() {
  if (Engine* e = Engine::Current()) {
    ClipSystem& system = e->System<ClipSystem>();
    bool added = false;
    for (const std::string& path : libraries)
      if (const ClipLibrary* lib = system.Library(path)) {
        for (int i = 0; i < lib->Count(); ++i) Insert(lib->At(i));
        added = true;
      }
    if (added) {
      RebuildTables();  // binds the bones too: once for all the libraries, not once a clip
      return;
    }
  }
  // Reached when no library was loaded; clips added earlier through AddClip still need their
  // bones.
  BindBones();
}

void ClipPlayer::Start() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

// The flag prevents a second registration. Without an engine it stays false, so a later enable
// tries again.
void ClipPlayer::OnEnable() {
  if (registered_) return;
  if (Engine* e = Engine::Current()) {
    e->System<ClipSystem>().Register(this);
    registered_ = true;
  }
}

void ClipPlayer::OnDisable() {
  if (!registered_) return;
  if (Engine* e = Engine::Current())
    if (ClipSystem* s = e->FindSystem<ClipSystem>()) s->Unregister(this);
  registered_ = false;
}

void ClipPlayer::AddLibrary(const ClipLibrary& library) {
  for (int i = 0; i < library.Count(); ++i) Insert(library.At(i));
  RebuildTables();
}

void ClipPlayer::AddClip(const Clip& c) {
  Insert(c);
  RebuildTables();
}

// Stores a pointer, so the clip must outlive its use here. A clip of the same name is replaced at
// its old index, which means the later library wins and indices stay valid. `clips_` and
// `clipHash_` run in parallel, and RebuildTables must follow before the player is used.
void ClipPlayer::Insert(const Clip& c) {
  const uint32_t h = HashName(c.name);
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clipHash_[i] == h && clips_[i]->name == c.name) {
      clips_[i] = &c;
      return;
    }
  clips_.push_back(&c);
  clipHash_.push_back(h);
}

// Lays out `instances_` as one entry per clip, at the clip's own index, followed by kQueuedCopies
// spare slots. Queued copies are not carried over, so adding a clip drops those playing or
// waiting.
void ClipPlayer::RebuildTables() {
  const int n = ClipCount();
  std::vector<Instance> old = std::move(instances_);
  instances_.assign(n + kQueuedCopies, Instance{});
  for (int i = 0; i < n; ++i) {
    Instance& in = instances_[i];
    // The index test tells a clip's entry from an old copy slot. Growing from 3 clips to 4, old[3]
    // was a copy slot whose clipIndex, if it was used, is 0 to 2, so clip 3 starts new.
    if (i < static_cast<int>(old.size()) && old[i].clipIndex == i && old[i].clip) {
      in = old[i];  // keeps layer, speed and play state of clips added before
    } else {
      in.wrap = clips_[i]->wrapMode;
    }
    in.clip = clips_[i];
    in.clipIndex = static_cast<int16_t>(i);
    in.inUse = true;
  }
  byHash_.clear();
  // Pairs of hash and clip index, sorted for the binary search in Find.
  for (int i = 0; i < n; ++i) byHash_.emplace_back(clipHash_[i], i);
  std::sort(byHash_.begin(), byHash_.end());
  order_.assign(instances_.size(), 0);
  bound_ = false;
  BindBones();
}

SceneNode* ClipPlayer::RigRoot() const {
  if (!NodePtr()) return nullptr;
  return rigRoot.empty() ? NodePtr() : Node().Find(rigRoot);
}

// Gives each distinct track path one bone slot, shared by all clips. Track j of clip c finds its
// slot at trackBone_[clipTrackStart_[c] + j]; clips with 2 and 3 tracks start at 0 and 2.
void ClipPlayer::BindBones() {
  SceneNode* root = RigRoot();
  if (!root) {
    if (NodePtr() && !clips_.empty()) Log("clip player '%s': no rig root '%s'", Node().Name().c_str(), rigRoot.c_str());
    return;
  }
  bones_.clear();
  trackBone_.clear();
  clipTrackStart_.clear();
  size_t tracks = 0;
  for (const Clip* c : clips_) tracks += c->tracks.size();
  trackBone_.reserve(tracks);
  clipTrackStart_.reserve(clips_.size());
  // A rig has a few dozen bones and its clips thousands of tracks: a track finds its slot by the
  // path's hash, and a string compare only confirms a hit.
  std::vector<uint32_t> boneHash;
  for (const Clip* c : clips_) {
    clipTrackStart_.push_back(static_cast<int>(trackBone_.size()));
    for (const ClipTrack& t : c->tracks) {
      const uint32_t h = HashName(t.path);
      int slot = -1;
      for (size_t b = 0; b < bones_.size(); ++b)
        if (boneHash[b] == h && bones_[b].path == t.path) {
          slot = static_cast<int>(b);
          break;
        }
      if (slot < 0) {
        BoneSlot bs;
        bs.path = t.path;
        SceneNode* node = root->Find(t.path);
        if (node) {
          bs.node = NodeHandle(node);
          bs.parent = node->Parent();
          bs.live = true;
        } else {
          Log("clip player '%s': clip '%s' animates '%s', which is not below it", Node().Name().c_str(),
              c->name.c_str(), t.path.c_str());
        }
        // A path without a node gets a slot too, left not live. That keeps the track indices
        // aligned and logs the missing bone once per bind, not once per clip.
        bones_.push_back(std::move(bs));
        boneHash.push_back(h);
        slot = static_cast<int>(bones_.size()) - 1;
      }
      trackBone_.push_back(slot);
    }
  }
  accum_.assign(bones_.size(), BoneAccum{});
  bound_ = true;
}

SceneNode* ClipPlayer::Bone(int i) const { return bones_[i].live ? bones_[i].node.Get() : nullptr; }

int ClipPlayer::Find(std::string_view name) const {
  const uint32_t h = HashName(name);
  // No index is below -1, so the search lands on the first entry with this hash; the loop then
  // steps through any collisions.
  auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::make_pair(h, -1));
  for (; it != byHash_.end() && it->first == h; ++it)
    if (clips_[it->second]->name == name) return it->second;
  return -1;
}

// Find for operations that should log an unknown name. The name is printed with an explicit length
// because a string_view need not end in a zero.
int ClipPlayer::Resolve(std::string_view name, const char* operation) const {
  int i = Find(name);
  if (i < 0)
    Log("clip player '%s': %s: no clip '%.*s'", NodePtr() ? Node().Name().c_str() : "?", operation,
        static_cast<int>(name.size()), name.data());
  return i;
}

ClipPlayer::Instance& ClipPlayer::Current(int c) {
  return const_cast<Instance&>(static_cast<const ClipPlayer*>(this)->Current(c));
}

// Chooses between a clip's own instance and its copies: the enabled one started last wins, and
// with none enabled the own instance is returned. If the own instance has serial 4 and an enabled
// copy 7, the copy is chosen. Waiting copies are not enabled and so do not count.
const ClipPlayer::Instance& ClipPlayer::Current(int c) const {
  const Instance* best = &instances_[c];
  for (size_t i = clips_.size(); i < instances_.size(); ++i) {
    const Instance& in = instances_[i];
    if (in.inUse && in.clipIndex == c && in.enabled && (!best->enabled || in.serial > best->serial)) best = &in;
  }
  return *best;
}

// The instance's mode goes first, then the player's, and Once if both are Default.
E_WrapMode ClipPlayer::EffectiveWrap(const Instance& in) const {
  return in.wrap == E_WrapMode::Default ? (wrapMode == E_WrapMode::Default ? E_WrapMode::Once : wrapMode) : in.wrap;
}

// Leaves weight and fade to the caller, which must set them afterwards. A negative speed starts at
// the clip's end, and the rising serial lets Current find the latest start.
void ClipPlayer::StartInstance(Instance& in) {
  in.enabled = true;
  in.waiting = false;
  in.time = in.speed < 0 ? in.clip->length : 0.0;
  in.fresh = true;
  in.endAfterPose = false;
  in.serial = ++serial_;
}

// Resets the playback state but keeps speed, layer and wrap for the next start.
void ClipPlayer::StopInstance(Instance& in) {
  in.enabled = false;
  in.waiting = false;
  in.weight = in.targetWeight = in.fadeRate = 0;
  in.time = 0;
  in.fresh = false;
  in.stopWhenFaded = false;
  in.endAfterPose = false;
  // The index is computed from the address, so `in` must be an element of `instances_`. With 3
  // clips, indices from 3 up are copies and become free slots again.
  if (static_cast<size_t>(&in - instances_.data()) >= clips_.size()) in.inUse = false;  // a copy ends when it stops
}

void ClipPlayer::StopOthers(const Instance& keep, int layer, E_PlayMode mode) {
  for (Instance& in : instances_)
    if (&in != &keep && in.inUse && (in.enabled || in.waiting) && (mode == E_PlayMode::StopAll || in.layer == layer))
      StopInstance(in);
}

// Needs a fade above zero, as it divides by it; callers handle the rest. A fade of 0.25 gives a
// rate of 4. Waiting copies have nothing to fade and are stopped at once.
void ClipPlayer::FadeOthers(const Instance& keep, int layer, float fade, E_PlayMode mode) {
  for (Instance& in : instances_) {
    if (&in == &keep || !in.inUse || (mode == E_PlayMode::StopSameLayer && in.layer != layer)) continue;
    if (in.waiting) {
      StopInstance(in);
    } else if (in.enabled) {
      in.targetWeight = 0;
      in.fadeRate = 1.0f / fade;
      in.stopWhenFaded = true;
    }
  }
}

// Returns a slot already marked in use, with the clip's settings but none of its playback state,
// or null when all are taken. The caller must start it or set it waiting; StopInstance frees it.
ClipPlayer::Instance* ClipPlayer::TakeCopySlot(int c) {
  int used = 0;
  Instance* free = nullptr;
  // Runs through all slots even after finding a free one, because the high-water mark needs the
  // full count.
  for (size_t i = clips_.size(); i < instances_.size(); ++i) {
    if (instances_[i].inUse) ++used;
    else if (!free) free = &instances_[i];
  }
  if (!free) return nullptr;
  copyHighWater_ = std::max(copyHighWater_, used + 1);
  const Instance& base = instances_[c];
  *free = Instance{};
  free->clip = base.clip;
  free->clipIndex = base.clipIndex;
  free->inUse = true;
  free->wrap = base.wrap;
  free->blend = base.blend;
  free->layer = base.layer;
  free->speed = base.speed;
  return free;
}

bool ClipPlayer::LayerBusy(const Instance& except, int layer) const {
  for (const Instance& in : instances_)
    if (&in != &except && in.inUse && in.enabled && in.layer == layer) return true;
  return false;
}

// A clip that is already enabled goes on from its current time, at full weight. Copies of the same
// clip count as others and are stopped under the same mode.
bool ClipPlayer::Play(std::string_view name, E_PlayMode mode) {
  int c = Resolve(name, "Play");
  if (c < 0) return false;
  Instance& in = instances_[c];
  StopOthers(in, in.layer, mode);
  if (!in.enabled) StartInstance(in);
  in.weight = in.targetWeight = 1;
  in.fadeRate = 0;
  in.stopWhenFaded = false;
  return true;
}

bool ClipPlayer::Play() {
  if (clip.empty()) return false;
  return Play(clip);
}

bool ClipPlayer::CrossFade(std::string_view name, float fade, E_PlayMode mode) {
  if (fade <= 0) return Play(name, mode);
  int c = Resolve(name, "CrossFade");
  if (c < 0) return false;
  Instance& in = instances_[c];
  FadeOthers(in, in.layer, fade, mode);
  // A clip already playing keeps its time and weight and fades on from there; only a stopped one
  // starts at weight 0.
  if (!in.enabled) {
    StartInstance(in);
    in.weight = 0;
  }
  in.targetWeight = 1;
  in.fadeRate = 1.0f / fade;
  in.stopWhenFaded = false;
  return true;
}

ClipStateRef ClipPlayer::CrossFadeQueued(std::string_view name, float fade, E_QueueMode queue, E_PlayMode mode) {
  int c = Resolve(name, "CrossFadeQueued");
  if (c < 0) return {};
  Instance* copy = TakeCopySlot(c);
  if (!copy) {
    if (!copySlotsWarned_) {  // once per player: a replanning actor may ask every step
      copySlotsWarned_ = true;
      Log("clip player '%s': no free slot for a queued copy of '%s' (capacity %d, high-water %d); restarting it",
          Node().Name().c_str(), clips_[c]->name.c_str(), kQueuedCopies, copyHighWater_);
    }
    Instance& in = instances_[c];
    // CrossFade restarts only an instance that is not enabled, so clearing the flag forces the
    // restart. This path starts the clip now, even for CompleteOthers.
    in.enabled = false;  // restart in place
    CrossFade(name, fade, mode);
    return ClipStateRef(this, c);
  }
  // The copy holds its slot without starting; its fade time is stored for when its turn comes. The
  // returned reference names the clip index, not the copy's slot.
  if (queue == E_QueueMode::CompleteOthers) {
    copy->waiting = true;
    copy->queuedFade = fade;
    return ClipStateRef(this, c);
  }
  StartInstance(*copy);
  if (fade <= 0) {
    StopOthers(*copy, copy->layer, mode);
    copy->weight = copy->targetWeight = 1;
  } else {
    FadeOthers(*copy, copy->layer, fade, mode);
    copy->weight = 0;
    copy->targetWeight = 1;
    copy->fadeRate = 1.0f / fade;
  }
  return ClipStateRef(this, c);
}

// Changes one instance's weight and leaves all others alone. It acts on the instance Current
// picks, which may be a queued copy, and the target is clamped to 0..1.
bool ClipPlayer::Blend(std::string_view name, float target, float fade) {
  int c = Resolve(name, "Blend");
  if (c < 0) return false;
  Instance& in = Current(c);
  if (!in.enabled) {
    StartInstance(in);
    in.weight = 0;
  }
  in.targetWeight = Clamp01(target);
  in.stopWhenFaded = false;
  if (fade <= 0) {
    in.weight = in.targetWeight;
    in.fadeRate = 0;
  } else {
    in.fadeRate = 1.0f / fade;
  }
  return true;
}

void ClipPlayer::Stop() {
  for (Instance& in : instances_)
    if (in.inUse) StopInstance(in);
}

void ClipPlayer::Stop(std::string_view name) {
  int c = Find(name);
  if (c < 0) return;
  // Matching on the clip index also catches the clip's playing and waiting copies.
  for (Instance& in : instances_)
    if (in.inUse && in.clipIndex == c) StopInstance(in);
}

// Changes only the time: weights, fades and the enabled state remain. Instances running backwards
// return to the clip's end.
void ClipPlayer::Rewind() {
  for (Instance& in : instances_)
    if (in.inUse) {
      in.time = in.speed < 0 ? in.clip->length : 0.0;
      in.fresh = in.enabled;
    }
}

void ClipPlayer::Rewind(std::string_view name) {
  int c = Find(name);
  if (c < 0) return;
  for (Instance& in : instances_)
    if (in.inUse && in.clipIndex == c) {
      in.time = in.speed < 0 ? in.clip->length : 0.0;
      in.fresh = in.enabled;
    }
}

// A copy that is still waiting does not count as playing, and an unknown name gives false without
// a log entry.
bool ClipPlayer::IsPlaying(std::string_view name) const {
  int c = Find(name);
  return c >= 0 && Current(c).enabled;
}

bool ClipPlayer::IsPlaying() const {
  for (const Instance& in : instances_)
    if (in.inUse && in.enabled) return true;
  return false;
}

float ClipPlayer::ClipLength(std::string_view name) const {
  int c = Find(name);
  return c >= 0 ? clips_[c]->length : 0.0f;
}

}  // namespace sk
