/*
 * Describes the world's component types to the registry, tying each field name to a member, and
 * installs two services the world provides: interaction effects and teleport links. Templates hold
 * the field lists that related types share, so each type adds only what is its own. Enums and
 * nested records are registered ahead of the types here that use them. State that objects work out
 * at run time is left out.
 */
#include "world/world_objects_registration.h"

#include "core/enum_field_codec.h"
#include "platform/audio/sound_field.h"
#include "platform/component_registry.h"
#include "world/breakable_experience.h"
#include "world/hit_object.h"
#include "world/interaction_lever.h"
#include "world/interaction_trigger_anim.h"
#include "world/object_damage.h"
#include "world/world_object_effects.h"
#include "world/pad_lock.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_point_player.h"
#include "world/spawn_zone.h"
#include "world/teleport.h"
#include "world/teleport_links.h"
#include "world/trigger_camera.h"
#include "world/trigger_music.h"

namespace sk {
namespace {

// A template because the builder is typed by the component being registered, while the field
// belongs to the base. Transform is not listed: Awake fills it from the component's own node.
template <class T>
TypeBuilder<T>& SpawnPointFields(TypeBuilder<T>& b) {
  return b.Field("SpawnAnimation", &SpawnPoint::SpawnAnimation);
}

// The fields common to levers and triggers. It returns the same builder, so a caller can go on
// chaining fields of its own type. A field added here reaches the lever and both trigger types at
// once.
template <class T>
TypeBuilder<T>& InteractionFields(TypeBuilder<T>& b) {
  return b.Field("InteractionType", &InteractionGameObject::InteractionType)
      .Field("ObjectsToShow", &InteractionGameObject::ObjectsToShow)
      .Field("ObjectsToHide", &InteractionGameObject::ObjectsToHide)
      .Field("Emitters", &InteractionGameObject::Emitters)
      .Field("Sounds", &InteractionGameObject::Sounds)
      .Field("ActiveEffect", &InteractionGameObject::ActiveEffect)
      .Field("CameraAnimation", &InteractionGameObject::CameraAnimation)
      .Field("InteractionObjectUsable", &InteractionGameObject::InteractionObjectUsable)
      .Field("Enabled", &InteractionGameObject::Enabled);
}

// Builds on InteractionFields for the two trigger types. RootTransform is left out because only
// InteractionTrigger registers it.
template <class T>
TypeBuilder<T>& TriggerFields(TypeBuilder<T>& b) {
  return InteractionFields(b)
      .Field("Animation", &InteractionTrigger::Animation)
      .Field("Owner", &InteractionTrigger::Owner)
      .Field("InteractionObject", &InteractionTrigger::InteractionObject)
      .Field("Anim", &InteractionTrigger::Anim)
      .Field("DisableAfterUse", &InteractionTrigger::DisableAfterUse);
}

// Shared by the three breakable types. Emitters and Sounds bear the same names as in
// InteractionFields but are BreakableObject's own members, so a change to one list does not carry
// over to the other.
template <class T>
TypeBuilder<T>& BreakableFields(TypeBuilder<T>& b) {
  return b.Field("BreakableGameObject", &BreakableObject::BreakableGameObject)
      .Field("AnimBreak", &BreakableObject::AnimBreak)
      .Field("Emitters", &BreakableObject::Emitters)
      .Field("Sounds", &BreakableObject::Sounds)
      .Field("Active", &BreakableObject::Active);
}

}  // namespace

void RegisterWorldObjectComponents() {
  // Hands over a function-local static, so the installed pointer stays valid for the rest of the
  // run and a repeated call sets the same object again.
  InstallInteractionEffects();
  auto& r = ComponentRegistry::Get();
  // The names come without values, so their order has to follow the enum: E_IN_PROGRESS stands
  // third and has the value 2. A state put in the middle of the enum needs its name at the same
  // place here.
  r.RegisterEnum<SpawnZone::E_State>({"E_WAITING_FOR_START", "E_SPAWNING_ENEMIES", "E_IN_PROGRESS", "E_FINISHED"});
  r.RegisterEnum<InteractionLever::E_State>({"E_OFF", "E_GOING_ON", "E_ON", "E_GOING_OFF", "E_DISABLED"});
  // Both this enum and the lever's are called E_State inside their classes; the template argument
  // keeps them apart.
  r.RegisterEnum<PadLock::E_State>({"E_OFF", "E_ON"});

  // Spawning.
  {
    // The builder gets a name because the helper takes it by non-const reference.
    auto b = r.Register<SpawnPoint>("SpawnPoint");
    SpawnPointFields(b);
  }
  {
    auto b = r.Register<SpawnPointEnemy>("SpawnPointEnemy");
    // Difficulty is a lower bound: OnePerPoint skips the point while the current difficulty is
    // below it. InRounds does not look at it and takes the enemy kind from the round's data
    // instead.
    SpawnPointFields(b).Field("EnemyType", &SpawnPointEnemy::EnemyType).Field("Difficulty", &SpawnPointEnemy::Difficulty);
  }
  {
    // Adds nothing to the base fields; the separate type is what tells the hero's point from an
    // enemy's.
    auto b = r.Register<SpawnPointPlayer>("SpawnPointPlayer");
    SpawnPointFields(b);
  }
  using SpawnInfo = SpawnZone::RoundInfo::SpawnInfo;
  // Registered from the inside out: SpawnInfo, then RoundInfo with its list of them, then
  // SpawnZone with its list of rounds.
  r.RegisterStruct<SpawnInfo>("SpawnInfo")
      .Field("EnemyType", &SpawnInfo::EnemyType)
      .Field("SpawnPoint", &SpawnInfo::SpawnPoint)
      .Field("SpawnDelay", &SpawnInfo::SpawnDelay)
      .Field("RotateToPlayer", &SpawnInfo::RotateToPlayer)
      .Field("WhenKilledStopSpawn", &SpawnInfo::WhenKilledStopSpawn);
  // SpawnDelay means something else here than in SpawnInfo: there it is a fixed wait before one
  // enemy, here an upper limit that NextRound can cut short.
  r.RegisterStruct<SpawnZone::RoundInfo>("RoundInfo")
      .Field("Spawns", &SpawnZone::RoundInfo::Spawns)
      .Field("SpawnDelay", &SpawnZone::RoundInfo::SpawnDelay)
      .Field("MinEnemiesFomLastRound", &SpawnZone::RoundInfo::MinEnemiesFomLastRound);
  // EnemiesAlive, MyGameZone and the key enemy are not fields, as Awake and the spawn routines
  // fill them. State is one, and a zone whose state is not E_WAITING_FOR_START ignores the hero
  // until Restart.
  r.Register<SpawnZone>("SpawnZone")
      .Field("SpawnRounds", &SpawnZone::SpawnRounds)
      .Field("SpawnPoints", &SpawnZone::SpawnPoints)
      .Field("LockIn", &SpawnZone::LockIn)
      .Field("LockOut", &SpawnZone::LockOut)
      .Field("State", &SpawnZone::State);

  // Effect records shared by usable and breakable objects.
  r.RegisterStruct<InteractionParticle>("InteractionParticle")
      .Field("Emitter", &InteractionParticle::Emitter)
      .Field("Delay", &InteractionParticle::Delay)
      .Field("Life", &InteractionParticle::Life)
      .Field("LinkOnRoot", &InteractionParticle::LinkOnRoot);
  // Delay and Life work as for particles, but the new parent is named directly by Parent instead
  // of by a LinkOnRoot flag.
  r.RegisterStruct<InteractionSound>("InteractionSound")
      .Field("Audio", &InteractionSound::Audio)
      .Field("Delay", &InteractionSound::Delay)
      .Field("Life", &InteractionSound::Life)
      .Field("Parent", &InteractionSound::Parent);

  // Usable objects.
  {
    // Does not use TriggerFields, because a lever has two clips, AnimON and AnimOFF, where a
    // trigger has the single Anim.
    auto b = r.Register<InteractionLever>("InteractionLever");
    InteractionFields(b)
        .Field("Animation", &InteractionLever::Animation)
        .Field("Owner", &InteractionLever::Owner)
        .Field("InteractionObject", &InteractionLever::InteractionObject)
        .Field("RootTransform", &InteractionLever::RootTransform)
        .Field("AnimON", &InteractionLever::AnimON)
        .Field("AnimOFF", &InteractionLever::AnimOFF)
        .Field("State", &InteractionLever::State)
        .Field("DisableAfterUse", &InteractionLever::DisableAfterUse);
  }
  {
    auto b = r.Register<InteractionTrigger>("InteractionTrigger");
    TriggerFields(b).Field("RootTransform", &InteractionTrigger::RootTransform);
  }
  {
    // Has Useable where InteractionTrigger has RootTransform; the rest of the two lists is the
    // same.
    auto b = r.Register<InteractionTriggerAnim>("InteractionTriggerAnim");
    TriggerFields(b).Field("Useable", &InteractionTriggerAnim::Useable);
  }

  // Breakable props.
  {
    auto b = r.Register<BreakableObject>("BreakableObject");
    BreakableFields(b);
  }
  {
    auto b = r.Register<BreakableExperience>("BreakableExperience");
    // InteractionObject and Owner are listed here and again for HitObject, since the plain
    // BreakableObject registers neither.
    BreakableFields(b)
        .Field("InteractionObject", &BreakableExperience::InteractionObject)
        .Field("Experience", &BreakableExperience::Experience)
        .Field("Owner", &BreakableExperience::Owner);
  }
  {
    auto b = r.Register<HitObject>("HitObject");
    BreakableFields(b).Field("InteractionObject", &HitObject::InteractionObject).Field("Owner", &HitObject::Owner);
  }

  // Areas, gates and volumes.
  r.Register<ObjectDamage>("ObjectDamage")
      .Field("Damage", &ObjectDamage::Damage)
      .Field("NextDamageDelay", &ObjectDamage::NextDamageDelay)
      .Field("Impuls", &ObjectDamage::Impuls)
      .Field("Size", &ObjectDamage::Size)
      .Field("SoundHit", &ObjectDamage::SoundHit)
      .Field("SoundRange", &ObjectDamage::SoundRange)
      .Field("TestTime", &ObjectDamage::TestTime);
  // State relies on the PadLock enum names registered at the top of this function.
  r.Register<PadLock>("PadLock")
      .Field("Collision", &PadLock::Collision)
      .Field("Animation", &PadLock::Animation)
      .Field("AnimON", &PadLock::AnimON)
      .Field("AnimOFF", &PadLock::AnimOFF)
      .Field("AnimLoop", &PadLock::AnimLoop)
      .Field("SoundOn", &PadLock::SoundOn)
      .Field("SoundOff", &PadLock::SoundOff)
      .Field("State", &PadLock::State)
      .Field("HideWhenUnlock", &PadLock::HideWhenUnlock);
  // These are the same five values that ReadMarker copies into the TeleportMarker. A new field has
  // to be added there too before the teleport animation state can see it.
  r.Register<Teleport>("Teleport")
      .Field("Destination", &Teleport::Destination)
      .Field("TeleportDelay", &Teleport::TeleportDelay)
      .Field("FadeOUtTime", &Teleport::FadeOUtTime)
      .Field("FadeInTime", &Teleport::FadeInTime)
      .Field("Sound", &Teleport::Sound);
  r.Register<TriggerCamera>("TriggerCamera")
      .Field("CameraOffset", &TriggerCamera::CameraOffset)
      .Field("Time", &TriggerCamera::Time)
      .Field("DisableAfterUse", &TriggerCamera::DisableAfterUse);
  // The four values TriggerMusic passes to the mission when the hero enters.
  r.Register<TriggerMusic>("TriggerMusic")
      .Field("Music", &TriggerMusic::Music)
      .Field("FadeOutTime", &TriggerMusic::FadeOutTime)
      .Field("FadeInTime", &TriggerMusic::FadeInTime)
      .Field("Volume", &TriggerMusic::Volume);

  // Registers a service, not a type, just as the interaction effects call at the top does.
  WorldTeleportLinks::Install();
}

}  // namespace sk
