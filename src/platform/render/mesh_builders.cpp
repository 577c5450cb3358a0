// Procedural shapes. Every triangle is wound from its intended outward normal, so no builder can
// get the winding wrong; hosts draw front faces as clockwise on screen (left-handed frame).
#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/render/mesh.h"

namespace sk {
namespace {

// Starts at 1 because 0 marks a mesh without an id; atomic, so builds on several threads still get
// distinct ids.
std::atomic<uint64_t> gNextMeshId{1};

// Appends to a mesh it only refers to, which must outlive it. Vertex keeps positions, normals and
// texture coordinates in step, and the shape methods send their faces through Triangle, so they
// may name corners in either direction.
struct Builder {
  MeshData& m;
  Vec2 tiling;

  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back({uv.x * tiling.x, uv.y * tiling.y});
    return static_cast<uint32_t>(m.positions.size() - 1);
  }
  // Adds a triangle, flipped when needed so that its face normal agrees with its vertex normals.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    Vec3 pa = m.positions[a], pb = m.positions[b], pc = m.positions[c];
    Vec3 face = Cross(pb - pa, pc - pa);
    // Drops triangles without area, such as those where a ring shrinks to a point. The limit is on
    // the squared cross product: half of a 0.001 by 0.001 quad gives 1e-12 and is kept.
    if (face.SqrMagnitude() < 1e-14f) return;
    Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    // Swapping two corners reverses the face normal. The normals must therefore be right before a
    // triangle is added.
    if (Dot(face, n) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  }
  // A flat quad: corner + s * u + t * v for s, t in {0, 1}.
  void Quad(Vec3 corner, Vec3 u, Vec3 v, Vec3 n) {
    // The edge lengths become texture coordinates, so a 3 by 2 quad runs from 0 to 3 and 0 to 2
    // before tiling.
    float lu = u.Magnitude(), lv = v.Magnitude();
    uint32_t i0 = Vertex(corner, n, {0, 0});
    uint32_t i1 = Vertex(corner + u, n, {lu, 0});
    uint32_t i2 = Vertex(corner + u + v, n, {lu, lv});
    uint32_t i3 = Vertex(corner + v, n, {0, lv});
    Triangle(i0, i1, i2);
    Triangle(i0, i2, i3);
  }
  // Each face has its own four vertices, 24 in all, so normals are not shared across the edges and
  // these stay hard.
  void Box(Vec3 center, Vec3 size) {
    Vec3 h = size * 0.5f;
    Vec3 lo = center - h;
    Quad(lo, {size.x, 0, 0}, {0, size.y, 0}, {0, 0, -1});                    // front (-z)
    Quad(lo + Vec3{0, 0, size.z}, {size.x, 0, 0}, {0, size.y, 0}, {0, 0, 1});  // back (+z)
    Quad(lo, {0, 0, size.z}, {0, size.y, 0}, {-1, 0, 0});
    Quad(lo + Vec3{size.x, 0, 0}, {0, 0, size.z}, {0, size.y, 0}, {1, 0, 0});
    Quad(lo, {size.x, 0, 0}, {0, 0, size.z}, {0, -1, 0});
    Quad(lo + Vec3{0, size.y, 0}, {size.x, 0, 0}, {0, 0, size.z}, {0, 1, 0});
  }
  // A surface of revolution about Y. Each profile point: height, radius, profile normal (ny, nr).
  struct ProfilePoint {
    float y, r, ny, nr;
  };
  // Joins each profile point to the next with a strip of quads. Normals blend along a strip, so a
  // hard edge needs separate calls with the rim point repeated.
  void Lathe(const ProfilePoint* profile, int count, int segments) {
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    float v = 0;
    for (int i = 0; i < count; ++i) {
      // Texture v follows the distance along the profile, so a straight side of height 2 runs from
      // 0 to 2 whatever its slope or ring count.
      if (i > 0) v += std::hypot(profile[i].y - profile[i - 1].y, profile[i].r - profile[i - 1].r);
      // One vertex more than there are segments: the last repeats the first position with u = 1,
      // or the texture would run backwards across the closing strip.
      for (int j = 0; j <= segments; ++j) {
        float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        float c = std::cos(a), s = std::sin(a);
        const ProfilePoint& p = profile[i];
        Vertex({p.r * c, p.y, p.r * s}, Vec3{p.nr * c, p.ny, p.nr * s}.Normalized(),
               {static_cast<float>(j) / static_cast<float>(segments), v});
      }
    }
    uint32_t ring = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i + 1 < count; ++i)
      for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        // a and b lie on this ring, c and d on the next. With 16 segments a ring holds 17
        // vertices, so i = 1, j = 0 from base 0 gives 17, 18, 34 and 35.
        uint32_t a = base + static_cast<uint32_t>(i) * ring + j, b = a + 1, c = a + ring, d = c + 1;
        Triangle(a, c, d);
        Triangle(a, d, b);
      }
  }
  // Two hemispheres joined by a (possibly tapered) side: bottom centre y0 radius r0, top y1, r1.
  void Capsule(float y0, float r0, float y1, float r1, int segments) {
    // Steps per quarter circle: 16 segments give 4 steps, hence 5 rings in each half. The minimum
    // of 2 keeps coarse ends from becoming plain cones.
    int steps = std::max(2, segments / 4);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= steps; ++k) {
      // Runs from straight down to level, so the sine and cosine serve both as offsets from the
      // centre and as the normal.
      float a = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(k) / static_cast<float>(steps);
      profile.push_back({y0 + r0 * std::sin(a), r0 * std::cos(a), std::sin(a), std::cos(a)});
    }
    // Starts level again, and the strip from the last ring to this one forms the side. For a
    // sphere the two rings coincide and Triangle drops that strip.
    for (int k = 0; k <= steps; ++k) {
      float a = kPi * 0.5f * static_cast<float>(k) / static_cast<float>(steps);
      profile.push_back({y1 + r1 * std::sin(a), r1 * std::cos(a), std::sin(a), std::cos(a)});
    }
    Lathe(profile.data(), static_cast<int>(profile.size()), segments);
  }
  // A superquadric: a box whose edges round off as `round` goes from 0 to 1 (an ellipsoid).
  void RoundBox(Vec3 half, float round, int segments) {
    // The exponent that shapes the edges. At 0 every point would jump to a corner of the box, so
    // even the sharpest box keeps 0.08.
    float e = std::clamp(round, 0.08f, 1.0f);
    // Raises the magnitude and restores the sign, since pow gives NaN for a negative base and a
    // fractional exponent: -0.25 to the power 0.5 becomes -0.5.
    auto spow = [](float v, float p) { return std::copysign(std::pow(std::fabs(v), p), v); };
    int rings = std::max(4, segments / 2);
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (int i = 0; i <= rings; ++i) {
      float phi = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);
      float cp = std::cos(phi), sp = std::sin(phi);
      for (int j = 0; j <= segments; ++j) {
        float th = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        float ct = std::cos(th), st = std::sin(th);
        Vec3 p{half.x * spow(cp, e) * spow(ct, e), half.y * spow(sp, e), half.z * spow(cp, e) * spow(st, e)};
        // The surface's gradient, not the direction from the centre. At e = 1 each part is the
        // position over the half size squared, which is an ellipsoid's normal.
        Vec3 n{spow(cp, 2 - e) * spow(ct, 2 - e) / half.x, spow(sp, 2 - e) / half.y,
               spow(cp, 2 - e) * spow(st, 2 - e) / half.z};
        // Too short to normalise, so it points straight up or down by hemisphere.
        if (n.SqrMagnitude() < 1e-12f) n = {0, sp < 0 ? -1.0f : 1.0f, 0};
        Vertex(p, n.Normalized(), {static_cast<float>(j) / static_cast<float>(segments), p.y});
      }
    }
    uint32_t ring = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i < rings; ++i)
      for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        uint32_t a = base + static_cast<uint32_t>(i) * ring + j, b = a + 1, c = a + ring, d = c + 1;
        Triangle(a, c, d);
        Triangle(a, d, b);
      }
  }
};

}  // namespace

