/*
 * Carries one actor, hero or enemy, from creation through spawning and back to its pool. Awake
 * caches the node's components and creates the planner objects; after that HandleMessage turns
 * named messages into calls, of which Activate resets, places and fades in the actor and
 * Deactivate clears it. UpdateAgent advances blackboard, goals and memory, from FixedUpdate for
 * enemies and from LateUpdate for the hero. ResetAgent clears the world state, so Awake and
 * Activate write the spawn values after it. World state, memory and goal manager may be null and
 * are tested before use.
 */
#include "core/agent.h"

#include "core/agent_action_factory.h"
#include "core/core_messages.h"
#include "core/i_agent_activation_handler.h"
#include "core/i_agent_renderer.h"
#include "core/i_planner_factory.h"
#include "core/i_sprite_effects_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr uint32_t kGroundLayerMask = 1024;  // layer 10
constexpr float kGroundRayLift = 1;
constexpr float kGroundRayLength = 5;
}  // namespace

Agent::Agent() = default;
Agent::~Agent() {
  // Runs while the blackboard still exists; its list of active actions is destroyed with the
  // members, after this body.
  for (AgentAction* a : BlackBoard.m_ActiveActions) AgentActionFactory::Abandon(a);
  // Pairs with ActorJoined in Awake; an agent that never woke was not counted and must not be
  // subtracted.
  if (inActionReserve_) AgentActionFactory::ActorLeft();
}

// Health alone is not enough: an actor whose node is inactive in the hierarchy counts as not
// alive.
bool Agent::IsAlive() const { return BlackBoard.Health > 0 && NodePtr() && Node().ActiveInHierarchy(); }
bool Agent::IsVisible() const { return Renderer && Renderer->IsVisible(); }
Vec3 Agent::Position() const { return Transform ? Transform->Position() : Vec3{}; }
Vec3 Agent::Forward() const { return Transform ? Transform->Forward() : Vec3::Forward(); }
Vec3 Agent::Right() const { return Transform ? Transform->Right() : Vec3::Right(); }
Vec3 Agent::ChestPosition() const { return Position() + (Transform ? Transform->Up() : Vec3::Up()) * 1.5f; }
GOAPGoal* Agent::CurrentGOAPGoal() const { return m_GoalManager ? m_GoalManager->CurrentGoal() : nullptr; }

