#pragma once
// Marks laid on the level's faces (blood): a square mark, seen from above, is taken onto the
// opaque mesh faces under and beside it, and cut to their edges. Faces that look up carry the
// mark as it lies; walls that face the mark's centre carry what of it would reach under them,
// folded up the wall (a point h above the ground takes the mark h further out), so a mark at a
// wall runs up it instead of ending in a straight cut; a wall's plane also cuts the ground faces
// behind it, so nothing shows through on the far side. Ground lower or higher than the centre by
// more than a step is left out: a mark at a ledge ends at the ledge and never hangs in the air.
//
// Gathering reads every mesh renderer of the render world (bounds first, then the faces of those
// that meet the mark), so it is meant for when a mark is made, not per frame; it writes into
// storage the caller owns and never allocates.
#include <cstdint>

#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Renderer;
class RenderWorld;

struct DecalFrame {
  Vec3 centre;                // on the ground
  Vec3 right{1, 0, 0};        // the mark's u axis, horizontal
  Vec3 forward{0, 0, 1};      // its v axis, horizontal
  float half = 0.5f;          // half the side of the square, metres
  uint32_t layerMask = ~0u;   // layers of the nodes whose faces may carry it
};

// One face under the mark: world corners and where each lies in the mark's plane (metres from
// the centre along right and forward; the fold already applied).
struct DecalTriangle {
  Vec3 position[3];
  Vec2 local[3];
  Handle<Renderer> source;  // whose face it is: a face that goes (a gate opened) takes its mark along
};

// The faces that carry a mark of `frame` (at most `capacity`; the nearest first is not promised).
// Returns how many were written; 0 when no face is near (the caller may then lay it flat).
int GatherDecalTriangles(RenderWorld& world, const DecalFrame& frame, DecalTriangle* out, int capacity);

// The part of `t` within |local| <= half on both axes: a convex polygon of at most
// kDecalPolygonMax corners. Returns the corner count (0 when nothing is left).
constexpr int kDecalPolygonMax = 9;
int ClipDecalTriangle(const DecalTriangle& t, float half, Vec3 positions[kDecalPolygonMax],
                      Vec2 locals[kDecalPolygonMax]);

}  // namespace sk
