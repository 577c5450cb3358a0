/*
 * Ties an actor's clip table to its node and gives the derived tables shared helpers for clip
 * setup and random choice. Awake hands the table to the node's Agent, has BuildAttacks create the
 * attack records, then has SetupClips set layers and speeds; Start does that last part if Awake
 * could not. SetLayer and SetSpeed add to one tally of missing clips, which ApplyClipSetup logs in
 * a single line.
 */
#include "anim/anim_set.h"

#include "core/agent.h"
#include "platform/clips/clip_player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {

AnimSet::~AnimSet() = default;

void AnimSet::Awake() {
  if (Agent* agent = Node().GetComponent<Agent>()) agent->AnimSet = this;
  animation_ = Node().GetComponent<ClipPlayer>();
  BuildAttacks();
  built_ = true;
  // The clip player loads its libraries in its own Awake; when it comes later on the node the
  // layers are applied on Start instead.
  if (animation_ && animation_->ClipCount() > 0) ApplyClipSetup();
}

void AnimSet::Start() {
  if (!clipsApplied_) ApplyClipSetup();
}

void AnimSet::ApplyClipSetup() {
  // Set before the null check, so a node without a clip player also counts as done.
  clipsApplied_ = true;
  if (!animation_) return;
  missingClips_ = 0;
  SetupClips(*animation_);
  if (missingClips_ > 0)
    Log("%s: %d clips of the clip table are missing on the model (first \"%.*s\")", Node().Name().c_str(),
        missingClips_, static_cast<int>(firstMissing_.size()), firstMissing_.data());
}

void AnimSet::SetLayer(ClipPlayer& player, std::initializer_list<std::string_view> clips, int layer) {
  for (std::string_view name : clips) {
    ClipStateRef state = player.State(name);
    if (!state) {
      // The tally counts failed lookups, not distinct names: a clip missing for both a layer and a
      // speed adds two. The name is kept as a view, so its text has to last until ApplyClipSetup
      // logs it.
      if (missingClips_++ == 0) firstMissing_ = name;
      continue;
    }
    state.SetLayer(layer);
  }
}

void AnimSet::SetSpeed(ClipPlayer& player, std::string_view clip, float speed) {
  ClipStateRef state = player.State(clip);
  if (!state) {
    if (missingClips_++ == 0) firstMissing_ = clip;
    return;
  }
  state.SetSpeed(speed);
}

std::string_view AnimSet::Pick(std::initializer_list<std::string_view> clips) {
  return Pick(std::span<const std::string_view>(clips.begin(), clips.size()));
}

std::string_view AnimSet::Pick(std::span<const std::string_view> clips) {
  // The upper bound is exclusive: three clips give an index of 0 to 2. The span must not be empty,
  // because the index is used unchecked.
  int i = Random::Range(0, static_cast<int>(clips.size()));
  return clips[static_cast<size_t>(i)];
}

std::string_view AnimSet::PickDeath(std::string_view even, std::string_view odd) {
  // Of the values 0 to 99, 50 are even, so both clips get the same share; a roll of 37 picks the
  // odd one.
  return Random::Range(0, 100) % 2 == 0 ? even : odd;
}

// The base table knows no clips; every kind answers for itself.
std::string_view AnimSet::GetIdleAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSet::GetIdleActionAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSet::GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSet::GetRotateAnim(E_MotionType, E_RotationType) { return {}; }
std::string_view AnimSet::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSet::GetBlockAnim(E_BlockState, E_WeaponType) { return {}; }
std::string_view AnimSet::GetKnockdowAnim(E_KnockdownState, E_WeaponType) { return {}; }
std::string_view AnimSet::GetShowWeaponAnim(E_WeaponType) { return {}; }
std::string_view AnimSet::GetHideWeaponAnim(E_WeaponType) { return {}; }
std::string_view AnimSet::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
AnimAttackData* AnimSet::GetFirstAttackAnim(E_WeaponType, E_AttackType) { return nullptr; }
AnimAttackData* AnimSet::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
AnimAttackData* AnimSet::GetRollAttackAnim() { return nullptr; }
AnimAttackData* AnimSet::GetWhirlAttackAnim() { return nullptr; }
std::string_view AnimSet::GetInjuryPhaseAnim(int) { return {}; }
std::string_view AnimSet::GetInjuryAnim(E_WeaponType, E_DamageType) { return {}; }
std::string_view AnimSet::GetDeathAnim(E_WeaponType, E_DamageType) { return {}; }

}  // namespace sk