const SoundClip* Agent::RandomClip(const std::vector<const SoundClip*>& clips) {
  if (clips.empty()) return nullptr;
  // The index relies on an exclusive upper bound: with 3 clips the draw must be 0, 1 or 2.
  return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void Agent::Awake() {
  // Sizes the action pools while the level is being made, not when a fight first needs them.
  if (!inActionReserve_) {
    inActionReserve_ = true;
    AgentActionFactory::ActorJoined();
  }
  Transform = NodePtr();
  Audio = Node().GetComponent<AudioSource>();
  CharacterController = Node().GetComponent<sk::CharacterController>();
  // Taken before DisableCollisions can move the capsule, since EnableCollisions restores the
  // centre from this copy.
  if (CharacterController) CollisionCenter = CharacterController->center;
  BlackBoard.Owner = this;
  BlackBoard.OwnerNode = NodePtr();
  if (IPlannerFactory* planner = IPlannerFactory::Instance()) {
    WorldState = planner->CreateWorldState();
    Memory = planner->CreateMemory();
    m_GoalManager = planner->CreateGOAPManager(*this);
  }
  ResetAgent();
  WriteSpawnWorldState(true);
}

void Agent::Start() {
  // Reset may have found the renderer already, when the actor was activated before its first
  // Start.
  if (!Renderer) Renderer = Node().GetComponentInChildren<IAgentRenderer>(true);
}

void Agent::FixedUpdate() {
  if (IsPlayer()) return;
  UpdateAgent();
  // Written even when DontUpdate made UpdateAgent return early, so the key still mirrors whether a
  // goal is current.
  if (WorldState) WorldState->SetWSProperty(E_PropKey::E_IDLING, CurrentGOAPGoal() == nullptr);
}

void Agent::LateUpdate() {
  if (IsPlayer()) {
    UpdateAgent();
  } else if (m_GoalManager) {
    m_GoalManager->FindCriticalGoal();
  }
}

void Agent::UpdateAgent() {
  // Freezes blackboard, goals and memory together; the critical-goal search in LateUpdate is not
  // covered by it.
  if (BlackBoard.DontUpdate) return;
  BlackBoard.Update();
  if (m_GoalManager) {
    m_GoalManager->UpdateCurrentGoal();
    m_GoalManager->ManageGoals();
  }
  if (Memory) Memory->Update();
}

// A name that matches none of these is ignored.
void Agent::HandleMessage(MessageId name, const MessageArg& arg) {
  const CoreMessages& m = CoreMessages::Get();
  if (name == m.Activate) {
    // An argument of another kind becomes a null spawn, which Activate accepts by leaving the
    // actor where it stands.
    Activate(arg.kind == MessageArg::E_Kind::Node ? arg.node.Get() : nullptr);
  } else if (name == m.Deactivate) {
    Deactivate();
  } else if (name == m.PrepareForStart) {
    PrepareForStart();
  } else if (name == m.SpawnBlood) {
    SpawnBlood();
  } else if (name == m.SoundPlayStep) {
    SoundPlayStep();
  } else if (name == m.SoundPlayRoll) {
    SoundPlayRoll();
  } else if (name == m.SoundPlayBerserk) {
    SoundPlayBerserk();
  } else if (name == m.SoundPlayHit) {
    SoundPlayHit();
  } else if (name == m.SoundPlayMiss) {
    SoundPlayMiss();
  } else if (name == m.SoundPlayBlockHit) {
    SoundPlayBlockHit();
  } else if (name == m.SoundPlayPrepareAttack) {
    SoundPlayPrepareAttack();
  } else if (name == m.SoundPlayWeaponOff) {
    SoundPlayWeaponOff();
  } else if (name == m.SoundPlayKnockdown) {
    SoundPlayKnockdown();
  }
}

// The order matters: Reset stops all routines, so FadeIn has to start after it, and the handlers
// are told last, when the actor is already placed and its world state written.
void Agent::Activate(SceneNode* spawn) {
  Reset();
  if (spawn && Transform) {
    // The ray starts 1 above the spawn point and runs 5 down, so it finds ground up to 4 below: a
    // spawn at height 2 searches from 3 to -2. With no hit or no physics world the spawn position
    // itself is used.
    const Vec3 origin = spawn->Position() + Vec3::Up() * kGroundRayLift;
    Vec3 ground = spawn->Position();
    RaycastHit hit;
    if (PhysicsWorld* physics = PhysicsWorld::Current();
        physics && physics->Raycast(origin, -Vec3::Up(), kGroundRayLength, kGroundLayerMask, hit))
      ground = hit.point;
    Transform->SetPositionAndRotation(ground, spawn->Rotation());
  } else if (!spawn) {
    Log("Agent %s: \"Activate\" without a spawn transform; it stays where it is", Node().Name().c_str());
  }
  // The sensor keys are the enemy components' to write, after this.
  WriteSpawnWorldState(false);
  StartRoutine(FadeIn());
  SoundPlay(SpawnSound());
  NotifyActivationHandlers(spawn, true);
}

// Routines stop first, so no fade or sound loop started on this agent runs on while its state is
// cleared. The world state is left as it is; the next Activate resets it.
void Agent::Deactivate() {
  StopAllRoutines();
  if (Memory) Memory->Reset();
  if (m_GoalManager) m_GoalManager->Reset();
  BlackBoard.Reset();
  NotifyActivationHandlers(nullptr, false);
}

void Agent::NotifyActivationHandlers(SceneNode* spawn, bool activate) {
  SceneNode& node = Node();
  for (int i = 0; i < node.ComponentCount(); ++i) {
    // Components without the interface are passed over, so a control component opts in just by
    // implementing it.
    auto* h = dynamic_cast<IAgentActivationHandler*>(node.ComponentAt(i));
    if (!h) continue;
    if (activate)
      h->OnAgentActivate(spawn);
    else
      h->OnAgentDeactivate();
  }
}

void Agent::PrepareForStart() { BlackBoard.Reset(); }

// Shared by Awake and, through Reset, by Activate. It leaves the world state without its spawn
// values, so a caller has to follow it with WriteSpawnWorldState.
void Agent::ResetAgent() {
  SetEvent(E_EventTypes::None);
  StopAllRoutines();
  BlackBoard.Reset();
  if (WorldState) WorldState->Reset();
  if (Memory) Memory->Reset();
  if (m_GoalManager) m_GoalManager->Reset();
}

// Prepares a reused actor: the body is made fully transparent for the fade-in that Activate
// starts, and the collisions a previous life may have switched off come back. Without a
// TransparentMaterial the look is not touched.
void Agent::Reset() {
  if (!TransparentMaterial.empty()) {
    if (!Renderer) Renderer = Node().GetComponentInChildren<IAgentRenderer>(true);
    if (Renderer) {
      Renderer->SetMaterial(TransparentMaterial);
      Renderer->SetColor("_Color", Color::White().WithAlpha(0));
    }
  }
  ResetAgent();
  EnableCollisions();
}

void Agent::WriteSpawnWorldState(bool includeSensorKeys) {
  if (!WorldState) return;
  IWorldState& ws = *WorldState;
  ws.SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  ws.SetWSProperty(E_PropKey::E_IDLING, true);
  ws.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
  ws.SetWSProperty(E_PropKey::E_ATTACK_TARGET, false);
  // Only Awake gives these two keys a first value; on Activate they stay as the world state's own
  // reset left them.
  if (includeSensorKeys) {
    ws.SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, false);
    ws.SetWSProperty(E_PropKey::E_USE_WORLD_OBJECT, false);
  }
  ws.SetWSProperty(E_PropKey::E_PLAY_ANIM, false);
  ws.SetWSProperty(E_PropKey::E_IN_DODGE, false);
  ws.SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, false);
  ws.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, false);
  ws.SetWSProperty(E_PropKey::E_IN_BLOCK, false);
  ws.SetWSProperty(E_PropKey::E_ALERTED, false);
  ws.SetWSProperty(E_PropKey::E_IN_COMBAT_RANGE, false);
  ws.SetWSProperty(E_PropKey::E_AHEAD_OF_ENEMY, false);
  ws.SetWSProperty(E_PropKey::E_BEHIND_ENEMY, false);
  ws.SetWSProperty(E_PropKey::MoveToRight, false);
  ws.SetWSProperty(E_PropKey::MoveToLeft, false);
  ws.SetWSProperty(E_PropKey::E_TELEPORT, false);
  ws.SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
}

