#pragma once
// Mission: one per level scene. It divides the level into ordered game zones (one current at a
// time), owns the pools of enemies and of dead-body props, the level music and its cross-fade,
// the end of the mission and the restart from the last save after the hero's death.
// Registered as Instance() while it lives; Game::ClearInstances forgets it on a scene change.
// The code is split by topic: mission.cpp (zones, start, end, restart), mission_pools.cpp
// (GetHuman/ReturnHuman and the dead bodies), mission_music.cpp (the cross-fade).
#include <vector>

#include "ai/goals/i_planner_zone.h"
#include "core/i_mission.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "world/dead_human_cache.h"
#include "world/live_human_cache.h"

namespace sk {

class Agent;
class AudioSource;
class GameZoneBaze;
class SceneNode;
class SoundClip;

class Mission : public Component, public IMission, public IPlannerZone {
 public:
  std::vector<ComponentRef<GameZoneBaze>> GameZones;
  std::vector<NodeHandle> ManagedObjects;  // switched on again when the level restarts
  ComponentRef<AudioSource> Music;
  std::vector<LiveHumanCache> HumansCache;
  std::vector<DeadHumanCache> DeadBodies;
  static constexpr float MaxMusicVolume = 0;
  GameZoneBaze* CurrentGameZone = nullptr;

  static Mission* Instance();
  int GameZoneIndex() const;
  // The current zone's index, -1 (and no log line) while there is none: for observers (state hashes).
  int FindGameZoneIndex() const;
  // A saved zone index this level has; one it lacks logs a line and starts at zone 0.
  int CheckedZoneIndex(int index) const;

  SceneNode* GetHuman(E_EnemyType type, SceneNode* spawn);
  void ReturnHuman(SceneNode& enemy) override;
  SceneNode* GetDeadBody(Agent& agent, E_DeadBodyType type) override;
  // The planner reads the current zone's fighters through this.
  const std::vector<Handle<Agent>>* CurrentZoneEnemies() const override;
  uint64_t CurrentZoneStamp() const override;
  void ReturnDeadBody(SceneNode& body);

  void SetNewMusic(const SoundClip* clip, float volume, float fadeOutTime, float fadeInTime);
  TimedRoutine FadeOutMusic(float time);
  void EndOfMission(bool success);
  void UnlockNextGameZone();
  void LockPrevGameZone();
  // The zone after `zone` in the list (null for the last).
  void SetCurrentGameZone(GameZoneBaze* zone) { CurrentGameZone = zone; }

  // The hero's agent: the registered player, else the first player agent of the scene.
  Agent* PlayerAgent();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;

 private:
  void PrepareForStart();
  void ReturnToPool(SceneNode& node);
  TimedRoutine FreeLater(NodeHandle node);
  TimedRoutine MusicFade(const SoundClip* clip, float volume, float fadeOutTime, float fadeInTime);
  TimedRoutine SurvivalEnding(float delay);
  TimedRoutine LoadLastSave();
  void ActivatePlayerAt(GameZoneBaze& zone);
  void StartZone(GameZoneBaze& zone);
  RoutineId musicRoutine_;
  bool musicStarted_ = false;  // a track was started by the fade and not stopped since
  Handle<Agent> player_;
};


}  // namespace sk
