/*
 * Maps enemy kinds to resource paths, shadow sizes and dead-body props through plain switches
 * without shared state. The living and dead tables are separate because their file names do not
 * follow the enum names or each other: TwoSwordsMan is EnemyDoubleSwordsman alive and
 * DeadTwoSwordsman dead. A new kind falls into the defaults until it is added to each switch that
 * concerns it.
 */
#include "world/enemy_templates.h"

namespace sk {

const char* EnemyTemplatePath(E_EnemyType type) {
  switch (type) {
    case E_EnemyType::SwordsMan: return "Enemies/EnemySwordsMan";
    case E_EnemyType::Peasant: return "Enemies/EnemyPeasant";
    case E_EnemyType::TwoSwordsMan: return "Enemies/EnemyDoubleSwordsman";
    case E_EnemyType::Bowman: return "Enemies/EnemyBowman";
    case E_EnemyType::PeasantLow: return "Enemies/EnemyPeasantEasy";
    case E_EnemyType::MiniBoss01: return "Enemies/EnemyMiniBoss";
    case E_EnemyType::SwordsManLow: return "Enemies/EnemySwordsManEasy";
    case E_EnemyType::BossOrochi: return "Enemies/EnemyBossOrochi";
    default: return "";
  }
}

float EnemyShadowSize(E_EnemyType type) {
  switch (type) {
    case E_EnemyType::MiniBoss01: return 1.5f;
    case E_EnemyType::BossOrochi: return 4.0f;
    default: return 1.0f;
  }
}

// This list has to name the same kinds that DeadBodyTemplatePath knows, or a kind would be
// promised bodies whose path is empty. The two bosses have living templates but no bodies.
bool HasDeadBodies(E_EnemyType type) {
  switch (type) {
    case E_EnemyType::SwordsMan:
    case E_EnemyType::Peasant:
    case E_EnemyType::TwoSwordsMan:
    case E_EnemyType::Bowman:
    case E_EnemyType::PeasantLow:
    case E_EnemyType::SwordsManLow: return true;
    default: return false;
  }
}

std::string DeadBodyTemplatePath(E_EnemyType type, E_DeadBodyType body) {
  const char* stem = nullptr;
  switch (type) {
    case E_EnemyType::SwordsMan: stem = "DeadSwordsman"; break;
    case E_EnemyType::Peasant: stem = "DeadPeasant"; break;
    case E_EnemyType::TwoSwordsMan: stem = "DeadTwoSwordsman"; break;
    case E_EnemyType::PeasantLow: stem = "DeadPeasantLow"; break;
    case E_EnemyType::SwordsManLow: stem = "DeadSwordsmanLow"; break;
    // Returns from inside the inner switch, so the bowman never gets a stem or reaches the
    // suffixes below.
    case E_EnemyType::Bowman:
      // The bowman has one horizontal and one vertical body for all five kinds.
      switch (body) {
        case E_DeadBodyType::Legs:
        case E_DeadBodyType::Beheaded:
        case E_DeadBodyType::HalfBody: return "Enemies/DeadBowmanH";
        case E_DeadBodyType::SliceFrontBack:
        case E_DeadBodyType::SliceLeftRight: return "Enemies/DeadBowmanV";
        default: return {};
      }
    default: return {};
  }
  // H suffixes go with the level cuts and V suffixes with the upright slices, the same split as
  // the bowman's two bodies.
  const char* suffix = nullptr;
  switch (body) {
    case E_DeadBodyType::Legs: suffix = "HLegs"; break;
    case E_DeadBodyType::Beheaded: suffix = "HHead"; break;
    case E_DeadBodyType::HalfBody: suffix = "HBody"; break;
    case E_DeadBodyType::SliceFrontBack: suffix = "VFront"; break;
    case E_DeadBodyType::SliceLeftRight: suffix = "VSide"; break;
    default: return {};
  }
  // Peasant with Beheaded gives "Enemies/DeadPeasantHHead". Both parts are set here, since an
  // unknown kind or body has already returned an empty string.
  return std::string("Enemies/") + stem + suffix;
}

}  // namespace sk