uint64_t NewMeshId() { return gNextMeshId.fetch_add(1); }

// The piece needs a normal and a texture coordinate for each position, and colours for all or
// none. It must not be `into` itself, whose arrays grow during the loop. The id and skin of `into`
// are left for the caller to fill.
void AppendMesh(MeshData& into, const MeshData& piece, const Transform& placement, Color color) {
  // Taken before anything is appended: with 24 vertices already there, the piece's index 3 becomes
  // 27.
  uint32_t base = static_cast<uint32_t>(into.positions.size());
  // Normals under non-uniform scale: divide by the scale before rotating.
  Vec3 s = placement.scale;
  // The floor of 1e-4 keeps an axis flattened to scale 0 from dividing by zero.
  Vec3 inv{1 / std::max(std::fabs(s.x), 1e-4f), 1 / std::max(std::fabs(s.y), 1e-4f), 1 / std::max(std::fabs(s.z), 1e-4f)};
  bool hadColors = !into.colors.empty() || into.positions.empty();
  // Vertices already present without colours turn white explicitly, so that the colour array
  // matches the positions once the piece's colours follow.
  if (!hadColors) into.colors.assign(into.positions.size(), Color::White());
  for (size_t i = 0; i < piece.positions.size(); ++i) {
    Vec3 p = placement.TransformPoint(piece.positions[i]);
    into.positions.push_back(p);
    into.normals.push_back((placement.rotation * Scale(piece.normals[i], inv)).Normalized());
    into.uvs.push_back(piece.uvs[i]);
    Color c = piece.colors.empty() ? Color::White() : piece.colors[i];
    into.colors.push_back(c * color);
    into.bounds.Encapsulate(p);
  }
  for (uint32_t idx : piece.indices) into.indices.push_back(base + idx);
}

