#pragma once
// The story level's game zone: waits for the hero, runs while its spawn zones fight, and when
// they have all finished opens the next zone (or switches the level exit on). Entering it saves
// the game. A zone without spawn zones is a passage: leaving its volume opens the next zone.
#include <vector>

#include "platform/component_registry.h"
#include "world/game_zone_baze.h"

namespace sk {

class BreakableObject;
class LoadNextLevel;
class SpawnZone;

class GameZone : public GameZoneBaze {
 public:
  enum class E_State { E_WAITING_FOR_START = 0, E_IN_PROGRESS = 1, E_ACCOMPLISHED = 2, E_FINISHED = 3 };

  E_State State = E_State::E_WAITING_FOR_START;
  std::vector<ComponentRef<SpawnZone>> SpawnZones;
  std::vector<ComponentRef<InteractionGameObject>> InteractionObjects;
  std::vector<ComponentRef<BreakableObject>> BreakableObjects;
  ComponentRef<sk::LoadNextLevel> LoadNextLevel;

  void Enable() override;
  void SetInProgress() override { State = E_State::E_IN_PROGRESS; }
  void Reset() override;
  InteractionGameObject* GetNearestInteractionObject(Vec3 center, float maxLen) override;
  bool IsInteractionObjectInRange(Vec3 center, float maxLen) override;
  void BreakBreakableObjects(Agent* attacker) override;
  void EnableAllActiveInteraction(bool enable);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SetExitActive(bool active);
};

}  // namespace sk
