#pragma once
// A usable object of the level: a lever, a triggered mechanism. The hero's use order finds the
// nearest usable lever through the game zone; the use-lever animation state walks the hero to
// GetEntryTransform(), calls DoInteraction and keeps the hero there for the longer of its own clip
// and the duration DoInteraction gives. Game zones switch their objects off during a fight and
// restart them with the zone.
//
// It lives in the actor core because the actor's use order and the use-lever animation state hold
// and call it; the kinds (levers, triggers) and the effect routines are the world's.
#include <string>
#include <vector>

#include "core/actor_enums.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/scene_node.h"
#include "core/interaction_records.h"

namespace sk {

class InteractionGameObject : public Component {
 public:
  using InteractionParticle = sk::InteractionParticle;
  using InteractionSound = sk::InteractionSound;

  E_InteractionObjects InteractionType = E_InteractionObjects::None;  // set by each kind
  std::vector<NodeHandle> ObjectsToShow;  // on when the interaction starts
  std::vector<NodeHandle> ObjectsToHide;  // off when it ends
  std::vector<InteractionParticle> Emitters;
  std::vector<InteractionSound> Sounds;
  ComponentRef<ParticleEmitter> ActiveEffect;  // the highlight while the object can be used
  std::string CameraAnimation;                 // camera clip played when the interaction starts
  bool InteractionObjectUsable = true;
  bool Enabled = true;

  Vec3 Position() const { return Node().Position(); }
  bool IsActive() const { return InteractionObjectUsable; }
  bool IsEnabled() const { return Enabled; }
  bool IsLever() const { return InteractionType == E_InteractionObjects::UseLever; }
  // Whether the object can be used now: a lever only from its rest position, never while it moves.
  virtual bool IsAtRest() const { return true; }

  virtual void Enable(bool enable) {
    Enabled = enable;
    Node().SetActive(enable);
  }
  // Where the user stands, and rides along, while using the object.
  virtual SceneNode* GetEntryTransform() { return NodePtr(); }
  // Starts the object's own animation; gives its duration in seconds.
  virtual float DoInteraction(E_InteractionType) { return 0; }
  virtual void Restart() {
    ShowAndHide(ObjectsToShow, false);
    ShowAndHide(ObjectsToHide, true);
    InteractionObjectUsable = true;
  }

  // Highlight off, camera move, effects, ObjectsToShow on.
  void OnInteractionStart();
  // ObjectsToHide off.
  void OnInteractionEnd();

 private:
  static void ShowAndHide(const std::vector<NodeHandle>& nodes, bool active) {
    for (const NodeHandle& h : nodes)
      if (SceneNode* n = h.Get()) n->SetActive(active);
  }
};

}  // namespace sk
