/*
 * Connects the hero to the player's input, the planner and the HUD. Awake publishes it as the
 * current player, Start gives the agent its actions and goals, and Activate resets it for each
 * spawn. Update first releases a buffered order, then turns stick and buttons into new orders and
 * refreshes the HUD. LateUpdate handles footsteps and the end of combos, while FixedUpdate swaps
 * between fight and use controls. Without an Agent, Update does nothing.
 */
#include "player/component_player.h"

#include "ai/goap_goal.h"
#include "ai/goap_types.h"
#include "anim/anim_set_player.h"
#include "core/agent.h"
#include "core/agent_order_factory.h"
#include "core/i_world_state.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "player/i_player_hud.h"
#include "player/on_screen_controls.h"
#include "player/player.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "core/interaction_game_object.h"
#include "world/mission.h"
#include "world/scene_singletons.h"

namespace sk {

namespace {

// The three places that publish the hero are cleared together, so that none keeps pointing at a
// destroyed component.
void ClearPlayerInstances() {
  Player::SetInstance(nullptr);
  IPlayer::SetInstance(nullptr);
  GameLinks::player = nullptr;
}

SceneNode* FindMainCamera() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindNode("Main Camera") : nullptr;
}

// The hero's planner: what it can do and what it may want, in the order the planner weighs them.
constexpr E_GOAPAction kHeroActions[] = {
    E_GOAPAction::gotoPos,     E_GOAPAction::move,         E_GOAPAction::gotoMeleeRange, E_GOAPAction::weaponShow,
    E_GOAPAction::weaponHide,  E_GOAPAction::orderAttack,  E_GOAPAction::orderDodge,     E_GOAPAction::rollToTarget,
    E_GOAPAction::useLever,    E_GOAPAction::playAnim,     E_GOAPAction::teleport,       E_GOAPAction::injury,
    E_GOAPAction::death,
};
constexpr E_GOAPGoals kHeroGoals[] = {
    E_GOAPGoals::E_GOTO,  E_GOAPGoals::E_ORDER_ATTACK,     E_GOAPGoals::E_ORDER_DODGE, E_GOAPGoals::E_ORDER_USE,
    E_GOAPGoals::E_ALERT, E_GOAPGoals::E_CALM,             E_GOAPGoals::E_USE_WORLD_OBJECT,
    E_GOAPGoals::E_PLAY_ANIM, E_GOAPGoals::E_TELEPORT,     E_GOAPGoals::E_REACT_TO_DAMAGE,
};

}  // namespace

ComponentPlayer::ComponentPlayer() {
  // Reserved up front with one entry to spare, so that a growing combo does not allocate during a
  // fight.
  ComboProgress.reserve(kMaxComboLength + 1);
}

ComponentPlayer::~ComponentPlayer() = default;

void ComponentPlayer::Awake() {
  Player::SetInstance(this);
  IPlayer::SetInstance(this);
  GameLinks::player = this;
  RegisterSceneSingleton(&ClearPlayerInstances);
  Owner = Node().GetComponent<sk::Agent>();
  Transform = NodePtr();
  AnimSet = Node().GetComponent<AnimSetPlayer>();
  if (!Owner) Log("ComponentPlayer %s: no Agent on the node; the hero cannot act", Node().Name().c_str());
}

void ComponentPlayer::Start() {
  if (SceneNode* camera = FindMainCamera()) MainCameraTransfom = camera->Handle();
  BuildComboTable();
  if (Owner) {
    BlackBoard& bb = Owner->BlackBoard;
    bb.IsPlayer = true;
    bb.Rage = 0;
    bb.Dodge = 0;
    bb.Fear = 0;
    // The shadow hangs under the rig's root bone; a hero without one keeps its renderer's blob.
    if (SceneNode* root = Node().FindInDescendants("root"); root && GameLinks::effects)
      GameLinks::effects->CreateShadow(*root, 1.3f, 1.3f);
    for (E_GOAPAction a : kHeroActions) Owner->AddGOAPAction(a);
    for (E_GOAPGoals g : kHeroGoals) Owner->AddGOAPGoal(g);
    // Comes after all actions and goals have been added, so that the planner is set up with the
    // full lists.
    Owner->InitializeGOAP();
    bb.ActionHandlerAdd(this);
  }
  Controls.Start();
  ControlKeys.Layout(*this, Controls, Input::Current().ScreenWidth(), Input::Current().ScreenHeight());
}

void ComponentPlayer::OnDestroy() {
  ClearBufferedOrder();
  // The blackboard holds a plain pointer to this component from Start on, so it has to be taken
  // out before the component goes.
  if (Owner) Owner->BlackBoard.ActionHandlerRemove(this);
  // Only the current hero clears the registrations; one that has been replaced leaves its
  // successor's alone.
  if (Player::Instance() == this) ClearPlayerInstances();
}

