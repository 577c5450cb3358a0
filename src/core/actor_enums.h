#pragma once
// The vocabulary every actor, animation state and combat rule shares. Values are explicit and
// stable: several are stored as integers or used as array indices (-1 stands for no member).
// `Max` members are bounds, not cases.
#include <cstdint>

#include "core/enum_codec_decl.h"

namespace sk {

// Device class; nothing depends on it.
enum class E_HardwareType : int32_t { iPhone3G = 0, iPhone4G = 1, iPad = 2, Max = 3 };

// What a hit was dealt with; an actor's selected weapon.
enum class E_WeaponType : int32_t { None = -1, Katana = 0, Body = 1, Bow = 2, Max = 3 };

// Phase of a block, picks the block clip.
enum class E_BlockState : int32_t { None = -1, Start = 0, Loop = 1, End = 2, HitBlocked = 3, Failed = 4 };

// Phase of a knockdown, picks the knockdown clip.
enum class E_KnockdownState : int32_t { None = -1, Down = 0, Loop = 1, Up = 2, Fatality = 3 };

// Weapon posture; Attacking, Reloading and Empty exist but are never assigned.
enum class E_WeaponState : int32_t { NotInHands = 0, Ready = 1, Attacking = 2, Reloading = 3, Empty = 4 };

enum class E_AttackType : int32_t { None = -1, X = 0, O = 1, BossBash = 2, Fatality = 3, Counter = 4, Berserk = 5, Max = 6 };

// Kind of actor; selects its live-actor and dead-body caches. None: the player.
enum class E_EnemyType : int32_t {
  None = -1,
  SwordsMan = 0,
  Peasant = 1,
  TwoSwordsMan = 2,
  Bowman = 3,
  PeasantLow = 4,
  MiniBoss01 = 5,
  SwordsManLow = 6,
  notUsed03 = 7,
  notUsed04 = 8,
  notUsed05 = 9,
  BossOrochi = 10,
  Max = 11,
};

// How the last damage reached an actor; selects injury and death clips.
enum class E_DamageType : int32_t { Front = 0, Back = 1, BreakBlock = 2, InKnockdown = 3, Enviroment = 4 };

enum class E_CriticalHitType : int32_t { None = 0, Vertical = 1, Horizontal = 2 };

// Which chopped body replaces an actor killed by a critical hit.
enum class E_DeadBodyType : int32_t { None = -1, Legs = 0, Beheaded = 1, HalfBody = 2, SliceFrontBack = 3, SliceLeftRight = 4, Max = 5 };

enum class E_RotationType : int32_t { Left = 0, Right = 1 };

// What the body is doing now. Sprint is declared but never assigned.
enum class E_MotionType : int32_t {
  None = 0,
  Walk = 1,
  Run = 2,
  Sprint = 3,
  Roll = 4,
  Attack = 5,
  Block = 6,
  BlockingAttack = 7,
  Injury = 8,
  Knockdown = 9,
  Death = 10,
  AnimationDrive = 11,
};

enum class E_MoveType : int32_t { None = 0, Forward = 1, Backward = 2, StrafeLeft = 3, StrafeRight = 4 };

// TrackTarget: while moving, keep turning toward the desired target.
enum class E_LookType : int32_t { None = 0, TrackTarget = 1 };

enum class E_InteractionObjects : int32_t { None = 0, UseLever = 1, Trigger = 2, UseExperience = 3, TriggerAnim = 4 };

enum class E_InteractionType : int32_t { None = 0, On = 1, Off = 2 };

// The last event an actor perceived (world-state E_EVENT and event facts).
enum class E_EventTypes : int32_t {
  None = 0,
  EnemyStep = 1,
  EnemySee = 2,
  EnemyLost = 3,
  Hit = 4,
  Died = 5,
  ImInPain = 6,
  HitBlocked = 7,
  Knockdown = 8,
  FriendInjured = 9,
};

// Relative to an actor; a nearest-enemy search Up or Down finds nothing.
enum class E_Direction : int32_t { Forward = 0, Backward = 1, Left = 2, Right = 3, Up = 4, Down = 5 };

}  // namespace sk

SK_NAMED_ENUM_CODEC(sk::E_HardwareType)
SK_NAMED_ENUM_CODEC(sk::E_WeaponType)
SK_NAMED_ENUM_CODEC(sk::E_BlockState)
SK_NAMED_ENUM_CODEC(sk::E_KnockdownState)
SK_NAMED_ENUM_CODEC(sk::E_WeaponState)
SK_NAMED_ENUM_CODEC(sk::E_AttackType)
SK_NAMED_ENUM_CODEC(sk::E_EnemyType)
SK_NAMED_ENUM_CODEC(sk::E_DamageType)
SK_NAMED_ENUM_CODEC(sk::E_CriticalHitType)
SK_NAMED_ENUM_CODEC(sk::E_DeadBodyType)
SK_NAMED_ENUM_CODEC(sk::E_RotationType)
SK_NAMED_ENUM_CODEC(sk::E_MotionType)
SK_NAMED_ENUM_CODEC(sk::E_MoveType)
SK_NAMED_ENUM_CODEC(sk::E_LookType)
SK_NAMED_ENUM_CODEC(sk::E_InteractionObjects)
SK_NAMED_ENUM_CODEC(sk::E_InteractionType)
SK_NAMED_ENUM_CODEC(sk::E_EventTypes)
SK_NAMED_ENUM_CODEC(sk::E_Direction)
