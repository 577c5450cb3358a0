/*
 * Turns a dress piece's fields into a mesh description and a bone-space transform; a RoundBox
 * passes its roundness as the radius.
 */
#include "platform/render/body_dressing.h"

namespace sk {

MeshShapeDesc DressPiece::Shape() const {
  MeshShapeDesc d;
  d.shape = shape;
  d.size = size;
  d.radius = shape == E_MeshShape::RoundBox ? round : radius;
  d.radiusEnd = radiusEnd;
  d.length = length;
  d.height = length;
  d.segments = segments;
  return d;
}

Transform DressPiece::Placement() const { return {position, Quat::Euler(rotation.x, rotation.y, rotation.z), scale}; }

}  // namespace sk
