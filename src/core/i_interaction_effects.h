#pragma once
// Who plays the timed effects of a usable object (its particle and sound records) when it is
// used: the world, which runs them on the mission so that an object switching itself off does not
// cut them short. Registered by the world; absent, the effects are skipped.
namespace sk {

class InteractionGameObject;

class IInteractionEffects {
 public:
  virtual ~IInteractionEffects() = default;
  virtual void StartEffects(InteractionGameObject& object) = 0;

  static IInteractionEffects* Instance() { return s_instance; }
  static void SetInstance(IInteractionEffects* effects) { s_instance = effects; }

 private:
  inline static IInteractionEffects* s_instance = nullptr;
};

}  // namespace sk
