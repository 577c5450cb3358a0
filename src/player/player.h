#pragma once
// The hero of the current scene: the ComponentPlayer registers itself here when it is created and
// leaves when it is destroyed; Game::ClearInstances forgets it before a scene change. Null in
// scenes without a hero (menus, score screen).
namespace sk {

class ComponentPlayer;

class Player {
 public:
  static ComponentPlayer* Instance() { return s_instance; }
  static void SetInstance(ComponentPlayer* player) { s_instance = player; }

 private:
  inline static ComponentPlayer* s_instance = nullptr;
};

}  // namespace sk
