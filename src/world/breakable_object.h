#pragma once
// A prop the hero's blow breaks (a barrel): the game zone breaks the ones in reach. Breaking plays
// the break clip and the effects; when the longest of them has played out the prop switches itself
// off. Restart makes it breakable again (the level's managed objects switch it back on).
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/scene_node.h"
#include "core/interaction_records.h"

namespace sk {

class ClipPlayer;

class BreakableObject : public Component {
 public:
  using InteractionParticle = sk::InteractionParticle;
  using InteractionSound = sk::InteractionSound;

  NodeHandle BreakableGameObject;  // the visible prop with its animation
  std::string AnimBreak;
  std::vector<InteractionParticle> Emitters;
  std::vector<InteractionSound> Sounds;
  bool Active = true;  // not yet broken
  SceneNode* Root = nullptr;
  ClipPlayer* Animation = nullptr;

  bool IsActive() const { return Active; }
  Vec3 Position() const { return Root ? Root->Position() : Node().Position(); }

  void Initialize();
  virtual void Break();
  virtual void OnStart() {}  // breaking begins
  virtual void OnDone();     // the break has played out
  virtual void Restart();
  void Enable();
  void Disable();

  void Awake() override { Initialize(); }
  void HandleMessage(MessageId name, const MessageArg& arg) override;
};

}  // namespace sk
