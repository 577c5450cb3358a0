#pragma once
// The survival dojo's one game zone: it plays its rounds in order from Game's current survival
// round. Before each round the hero is stopped, faded out, put back at the zone's spawn point and
// shown the start banner; a won round saves the next round's index in the survival slot (the only
// survival progress kept), heals the hero and starts the next round; after the last round the
// mission's survival ending clears the slot and shows the score screen.
// Unlike a story zone it reacts to no trigger, and its Reset leaves its routines running: the
// mission resets the zone 0.1 s after the start sequence has begun. A zone switched off since
// (the restart from the last save after a death outside survival) starts the current round over.
#include <vector>

#include "platform/handle.h"
#include "world/dojo_round.h"
#include "world/game_zone_baze.h"

namespace sk {

class SoundClip;

class GameZoneDojo : public GameZoneBaze {
 public:
  enum class E_State { E_WAITING_FOR_ROUND_START = 0, E_ROUND_IN_PROGRESS = 1, E_ROUND_DONE = 2, E_FINISHED = 3 };

  NodeHandle StartDojo;  // banner of a round's start
  NodeHandle AreaClear;  // banner of a won round
  NodeHandle EndDojo;    // banner after the last round
  E_State State = E_State::E_WAITING_FOR_ROUND_START;
  std::vector<DojoRound> Rounds;  // in play order
  const SoundClip* AudioDojoStart = nullptr;
  const SoundClip* AudioDojoEnd = nullptr;

  void Enable() override { GameZoneBaze::Enable(); }
  void SetInProgress() override { State = E_State::E_ROUND_IN_PROGRESS; }
  void Reset() override;
  // Ends the run as after the last round (nothing in the game calls it; a control may).
  void EndOfDojo();

  // The round Game's survival round points at, kept inside Rounds (null when there are none).
  DojoRound* CurrentRound();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override { switchedOff_ = true; }  // its routines died with it

 private:
  void StopHero(bool stop);
  TimedRoutine StartNewRound();
  TimedRoutine RoundFinished();
  TimedRoutine EndOfDojos();
  bool holdHero_ = false;  // the start sequence or the won banner holds the hero
  bool switchedOff_ = false;
};

}  // namespace sk
