/*
 * Describes the survival dojo to the component registry from the inside out: the enums, then the
 * spawn, wave and round records, then the zone that holds the rounds. Each record is registered
 * before the one that has it as a field.
 */
#include "world/dojo_registration.h"

#include "core/enum_field_codec.h"
#include "platform/audio/sound_field.h"
#include "platform/component_registry.h"
#include "world/game_zone_dojo.h"

namespace sk {

void RegisterDojoComponents() {
  auto& r = ComponentRegistry::Get();
  r.RegisterEnum<GameZoneDojo::E_State>(
      {"E_WAITING_FOR_ROUND_START", "E_ROUND_IN_PROGRESS", "E_ROUND_DONE", "E_FINISHED"});
  // The names stand in the order of the enum's values, 0 to 3, so E_IN_PROGRESS comes third for
  // value 2. A new state has to take the same place in both lists.
  r.RegisterEnum<DojoRound::E_RoundState>({"E_WAITING_FOR_START", "E_SPAWNING_ENEMIES", "E_IN_PROGRESS", "E_FINISHED"});
  r.RegisterStruct<DojoSpawnInfo>("DojoSpawnInfo")
      .Field("EnemyType", &DojoSpawnInfo::EnemyType)
      .Field("SpawnPoint", &DojoSpawnInfo::SpawnPoint)
      .Field("SpawnDelay", &DojoSpawnInfo::SpawnDelay)
      .Field("RotateToPlayer", &DojoSpawnInfo::RotateToPlayer);
  r.RegisterStruct<DojoRoundInfo>("DojoRoundInfo")
      .Field("Spawns", &DojoRoundInfo::Spawns)
      .Field("SpawnDelay", &DojoRoundInfo::SpawnDelay)
      .Field("MinEnemiesFomLastRound", &DojoRoundInfo::MinEnemiesFomLastRound);
  // EnemiesAlive is left out because it is filled during play and is not scene data.
  r.RegisterStruct<DojoRound>("DojoRound")
      .Field("SpawnRounds", &DojoRound::SpawnRounds)
      .Field("SpawnPoints", &DojoRound::SpawnPoints)
      .Field("RoundState", &DojoRound::RoundState);
  r.Register<GameZoneDojo>("GameZoneDojo")
      .Field("PlayerSpawn", &GameZoneDojo::PlayerSpawn)
      .Field("StartDojo", &GameZoneDojo::StartDojo)
      .Field("AreaClear", &GameZoneDojo::AreaClear)
      .Field("EndDojo", &GameZoneDojo::EndDojo)
      .Field("State", &GameZoneDojo::State)
      .Field("Rounds", &GameZoneDojo::Rounds)
      .Field("AudioDojoStart", &GameZoneDojo::AudioDojoStart)
      .Field("AudioDojoEnd", &GameZoneDojo::AudioDojoEnd);
}

}  // namespace sk