// Corrects a copy of the parameters, lets one case fill the arrays, then measures the bounds.
// Colours and skin stay empty, meaning white and rigid.
MeshData BuildMesh(const MeshShapeDesc& in) {
  MeshShapeDesc d = in;
  d.segments = std::clamp(d.segments, 3, 64);
  // Non-zero sizes matter below: the rounded box divides by its half sizes and the cone by its
  // side length.
  auto atLeast = [](float v) { return std::max(v, 0.001f); };
  d.size = {atLeast(d.size.x), atLeast(d.size.y), atLeast(d.size.z)};
  d.radius = atLeast(d.radius);
  d.radiusEnd = atLeast(d.radiusEnd);
  d.height = atLeast(d.height);
  d.length = atLeast(d.length);

  MeshData m;
  m.id = gNextMeshId.fetch_add(1);
  Builder b{m, d.tiling};
  switch (d.shape) {
    case E_MeshShape::Box:
      b.Box({}, d.size);
      break;
    case E_MeshShape::Wall:
      // Raised by half the height so that the base rests on y = 0.
      b.Box({0, d.size.y * 0.5f, 0}, d.size);
      break;
    case E_MeshShape::Floor: {
      Vec3 corner{-d.size.x * 0.5f, 0, -d.size.z * 0.5f};
      b.Quad(corner, {d.size.x, 0, 0}, {0, 0, d.size.z}, {0, 1, 0});
      break;
    }
    case E_MeshShape::Ramp: {
      Vec3 h = d.size * 0.5f;
      // At right angles to the rising edge (0, size.y, size.z): a ramp 3 high and 4 deep gets (0,
      // 0.8, -0.6).
      Vec3 slope = Vec3{0, d.size.z, -d.size.y}.Normalized();
      b.Quad({-h.x, -h.y, -h.z}, {d.size.x, 0, 0}, {0, 0, d.size.z}, {0, -1, 0});
      b.Quad({-h.x, -h.y, h.z}, {d.size.x, 0, 0}, {0, d.size.y, 0}, {0, 0, 1});
      b.Quad({-h.x, -h.y, -h.z}, {d.size.x, 0, 0}, {0, d.size.y, d.size.z}, slope);
      // The triangular ends. Both list their corners alike, and Triangle flips whichever faces the
      // wrong way.
      for (float side : {-1.0f, 1.0f}) {
        Vec3 n{side, 0, 0};
        uint32_t i0 = b.Vertex({side * h.x, -h.y, -h.z}, n, {0, 0});
        uint32_t i1 = b.Vertex({side * h.x, -h.y, h.z}, n, {d.size.z, 0});
        uint32_t i2 = b.Vertex({side * h.x, h.y, h.z}, n, {d.size.z, d.size.y});
        b.Triangle(i0, i1, i2);
      }
      break;
    }
    case E_MeshShape::Cylinder: {
      float y0 = -d.height * 0.5f, y1 = d.height * 0.5f, r = d.radius;
      // Each rim point comes twice, once with the cap's normal and once with the side's.
      Builder::ProfilePoint p[] = {{y0, 0, -1, 0}, {y0, r, -1, 0}, {y0, r, 0, 1},
                                   {y1, r, 0, 1},  {y1, r, 1, 0},  {y1, 0, 1, 0}};
      // Each cap and the side are separate strips (hard edges); joining strips are zero-area.
      b.Lathe(p, 2, d.segments);
      b.Lathe(p + 2, 2, d.segments);
      b.Lathe(p + 4, 2, d.segments);
      break;
    }
    case E_MeshShape::Capsule: {
      // The radius cannot exceed half the height: 0.5 with height 0.6 becomes 0.3, and the
      // straight part vanishes, leaving a sphere.
      float r = std::min(d.radius, d.height * 0.5f);
      float half = d.height * 0.5f - r;
      b.Capsule(-half, r, half, r, d.segments);
      break;
    }
    case E_MeshShape::Sphere:
      b.Capsule(0, d.radius, 0, d.radius, d.segments);
      break;
    case E_MeshShape::Limb:
      // The rounded ends reach past 0 and the length by their own radii.
      b.Capsule(0, d.radius, d.length, d.radiusEnd, d.segments);
      break;
    case E_MeshShape::RoundBox:
      // Here the radius is a share from 0 to 1, not a distance.
      b.RoundBox(d.size * 0.5f, std::min(d.radius, 1.0f), d.segments);
      break;
    case E_MeshShape::Cone: {
      float r0 = d.radius, r1 = d.radiusEnd, h = d.length;
      float len = std::hypot(h, r0 - r1);
      // At right angles to the sloping side: radii 4 and 1 over length 4 give a side of 5 and the
      // normal (0.8, 0.6). The profile below takes the upward part first.
      Vec2 side{h / len, (r0 - r1) / len};  // (radial, up) components of the side normal
      Builder::ProfilePoint p[] = {{0, 0, -1, 0},      {0, r0, -1, 0},    {0, r0, side.y, side.x},
                                   {h, r1, side.y, side.x}, {h, r1, 1, 0}, {h, 0, 1, 0}};
      b.Lathe(p, 2, d.segments);
      b.Lathe(p + 2, 2, d.segments);
      // A radiusEnd of 0 was raised to 0.001 above, so this limit just over it skips the cap of a
      // pointed cone.
      if (r1 > 0.0015f) b.Lathe(p + 4, 2, d.segments);
      break;
    }
  }
  for (Vec3 p : m.positions) m.bounds.Encapsulate(p);
  return m;
}

}  // namespace sk