void Agent::SetEvent(E_EventTypes e) {
  if (WorldState) WorldState->SetWSProperty(E_PropKey::E_EVENT, e);
}

// Keeps one action per kind by scanning the list before creating anything. A null result from the
// planner is not stored, so GetAction later returns null for that kind as well.
void Agent::AddGOAPAction(E_GOAPAction kind) {
  IPlannerFactory* planner = IPlannerFactory::Instance();
  if (!planner) return;
  for (const auto& [k, action] : m_Actions)
    if (k == kind) {
      Log("Agent %s: planner action %d added twice; the first stays", Node().Name().c_str(), static_cast<int>(kind));
      return;
    }
  GOAPActionPtr action = planner->CreateGOAPAction(kind, *this);
  if (action) m_Actions.emplace_back(kind, std::move(action));
}

void Agent::AddGOAPGoal(E_GOAPGoals goal) {
  if (m_GoalManager) m_GoalManager->AddGoal(goal);
}

void Agent::InitializeGOAP() {
  if (m_GoalManager) m_GoalManager->Initialize();
}

// The agent keeps ownership; the returned pointer must not outlive it.
GOAPAction* Agent::GetAction(E_GOAPAction kind) const {
  for (const auto& [k, action] : m_Actions)
    if (k == kind) return action.get();
  return nullptr;
}

void Agent::PlayAnim(const char* animName) {
  if (!animName) return;
  // The clip name is stored before the key is raised, so whoever reacts to E_PLAY_ANIM finds it in
  // place.
  BlackBoard.DesiredAnimation = animName;
  if (WorldState) WorldState->SetWSProperty(E_PropKey::E_PLAY_ANIM, true);
}

// Copies the destination exactly, without the ground search that Activate makes, so the node has
// to stand at floor height already.
void Agent::Teleport(SceneNode* destination) {
  if (!destination || !Transform) return;
  Transform->SetPositionAndRotation(destination->Position(), destination->Rotation());
}

// The node's own up turned back into node space is (0, 1, 0), so the centre becomes (0, -20, 0)
// whatever way the actor is rotated.
void Agent::DisableCollisions() {
  if (!CharacterController || !Transform) return;
  CharacterController->detectCollisions = false;
  // Sunk out of reach so that the body neither blocks nor is hit; the centre is in node space.
  CharacterController->center = Transform->InverseTransformDirection(Transform->Up() * -20.0f);
}

// Repeating it changes nothing, so Reset can call it without knowing whether collisions were off.
void Agent::EnableCollisions() {
  if (!CharacterController) return;
  CharacterController->detectCollisions = true;
  CharacterController->center = CollisionCenter;
}

void Agent::SpawnBlood() {
  if (ISpriteEffectsManager* sprites = ISpriteEffectsManager::Instance()) sprites->CreateBloodSlatter(Node(), 1, 3);
}

}  // namespace sk
