#pragma once
// Message and delayed-call names the agent core answers, interned once.
#include "platform/message.h"

namespace sk {

struct CoreMessages {
  MessageId Activate, Deactivate, PrepareForStart, SpawnBlood;
  MessageId SoundPlayStep, SoundPlayRoll, SoundPlayBerserk, SoundPlayHit, SoundPlayMiss, SoundPlayBlockHit,
      SoundPlayPrepareAttack, SoundPlayWeaponOff, SoundPlayKnockdown;
  static const CoreMessages& Get();
};

}  // namespace sk
