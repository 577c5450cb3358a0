#pragma once
// What an actor wears and carries beyond the shared rig's body: hats and helmets, hair, the face,
// robes, sashes, armour plates, quivers. Each piece is a procedural shape placed in the space of
// one named bone below this node and painted by a palette slot; the actor renderer merges a
// bone's part and its pieces into one mesh (so a kind's look costs one draw per bone, and a
// cut-off head keeps its helmet). Written by the template tool from each kind's description;
// read once when the renderer collects its parts.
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

  MeshShapeDesc Shape() const;
  Transform Placement() const;
};

class BodyDressing : public Component {
 public:
  std::vector<DressPiece> pieces;
};

}  // namespace sk