void ComponentPlayer::OnAgentActivate(SceneNode* spawn) { Activate(spawn); }
void ComponentPlayer::OnAgentDeactivate() { Deactivate(); }

void ComponentPlayer::Activate(SceneNode*) {
  // Zero lets the first footstep sound as soon as the hero moves.
  StepTime = 0;
  LastAttacketTarget.Reset();
  // The camera may not have existed yet when Start looked for it.
  if (!MainCameraTransfom)
    if (SceneNode* camera = FindMainCamera()) MainCameraTransfom = camera->Handle();
  if (Owner) {
    Owner->BlackBoard.Reset();
    if (IWorldState* ws = Owner->WorldState.get()) {
      // The planner starts from a hero standing idle with no order. Facts left over from before
      // the spawn, such as E_IN_DODGE or E_ALERTED, would otherwise shape its first plan.
      ws->SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
      ws->SetWSProperty(E_PropKey::E_IDLING, true);
      ws->SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
      for (E_PropKey k : {E_PropKey::E_ATTACK_TARGET, E_PropKey::E_LOOKING_AT_TARGET, E_PropKey::E_USE_WORLD_OBJECT,
                          E_PropKey::E_PLAY_ANIM, E_PropKey::E_IN_DODGE, E_PropKey::E_IN_WEAPONS_RANGE,
                          E_PropKey::E_WEAPON_IN_HANDS, E_PropKey::E_IN_BLOCK, E_PropKey::E_ALERTED,
                          E_PropKey::E_IN_COMBAT_RANGE, E_PropKey::E_AHEAD_OF_ENEMY, E_PropKey::E_BEHIND_ENEMY,
                          E_PropKey::MoveToRight, E_PropKey::MoveToLeft})
        ws->SetWSProperty(k, false);
      ws->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
    }
  }
  CurrentAttackAction = nullptr;
  ClearCombo();
}

void ComponentPlayer::Deactivate() { ClearBufferedOrder(); }

void ComponentPlayer::Update() {
  if (!Owner) return;
  BlackBoard& bb = Owner->BlackBoard;
  if (bb.Stop()) {
    // Teleports and cut scenes hold the hero: no input, a standing order every frame.
    ComboProgress.clear();
    // Dropped so that presses made before the hold do not run once it ends.
    ClearBufferedOrder();
    CreateOrderStop();
    Controls.Update();
    return;
  }
  // At most one buffered order is released per frame, oldest first, and before this frame's
  // buttons are read. It leaves the queue before it goes to the blackboard, so a later
  // ClearBufferedOrder cannot reach it.
  if (!BufferedOrders.empty() && CouldAddnewOrder()) {
    AgentOrder* order = BufferedOrders.front();
    BufferedOrders.pop_front();
    bb.OrderAdd(order);
  }
  Controls.Update();
  OnScreenControls::PollAll();  // touches on the on-screen stick and buttons count this frame
  UpdateInputDirection();

  // The shop and the pause menu take the controls away: what is pressed there (a key, a finger
  // over a button's spot) gives the hero no order to run once play goes on.
  if (Controls.InCombatMode()) {
    const Input& in = Input::Current();
    if (in.GetButtonDown(E_VirtualButton::AttackO)) CreateOrderAttack(E_AttackType::O);
    if (in.GetButtonDown(E_VirtualButton::AttackX)) CreateOrderAttack(E_AttackType::X);
    if (in.GetButtonDown(E_VirtualButton::Dodge)) CreateOrderDodge();
    if (in.GetButtonDown(E_VirtualButton::Use)) CreateOrderUse();
    if (in.GetButtonDown(E_VirtualButton::Shop)) Controls.Press(PlayerControls::E_ButtonsName::Shop);
    if (InputDirection.SqrMagnitude() > 0) {
      CreateOrderGoTo();
    } else if (GOAPGoal* goal = Owner->CurrentGOAPGoal(); goal && goal->GoalType == E_GOAPGoals::E_GOTO) {
      // Letting go of the stick sends a stop only while the hero is pursuing a goto goal, so it
      // does not break off an attack or a dodge.
      CreateOrderStop();
    }
  }
  UpdateHudButtons();
  const Game* game = Game::Instance();
  // The shop's focus areas sit over the touch areas, wherever a resize moved them.
  if (Controls.LayoutCount() != keysLayout_) {
    keysLayout_ = Controls.LayoutCount();
    ControlKeys.Layout(*this, Controls, Input::Current().ScreenWidth(), Input::Current().ScreenHeight());
  }
  ControlKeys.Sync(Controls, game && game->GameType() == E_GameType::Survival);
  RefreshHealthBar();
}

