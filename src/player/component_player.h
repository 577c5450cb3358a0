#pragma once
// ComponentPlayer: turns the player's input into orders for the hero's Agent. The hero runs on
// the enemies' machinery (orders on its BlackBoard, order goals of its planner, animation states
// playing the resulting actions); what is the hero's own lives here: polling the virtual inputs,
// the one-slot order buffer that chains a press during an attack into the next stroke, the combo
// table, the choice of target, footsteps, use mode near levers, healing to full health, the
// reaction to the hero's injuries and death, and the HUD shop buttons. Reached as
// Player::Instance() (and IPlayer / GameLinks::player for lower layers) while it lives.
//
// Split by topic: component_player.cpp (life cycle, frame), component_player_orders.cpp (orders
// and their gates), component_player_combo.cpp (combo table and matching),
// component_player_target.cpp (target choice), component_player_events.cpp (actions handled,
// healing, shop buttons). No heap traffic per frame: orders come from their pool, the chain and
// the buffer keep their capacity.
#include <array>
#include <deque>
#include <vector>

#include "core/actor_enums.h"
#include "core/agent_order.h"
#include "core/i_action_handler.h"
#include "core/i_agent_activation_handler.h"
#include "core/i_player.h"
#include "core/upgrade_levels.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/routine.h"
#include "player/control_areas.h"
#include "player/player_controls.h"
#include "world/game_links.h"

namespace sk {

class Agent;
class AgentActionAttack;
class AnimAttackData;
class AnimSetPlayer;
class GameZoneBaze;
class InteractionGameObject;
class SceneNode;
class Teleport;

class ComponentPlayer : public Component,
                        public IActionHandler,
                        public IAgentActivationHandler,
                        public IPlayer,
                        public GamePlayer {
 public:
  struct ComboStep {
    E_AttackType AttackType = E_AttackType::X;
    E_ComboLevel ComboLevel = E_ComboLevel::One;
    AnimAttackData* Data = nullptr;  // shared with the clip table (AnimSetPlayer::AttackData)
  };
  struct Combo {
    E_SwordLevel SwordLevel = E_SwordLevel::One;
    std::array<ComboStep, 5> ComboSteps{};
  };
  static constexpr int kComboCount = 6;
  static constexpr int kMaxComboLength = 5;
  static constexpr float kUseRange = 2;  // metres to a lever for use mode and the use order

  // ---- scene data ----
  NodeHandle mobileInput;  // on-screen controls of combat
  NodeHandle useModeOn;    // on-screen controls near a lever

  // ---- state ----
  sk::Agent* Owner = nullptr;
  SceneNode* Transform = nullptr;
  AnimSetPlayer* AnimSet = nullptr;
  float StepTime = 0;
  bool UseMode = false;
  std::array<Combo, kComboCount> PlayerComboAttacks{};
  std::vector<E_AttackType> ComboProgress;
  std::deque<AgentOrder*> BufferedOrders;
  AgentActionAttack* CurrentAttackAction = nullptr;
  PlayerControls Controls;
  ControlAreas ControlKeys;  // keys and pads on the shop's sprite buttons
  int keysLayout_ = 0;       // the controls' layout the keys' areas were laid over
  Vec3 InputDirection;
  NodeHandle MainCameraTransfom;
  Handle<sk::Agent> LastAttacketTarget;  // never set; cleared on stop and activation

  ComponentPlayer();
  ~ComponentPlayer() override;

  sk::Agent* Agent() const { return Owner; }
  bool InUseMode() const override { return UseMode; }

  // ---- life cycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;
  void OnAgentActivate(SceneNode* spawn) override;
  void OnAgentDeactivate() override;

  void Activate(SceneNode* spawn);
  void Deactivate();
  void HandleAction(AgentAction* action) override;

  // ---- orders ----
  void CreateOrderGoTo();
  void CreateOrderStop();
  void CreateOrderAttack(E_AttackType type);
  void CreateOrderDodge();
  void CreateOrderUse();
  void ClearBufferedOrder();
  bool CouldBufferNewOrder() const;
  bool CouldAddnewOrder() const;

  // ---- combos and targets ----
  void BuildComboTable();
  const AnimAttackData* ProcessCombo(E_AttackType type);
  bool NextAttackIsAvailable(E_AttackType type) const;
  sk::Agent* GetBestTarget(bool hasToBeKnockdown) const;

  // ---- for the world, the HUD and the menus ----
  void AddExperience(int exp, float scoreModifier) override;
  void HealToFullHealth() override;
  void Teleport(Handle<sk::Teleport> destination);
  void ShopOpen();
  void KapanUlan();  // pause: no HUD button takes touches
  void AcilUlan();   // resume
  void StopMove(bool) {}
  void HandleBadUse() {}

  // GamePlayer.
  float Health() const override;
  float RealMaxHealth() const override;
  sk::Agent* PlayerAgent() override { return Owner; }

  // The main camera's yaw in degrees, by which the stick is turned (0 without a camera).
  float CameraYaw() const;

 private:
  void ClearCombo();
  void ShowComboProgress();
  void UpdateInputDirection();
  void UpdateHudButtons();
  void UpdateFootsteps();
  void RefreshHealthBar();
  void SetUseMode(bool on);
  bool ComboMatches(int combo, int length, const std::vector<E_AttackType>& chain) const;
  void WriteComboFlags(AnimAttackData* d, bool first, int combo, int step, bool full) const;
  bool CurrentAttackStillActive() const;
  GameZoneBaze* CurrentZone() const;
  void AddOrder(AgentOrder* order);
  TimedRoutine HealingUp();
  RoutineId healing_;
};

}  // namespace sk
