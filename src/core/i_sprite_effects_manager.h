#pragma once
// Blood decals and ground shadows of the level (SpriteEffectsManager, src/player).
namespace sk {

class SceneNode;

class ISpriteEffectsManager {
 public:
  virtual ~ISpriteEffectsManager() = default;
  // A blood splash under the node.
  virtual void CreateBlood(SceneNode& node) = 0;
  // A growing blood pool under the node, of a length between minLen and maxLen.
  virtual void CreateBloodSlatter(SceneNode& node, float minLen, float maxLen) = 0;
  // Hides the ground shadow bound to that character.
  virtual void ReleaseShadow(SceneNode& parent) = 0;

  static ISpriteEffectsManager* Instance() { return s_instance; }
  static void SetInstance(ISpriteEffectsManager* effects) { s_instance = effects; }

 private:
  inline static ISpriteEffectsManager* s_instance = nullptr;
};

}  // namespace sk
