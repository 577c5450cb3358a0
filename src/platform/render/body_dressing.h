#pragma once
// What an actor wears and carries beyond the shared rig's body: hats and helmets, hair, the face,
// robes, sashes, armour plates, quivers. Each piece is a procedural shape placed in the space of
// one named bone below this node and painted by a palette slot; the actor renderer merges every
// part and piece of the actor into one skinned mesh (one draw per actor). A piece bends with its
// bone's joints like the part under it (skin_weights.h), follows other bones with its lower end
// when it names them (a robe's hem follows the legs), or stays rigid on its bone (a mane).
// Written by the template tool from each kind's description; read once when the renderer
// collects its parts.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/mesh.h"

namespace sk {

struct DressPiece {
  std::string bone;                        // node name below the dressing's node
  E_MeshShape shape = E_MeshShape::RoundBox;
  Vec3 size{0.1f, 0.1f, 0.1f};             // Box, RoundBox
  float round = 0.6f;                      // RoundBox: 0 square edges, 1 an ellipsoid
  float radius = 0.05f, radiusEnd = 0.05f;  // Sphere, Capsule, Cylinder, Limb, Cone
  float length = 0.1f;                     // Limb, Cone (along +Y); Capsule, Cylinder height
  Vec3 position;                           // in the bone's space
  Vec3 rotation;                           // Euler degrees
  Vec3 scale{1, 1, 1};
  std::string slot = "cloth";              // palette slot
  int segments = 12;
  std::vector<std::string> follow;         // bones the piece's lower end follows (a robe: the thighs)
  float followAmount = 0.8f;               // their share at the piece's lowest point
  bool rigid = false;                      // never bends at its bone's joints (may still follow)

  MeshShapeDesc Shape() const;
  Transform Placement() const;
};

class BodyDressing : public Component {
 public:
  std::vector<DressPiece> pieces;
};

}  // namespace sk
