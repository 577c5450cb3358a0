#pragma once
// The hero's component (ComponentPlayer, reached as Player.Instance, src/player) as the agent
// core uses it: experience for kills.
namespace sk {

class IPlayer {
 public:
  virtual ~IPlayer() = default;
  virtual void AddExperience(int exp, float scoreModifier) = 0;

  static IPlayer* Instance() { return s_instance; }
  static void SetInstance(IPlayer* player) { s_instance = player; }

 private:
  inline static IPlayer* s_instance = nullptr;
};

}  // namespace sk
