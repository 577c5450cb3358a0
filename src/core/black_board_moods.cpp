// The four combat moods: their rise over time and their steps on actions.
#include "core/agent.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_actio_combat_move.h"
#include "core/black_board.h"
#include "core/i_game.h"
#include "platform/game_time.h"

namespace sk {

// Moves each mood by its rate times the fixed step, and the setters clamp the result to the
// template's range. Difficulty scales only rage and berserk, and only for enemies: on Hard, a
// RageModificator of 10 with a step of 0.02 adds 10 * 1.2 * 0.02 = 0.24.
void BlackBoard::UpdateCombatSetting() {
  float k = 1;
  if (!IsPlayer) {
    if (const IGame* game = IGame::Instance()) {
      if (game->GameDifficulty() == E_GameDifficulty::Hard) k = 1.2f;
      if (game->GameDifficulty() == E_GameDifficulty::Easy) k = 0.8f;
    }
  }
  const float dt = Time::FixedDeltaTime();
  SetRage(Rage + RageModificator * k * dt);
  SetBerserk(Berserk + BerserkModificator * k * dt);

  const IWorldState* ws = Owner ? Owner->WorldState.get() : nullptr;
  const bool ahead = DesiredTarget.IsValid() && ws && ws->GetBool(E_PropKey::E_AHEAD_OF_ENEMY);
  // Fear falls at the same rate as it rises whenever there is no valid target, no world state or
  // the fact is false.
  SetFear(ahead ? Fear + FearModificator * dt : Fear - FearModificator * dt);

  // Dodge stands still while blocking. This return must stay below the other moods, which go on
  // changing during a block.
  if (ws && ws->GetBool(E_PropKey::E_IN_BLOCK)) return;
  SetDodge(Dodge + DodgeModificator * dt);
}

// Applies fixed steps, not scaled by time or difficulty, so call it once per action. The casts
// rely on Type matching the action's concrete class.
void BlackBoard::UpdateCombatSetting(const AgentAction* a) {
  if (!a) return;
  using T = AgentAction::E_Type;
  switch (a->Type) {
    case T::E_DAMAGE_BLOCKED:
      // A broken block counts as half an injury for fear and rage: a FearInjuryModificator of 20
      // adds 10. Dodge and berserk are left alone.
      if (static_cast<const AgentActionDamageBlocked*>(a)->BreakBlock) {
        SetFear(Fear + FearInjuryModificator * 0.5f);
        SetRage(Rage + RageInjuryModificator * 0.5f);
      } else {
        SetFear(Fear + FearBlockModificator);
        SetRage(Rage + RageBlockModificator);
        SetBerserk(Berserk + BerserkBlockModificator);
      }
      break;
    case T::E_INJURY:
      SetFear(Fear + FearInjuryModificator);
      SetRage(Rage + RageInjuryModificator);
      SetDodge(Dodge + DodgeInjuryModificator);
      SetBerserk(Berserk + BerserkInjuryModificator);
      break;
    case T::E_ATTACK_WHIRL:
    case T::E_ATTACK_ROLL:
      // Whirl and roll attacks use up all berserk, while a plain attack below uses up rage and
      // only steps the other moods.
      SetBerserk(BerserkMin);
      break;
    case T::E_ATTACK:
      SetRage(RageMin);
      SetDodge(Dodge + DodgeAttackModificator);
      SetFear(Fear + FearAttackModificator);
      SetBerserk(Berserk + BerserkAttackModificator);
      break;
    case T::E_BLOCK:
      SetDodge(DodgeMin);
      break;
    case T::E_COMBAT_MOVE:
      // Only moving backward clears fear; other combat moves leave the moods as they are.
      if (static_cast<const AgentActioCombatMove*>(a)->MoveType == E_MoveType::Backward) SetFear(FearMin);
      break;
    default:
      break;
  }
}

}  // namespace sk
