#pragma once
// A planner factory that adds to the one installed before it: the game's goals and the game's
// planner actions are separate modules, so each installs a layer that answers its own question
// and hands every other one down. Header only so that both modules share it without linking
// each other. Main thread, start-up only.
#include "core/i_planner_factory.h"

namespace sk {

class PlannerFactoryLayer : public IPlannerFactory {
 public:
  std::unique_ptr<IWorldState> CreateWorldState() override { return Inner->CreateWorldState(); }
  std::unique_ptr<IMemory> CreateMemory() override { return Inner->CreateMemory(); }
  std::unique_ptr<IGOAPManager> CreateGOAPManager(Agent& owner) override { return Inner->CreateGOAPManager(owner); }
  GOAPActionPtr CreateGOAPAction(E_GOAPAction kind, Agent& owner) override {
    return Inner->CreateGOAPAction(kind, owner);
  }

  // Puts layer on top of the installed factory (installing `base` first when there is none);
  // does nothing when a layer of the same class is already in the installed chain.
  template <class Layer>
  static void Install(Layer& layer, IPlannerFactory& base) {
    IPlannerFactory* top = IPlannerFactory::Instance();
    for (IPlannerFactory* f = top; f;) {
      if (dynamic_cast<Layer*>(f)) return;
      auto* l = dynamic_cast<PlannerFactoryLayer*>(f);
      f = l ? l->Inner : nullptr;
    }
    layer.Inner = top ? top : &base;
    IPlannerFactory::SetInstance(&layer);
  }

  IPlannerFactory* Inner = nullptr;  // never null once installed
};

}  // namespace sk
