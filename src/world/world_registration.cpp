/*
 * Binds field names to members of the world's mission, zone and level-change types in the one
 * registry that ComponentRegistry::Get returns. RegisterWorldComponents runs straight through: the
 * game component first, then the two cache structs, then the three components described here, and
 * finally the world object and dojo registrations, which live behind functions of their own.
 */
#include "world/world_registration.h"

#include "core/enum_field_codec.h"
#include "platform/audio/audio_source.h"
#include "platform/component_registry.h"
#include "world/breakable_object.h"
#include "world/dojo_registration.h"
#include "world/game.h"
#include "world/game_zone.h"
#include "core/interaction_game_object.h"
#include "world/load_next_level.h"
#include "world/mission.h"
#include "world/spawn_zone.h"
#include "world/world_objects_registration.h"

namespace sk {

void RegisterWorldComponents() {
  auto& r = ComponentRegistry::Get();
  RegisterGameComponent();
  // Both cache types go through RegisterStruct, while Mission, GameZone and LoadNextLevel go
  // through Register. They share the same two field names, so the type name alone tells their
  // entries apart.
  r.RegisterStruct<LiveHumanCache>("LiveHumanCache")
      .Field("EnemyType", &LiveHumanCache::EnemyType)
      .Field("MaxCount", &LiveHumanCache::MaxCount);
  r.RegisterStruct<DeadHumanCache>("DeadHumanCache")
      .Field("EnemyType", &DeadHumanCache::EnemyType)
      .Field("MaxCount", &DeadHumanCache::MaxCount);
  // Required and Kind<AudioSource> qualify the Music field they follow. No other field in this
  // function carries either.
  r.Register<Mission>("Mission")
      .Field("GameZones", &Mission::GameZones)
      .Field("ManagedObjects", &Mission::ManagedObjects)
      .Field("Music", &Mission::Music).Required().Kind<AudioSource>()
      .Field("HumansCache", &Mission::HumansCache)
      .Field("DeadBodies", &Mission::DeadBodies);
  r.Register<GameZone>("GameZone")
      .Field("PlayerSpawn", &GameZone::PlayerSpawn)
      .Field("SpawnZones", &GameZone::SpawnZones)
      .Field("InteractionObjects", &GameZone::InteractionObjects)
      .Field("BreakableObjects", &GameZone::BreakableObjects)
      .Field("LoadNextLevel", &GameZone::LoadNextLevel);
  r.Register<LoadNextLevel>("LoadNextLevel")
      .Field("NextLevel", &LoadNextLevel::NextLevel)
      .Field("LastMission", &LoadNextLevel::LastMission)
      .Field("Delay", &LoadNextLevel::Delay);
  RegisterWorldObjectComponents();
  RegisterDojoComponents();
}

}  // namespace sk
