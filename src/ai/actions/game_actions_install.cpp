/*
 * Puts CreateGameAction behind the planner's factory, as a layer over a base PlannerFactory.
 */
#include "ai/actions/game_actions_install.h"

#include "ai/actions/game_action_factory.h"
#include "ai/goals/planner_factory_layer.h"
#include "ai/goap_action.h"
#include "ai/planner_factory.h"

namespace sk {
namespace {

void DeleteAction(GOAPAction* action) { delete action; }

class ActionsLayer final : public PlannerFactoryLayer {
 public:
  GOAPActionPtr CreateGOAPAction(E_GOAPAction kind, Agent& owner) override {
    // release gives up the unique_ptr's ownership and DeleteAction takes over the freeing,
    // matching the new inside make_unique.
    return GOAPActionPtr(CreateGameAction(kind, &owner).release(), &DeleteAction);
  }
};

}  // namespace

void InstallGameActions() {
  // Both objects are static so that they outlive this call.
  static PlannerFactory base;
  static ActionsLayer layer;
  PlannerFactoryLayer::Install(layer, base);
}

}  // namespace sk
