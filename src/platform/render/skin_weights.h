#pragma once
// How the vertices of an actor's body follow its bones: the rules that turn the rig's parts and
// the looks' readable shape descriptions into smooth weights, in the rig's bind space.
//   - A vertex follows the bone its piece sits on.
//   - Near a joint of a limb chain (hip, knee, shoulder, elbow, wrist, waist, neck) it shares itself with the bone across the joint: half and half on the joint's plane,
//     all its own one blend width away (a width that grows with the limb's thickness), and only
//     within the limb's girth, so a chest does not follow an arm hanging beside it.
//   - A piece that names bones to follow (a robe's hem follows the legs) gives them a share that
//     grows toward the piece's lower end, split between them by nearness.
//   - A rigid piece (a weapon, a mane) never bends at its bone's joints (it may still follow).
// Four bones at most per vertex, heaviest first, weights summing to 1. Pure functions of their
// inputs: the same look always gives the same mesh.
#include <vector>

#include "platform/math3d.h"
#include "platform/render/mesh.h"

namespace sk {

// One bone of the palette at bind: its part's segment and thickness (zero length without a
// part), its parent among the bones that have parts, and its chain child (the part that starts
// where this one ends).
struct SkinBone {
  int parent = -1;
  int chainChild = -1;
  bool hasPart = false;
  bool jointAtStart = false;  // its part starts at the bone's origin: it bends with its parent there
  Vec3 start, dir{0, 1, 0};   // bind space
  float length = 0;
  float radius = 0.05f;       // girth at the start of the part
};

// What one piece asks of its vertices.
struct SkinPiece {
  int owner = 0;
  bool rigid = false;        // no share at its bone's joints
  std::vector<int> follow;   // bones its lower end follows
  float followAmount = 0.8f; // their share at the very bottom of the piece
  float top = 0, bottom = 0; // the piece's height range in bind space (for the follow share)
};

// Fills in every bone's chain child from the parts' ends (parents and segments set first).
void LinkSkinChains(std::vector<SkinBone>& bones);

// The weights of a vertex at bind-space position `p` of `piece`.
SkinWeights WeighVertex(const std::vector<SkinBone>& bones, const SkinPiece& piece, Vec3 p);

}  // namespace sk
