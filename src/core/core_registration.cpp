/*
 * Binds the names used in data files to C++ members, so that templates and scenes can fill in an
 * agent and its blackboard. RegisterCoreComponents is the single entry point: it runs once,
 * passing the shared registry to one helper for the blackboard record and one for the agent, then
 * adds the renderer link itself. A member missing from these lists can't be set from data and
 * keeps its C++ default until code changes it.
 */
#include "core/core_registration.h"

#include "core/actor_renderer_link.h"
#include "core/agent.h"
#include "core/black_board.h"
#include "core/enum_field_codec.h"
#include "platform/audio/sound_field.h"
#include "platform/component_registry.h"

namespace sk {

namespace {

// Covers the tuning half of the blackboard; links and working state such as Owner, the active
// actions, Speed and the desired target are left out because code sets them while the game runs. A
// field the data omits keeps its default from the class. For the moods this matters: a maximum
// left at 0 with a minimum of 0 makes the setters hold that mood at 0, whatever its rates are.
void RegisterBlackBoard(ComponentRegistry& r) {
  using B = BlackBoard;
  // Each string is the key looked up in data, so spellings such as GOAP_UseWorlObjectDelay must
  // stay even if the member is renamed. Enumerated fields such as WeaponSelected take a member
  // name or its integer, "Katana" or 0, through the codec included above. Some values are only
  // starting points: Reset replaces Health with RealMaxHealth, and a go-to order replaces
  // MoveSpeedModifier, while LookType and ReactOnHits pass through Reset unchanged.
  r.RegisterStruct<B>("BlackBoard")
      .Field("WeaponSelected", &B::WeaponSelected)
      .Field("IsPlayer", &B::IsPlayer)
      .Field("WeaponRange", &B::WeaponRange)
      .Field("CombatRange", &B::CombatRange)
      .Field("MaxSprintSpeed", &B::MaxSprintSpeed)
      .Field("MaxRunSpeed", &B::MaxRunSpeed)
      .Field("MaxWalkSpeed", &B::MaxWalkSpeed)
      .Field("MaxCombatMoveSpeed", &B::MaxCombatMoveSpeed)
      .Field("MaxHealth", &B::MaxHealth)
      .Field("MaxKnockdownTime", &B::MaxKnockdownTime)
      .Field("SpeedSmooth", &B::SpeedSmooth)
      .Field("RotationSmooth", &B::RotationSmooth)
      .Field("RotationSmoothInMove", &B::RotationSmoothInMove)
      .Field("RollDistance", &B::RollDistance)
      .Field("MoveSpeedModifier", &B::MoveSpeedModifier)
      .Field("DontAttackTimer", &B::DontAttackTimer)
      .Field("KnockDown", &B::KnockDown)
      .Field("KnockDownDamageDeadly", &B::KnockDownDamageDeadly)
      .Field("Invulnerable", &B::Invulnerable)
      .Field("CriticalAllowed", &B::CriticalAllowed)
      .Field("DamageOnlyFromBack", &B::DamageOnlyFromBack)
      .Field("CriticalHitModifier", &B::CriticalHitModifier)
      .Field("RageMin", &B::RageMin)
      .Field("RageMax", &B::RageMax)
      .Field("RageModificator", &B::RageModificator)
      .Field("DodgeMin", &B::DodgeMin)
      .Field("DodgeMax", &B::DodgeMax)
      .Field("DodgeModificator", &B::DodgeModificator)
      .Field("FearMin", &B::FearMin)
      .Field("FearMax", &B::FearMax)
      .Field("FearModificator", &B::FearModificator)
      .Field("BerserkMin", &B::BerserkMin)
      .Field("BerserkMax", &B::BerserkMax)
      .Field("BerserkModificator", &B::BerserkModificator)
      .Field("RageInjuryModificator", &B::RageInjuryModificator)
      .Field("DodgeInjuryModificator", &B::DodgeInjuryModificator)
      .Field("FearInjuryModificator", &B::FearInjuryModificator)
      .Field("BerserkInjuryModificator", &B::BerserkInjuryModificator)
      .Field("RageBlockModificator", &B::RageBlockModificator)
      .Field("FearBlockModificator", &B::FearBlockModificator)
      .Field("BerserkBlockModificator", &B::BerserkBlockModificator)
      .Field("DodgeAttackModificator", &B::DodgeAttackModificator)
      .Field("FearAttackModificator", &B::FearAttackModificator)
      .Field("BerserkAttackModificator", &B::BerserkAttackModificator)
      .Field("GOAP_AlertRelevancy", &B::GOAP_AlertRelevancy)
      .Field("GOAP_AlertDelay", &B::GOAP_AlertDelay)
      .Field("GOAP_CalmRelevancy", &B::GOAP_CalmRelevancy)
      .Field("GOAP_CalmDelay", &B::GOAP_CalmDelay)
      .Field("GOAP_BlockRelevancy", &B::GOAP_BlockRelevancy)
      .Field("GOAP_BlockDelay", &B::GOAP_BlockDelay)
      .Field("GOAP_DodgeRelevancy", &B::GOAP_DodgeRelevancy)
      .Field("GOAP_DodgeDelay", &B::GOAP_DodgeDelay)
      .Field("GOAP_GoToRelevancy", &B::GOAP_GoToRelevancy)
      .Field("GOAP_GoToDelay", &B::GOAP_GoToDelay)
      .Field("GOAP_CombatMoveBackwardRelevancy", &B::GOAP_CombatMoveBackwardRelevancy)
      .Field("GOAP_CombatMoveDelay", &B::GOAP_CombatMoveDelay)
      .Field("GOAP_CombatMoveForwardRelevancy", &B::GOAP_CombatMoveForwardRelevancy)
      .Field("GOAP_CombatMoveLeftDelay", &B::GOAP_CombatMoveLeftDelay)
      .Field("GOAP_CombatMoveLeftRelevancy", &B::GOAP_CombatMoveLeftRelevancy)
      .Field("GOAP_CombatMoveRightDelay", &B::GOAP_CombatMoveRightDelay)
      .Field("GOAP_CombatMoveRightRelevancy", &B::GOAP_CombatMoveRightRelevancy)
      .Field("GOAP_LookAtTargetDelay", &B::GOAP_LookAtTargetDelay)
      .Field("GOAP_LookAtTargetRelevancy", &B::GOAP_LookAtTargetRelevancy)
      .Field("GOAP_KillTargetDelay", &B::GOAP_KillTargetDelay)
      .Field("GOAP_KillTargetRelevancy", &B::GOAP_KillTargetRelevancy)
      .Field("GOAP_PlayAnimDelay", &B::GOAP_PlayAnimDelay)
      .Field("GOAP_PlayAnimRelevancy", &B::GOAP_PlayAnimRelevancy)
      .Field("GOAP_UseWorlObjectDelay", &B::GOAP_UseWorlObjectDelay)
      .Field("GOAP_UseWorlObjectRelevancy", &B::GOAP_UseWorlObjectRelevancy)
      .Field("GOAP_CombatMoveBackwardDelay", &B::GOAP_CombatMoveBackwardDelay)
      .Field("GOAP_ReactToDamageRelevancy", &B::GOAP_ReactToDamageRelevancy)
      .Field("GOAP_CombatMoveForwardDelay", &B::GOAP_CombatMoveForwardDelay)
      .Field("GOAP_IdleActionRelevancy", &B::GOAP_IdleActionRelevancy)
      .Field("GOAP_IdleActionDelay", &B::GOAP_IdleActionDelay)
      .Field("GOAP_TeleportRelevancy", &B::GOAP_TeleportRelevancy)
      .Field("GOAP_TeleportDelay", &B::GOAP_TeleportDelay)
      // Run-time state a template may preset; every reset overwrites most of it.
      .Field("Health", &B::Health)
      .Field("LookType", &B::LookType)
      .Field("ReactOnHits", &B::ReactOnHits);
}

// Unlike the blackboard, which is a plain record, Agent is registered as a component. Its
// BlackBoard field nests that record, so an actor's tuning sits inside its agent's data.
void RegisterAgent(ComponentRegistry& r) {
  // As above, the strings are data keys: gebermeSayisi has to keep this exact spelling for
  // existing data to load.
  r.Register<Agent>("Agent")
      .Field("Experience", &Agent::Experience)
      .Field("TransparentMaterial", &Agent::TransparentMaterial)
      .Field("DiffuseMaterial", &Agent::DiffuseMaterial)
      .Field("SpawnSounds", &Agent::SpawnSounds)
      .Field("PrepareAttackSounds", &Agent::PrepareAttackSounds)
      .Field("BerserkSounds", &Agent::BerserkSounds)
      .Field("StepSounds", &Agent::StepSounds)
      .Field("RollSounds", &Agent::RollSounds)
      .Field("AttackMissSounds", &Agent::AttackMissSounds)
      .Field("AttackHitSounds", &Agent::AttackHitSounds)
      .Field("AttackBlockSounds", &Agent::AttackBlockSounds)
      .Field("WeaponOn", &Agent::WeaponOn)
      .Field("WeaponOff", &Agent::WeaponOff)
      .Field("BlackBoard", &Agent::BlackBoard)
      .Field("EnemyType", &Agent::EnemyType)
      .Field("gebermeSayisi", &Agent::gebermeSayisi);
}

}  // namespace

void RegisterCoreComponents() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so even a call made while registration is still running returns at
  // once and no type is registered twice.
  registered = true;
  ComponentRegistry& r = ComponentRegistry::Get();
  // The record goes in before the component that contains it; keep this order when adding types
  // that nest others.
  RegisterBlackBoard(r);
  RegisterAgent(r);
  // Registered with no fields, so data can name this component but has nothing to set on it.
  r.Register<ActorRendererLink>("ActorRendererLink");
}

}  // namespace sk