void ComponentPlayer::UpdateInputDirection() {
  const Input& in = Input::Current();
  const Vec3 raw{in.GetAxis(E_VirtualAxis::Horizontal), 0, in.GetAxis(E_VirtualAxis::Vertical)};
  // Up on the stick walks away from the camera, whatever way it looks.
  InputDirection = Quat::Euler(0, CameraYaw(), 0) * raw.Normalized();
  // Gives an exact zero for a centred stick, which Update relies on to tell whether the hero
  // should walk.
  if (raw.SqrMagnitude() == 0) InputDirection = {};
}

float ComponentPlayer::CameraYaw() const {
  const SceneNode* camera = MainCameraTransfom.Get();
  // Without a camera the stick follows the world axes.
  return camera ? camera->Rotation().EulerAngles().y : 0.0f;
}

void ComponentPlayer::LateUpdate() {
  UpdateFootsteps();
  // Runs once when an attack has ended. The combo is wiped only if nothing follows: an order in
  // the buffer, or an attack order still in the world state, keeps the progress so that the next
  // hit can continue it.
  if (CurrentAttackAction && !CurrentAttackStillActive()) {
    const bool orderPending =
        Owner && Owner->WorldState && Owner->WorldState->GetOrder(E_PropKey::E_ORDER) == AgentOrder::E_OrderType::E_ATTACK;
    if (BufferedOrders.empty() && !orderPending) {
      ComboProgress.clear();
      ShowComboProgress();
    }
    // Forgotten in both cases, or the check above would run again every frame.
    CurrentAttackAction = nullptr;
  }
}

void ComponentPlayer::UpdateFootsteps() {
  if (!Owner) return;
  const float now = Time::TimeSinceLevelLoad();
  // StepTime is the earliest moment for the next step sound. A running step at 10.0 s sets it to
  // between 10.35 and 10.38 s. Other motions leave it alone, so once it has passed, the first step
  // after a pause sounds at once.
  if (StepTime >= now) return;
  switch (Owner->BlackBoard.MotionType) {
    case E_MotionType::Run:
      Owner->SoundPlayStep();
      StepTime = now + Random::Range(0.35f, 0.38f);
      break;
    case E_MotionType::Walk:
      Owner->SoundPlayStep();
      StepTime = now + Random::Range(0.5f, 0.53f);
      break;
    default:
      break;
  }
}

void ComponentPlayer::FixedUpdate() {
  GameZoneBaze* zone = CurrentZone();
  // Without a zone or an Agent this is false, which brings the fight controls back.
  const bool inRange = zone && Owner && zone->IsInteractionObjectInRange(Owner->Position(), kUseRange);
  // Called on a change only, so the control nodes are not switched on every physics step.
  if (inRange != UseMode) SetUseMode(inRange);
}

void ComponentPlayer::SetUseMode(bool on) {
  UseMode = on;
  // The two groups are set to opposite states, so fight and use buttons do not show together.
  // Either handle may be empty.
  if (SceneNode* combat = mobileInput.Get()) combat->SetActive(!on);
  if (SceneNode* use = useModeOn.Get()) use->SetActive(on);
}

void ComponentPlayer::OnTriggerEnter(Collider& other) {
  if (!Owner) return;
  auto* trigger = other.Node().GetComponent<InteractionGameObject>();
  if (!trigger || trigger->InteractionType != E_InteractionObjects::Trigger) return;
  // Walking into a trigger uses it without a button press. The order goes straight to the
  // blackboard, past the buffer and the CouldAddnewOrder check.
  AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_USE);
  order->InteractionObject = trigger;
  SceneNode* entry = trigger->GetEntryTransform();
  // A trigger without an entry node is used from its own position.
  order->Position = entry ? entry->Position() : trigger->Position();
  order->Interaction = E_InteractionType::On;
  Owner->BlackBoard.OrderAdd(order);
}

GameZoneBaze* ComponentPlayer::CurrentZone() const {
  Mission* mission = Mission::Instance();
  // Null without a mission as well as when the mission has no current zone, so callers have to
  // check.
  return mission ? mission->CurrentGameZone : nullptr;
}

void ComponentPlayer::RefreshHealthBar() {
  if (Owner && GameLinks::hud) GameLinks::hud->SetHealthPercent(Owner->BlackBoard.Health, Owner->BlackBoard.RealMaxHealth());
}

float ComponentPlayer::Health() const { return Owner ? Owner->BlackBoard.Health : 0.0f; }
// Like Health, this is 0 without an Agent, so a caller that divides by it has to check first.
float ComponentPlayer::RealMaxHealth() const { return Owner ? Owner->BlackBoard.RealMaxHealth() : 0.0f; }

}  // namespace sk
