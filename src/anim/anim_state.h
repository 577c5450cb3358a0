#pragma once
// One behaviour of an actor's body inside its state machine (AnimFSM): plays clips the actor's
// clip table names, turns and moves the actor through its character controller, keeps the
// blackboard's motion, speed and move direction current, and finishes its AgentAction.
//
// Contract with the machine: OnActivate(action) on entry (finished = false, then Initialize),
// Update once per frame while current, Release when a new action or the state itself ends it,
// OnDeactivate on every exit (held actions become E_SUCCESS there). HandleNewAction lets a running
// state take a newer action of its own kind without leaving. A state lives as long as its
// machine and is reused for every action of its kind; nothing here allocates per frame.
#include <string_view>

#include "core/actor_enums.h"
#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/physics/collision_flags.h"
#include "platform/routine.h"

namespace sk {

class Agent;
class AgentAction;
class AgentActionAttack;
class AnimAttackData;
class AnimSet;
class BlackBoard;
class CharacterController;
class ClipPlayer;
class SceneNode;

class AnimState {
 public:
  AnimState(ClipPlayer* animEngine, Agent* owner);
  virtual ~AnimState();
  AnimState(const AnimState&) = delete;
  AnimState& operator=(const AnimState&) = delete;

  virtual void OnActivate(AgentAction* action);
  virtual void OnDeactivate() {}
  virtual void Release() { SetFinished(true); }
  virtual bool HandleNewAction(AgentAction* /*action*/) { return false; }
  virtual void Update() {}
  virtual bool IsFinished() const { return m_Finished; }
  virtual void SetFinished(bool finished) { m_Finished = finished; }
  virtual void Initialize(AgentAction* /*action*/) {}

  // Moves by this frame's displacement with gravity and ground snapping. True when the actor
  // stands on ground afterwards and, unless `slide`, touched no wall; otherwise the actor is put
  // back where it was.
  bool Move(Vec3 velocity, bool slide);
  // As Move, but any contact counts, and so does ground (layer 10) within 3 units below.
  bool MoveEx(Vec3 velocity);
  // Cross-fades to `clip`; a clip already playing restarts smoothly as a fresh copy. An empty
  // name (the table has no clip for it) plays nothing.
  void CrossFade(std::string_view clip, float fadeInTime);

  // Timed routines started on the actor: the blade trail of an attack and its dust.
  TimedRoutine ShowTrail(AnimAttackData* data, float speed, float delay, bool critical, float dustDelay);
  TimedRoutine ShowTrailDust(AnimAttackData* data);

  // What the last Move or MoveEx reported, and how far it really took the actor.
  E_CollisionFlags LastMoveFlags() const { return lastFlags_; }
  Vec3 LastMoveDelta() const { return lastDelta_; }

  ClipPlayer* AnimEngine = nullptr;
  bool m_Finished = true;
  Agent* Owner = nullptr;
  SceneNode* Transform = nullptr;
  SceneNode* RootTransform = nullptr;  // the actor's child "root", or none

 protected:
  // Another action of the kind the state plays arrives: the kept one ends as done (unless it is
  // the same one) and the state starts over on the new one.
  template <class A>
  bool TakeOver(A* kept, AgentAction* action) {
    if (kept && kept != action) kept->SetSuccess();
    Initialize(action);
    return true;
  }
  // The attack's record: the one it carries, else the clip table's first for its type. Without
  // one there is nothing to play: the attack fails (logged), is forgotten and the state lets go;
  // null then.
  sk::AnimAttackData* RecordOrFail(AgentActionAttack*& attack);
  // An idle order stops a walk: it is done and the machine goes back to its idle state (false:
  // the idle action is not this state's).
  bool StopForIdle(AgentAction* action);
  // The kept action ends as done and is forgotten.
  template <class A>
  static void Finish(A*& kept) {
    if (kept) kept->SetSuccess();
    kept = nullptr;
  }
  BlackBoard& BB() const;
  AnimSet* Set() const;
  // Motion that matches the current speed: Sprint above 1.5 x run speed, Run above 1.5 x walk.
  E_MotionType MotionFromSpeed() const;
  float ClipLength(std::string_view clip) const;
  static float Now();
  static float Dt();

 private:
  bool MoveCore(Vec3 velocity, Vec3& start, E_CollisionFlags& flags);

  Handle<CharacterController> controller_;
  E_CollisionFlags lastFlags_ = kCollisionNone;
  Vec3 lastDelta_;
  bool reportedNoController_ = false;
};

}  // namespace sk
