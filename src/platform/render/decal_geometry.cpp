#include "platform/render/decal_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

constexpr float kStep = 0.35f;      // ground this much above or below the centre still carries a mark
constexpr float kLift = 0.015f;     // off the face along its normal, so the face never shows through
constexpr float kGroundCos = 0.6f;  // faces steeper than about 53 degrees are not ground
constexpr float kWallSin = 0.35f;   // and faces within about 20 degrees of upright are walls
constexpr int kMaxPlanes = 8;       // walls that cut the ground behind them
constexpr int kPolyMax = 16;

Vec3 Min3(Vec3 a, Vec3 b, Vec3 c) {
  return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
}
Vec3 Max3(Vec3 a, Vec3 b, Vec3 c) {
  return {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
}

struct Poly {
  Vec3 p[kPolyMax];
  Vec2 l[kPolyMax];
  int n = 0;
};

// Keeps the part where dist(p, l) >= 0 (Sutherland-Hodgman on one plane).
template <class F>
void Clip(Poly& poly, F dist) {
  if (poly.n == 0) return;
  Poly out;
  float d[kPolyMax];
  for (int i = 0; i < poly.n; ++i) d[i] = dist(poly.p[i], poly.l[i]);
  for (int i = 0; i < poly.n; ++i) {
    int j = (i + 1) % poly.n;
    if (d[i] >= 0 && out.n < kPolyMax) out.p[out.n] = poly.p[i], out.l[out.n] = poly.l[i], ++out.n;
    if ((d[i] >= 0) != (d[j] >= 0) && out.n < kPolyMax) {
      float t = d[i] / (d[i] - d[j]);
      out.p[out.n] = Lerp(poly.p[i], poly.p[j], t);
      out.l[out.n] = poly.l[i] + (poly.l[j] - poly.l[i]) * t;
      ++out.n;
    }
  }
  poly = out;
}

struct Plane {
  Vec3 n;
  float d;
};

struct Gather {
  const DecalFrame& f;
  DecalTriangle* out;
  int capacity;
  int count = 0;
  Plane planes[kMaxPlanes];
  int planeCount = 0;
  Handle<Renderer> source;  // of the faces being gathered

  Vec2 Local(Vec3 p) const { return {Dot(p - f.centre, f.right), Dot(p - f.centre, f.forward)}; }

  // Writes the polygon as a fan of triangles, lifted off its face.
  void Emit(const Poly& poly, Vec3 normal) {
    for (int i = 1; i + 1 < poly.n && count < capacity; ++i) {
      DecalTriangle& t = out[count++];
      const int k[3] = {0, i, i + 1};
      for (int c = 0; c < 3; ++c) {
        t.position[c] = poly.p[k[c]] + normal * kLift;
        t.local[c] = poly.l[k[c]];
      }
      t.source = source;
    }
  }

  void Wall(const Vec3 p[3], Vec3 n) {
    float reach = Dot(f.centre - p[0], n);  // the centre's distance in front of the wall
    if (reach <= 0 || reach >= f.half * 1.42f) return;
    // The sides of the ground itself (a slab's edge beside the next one) stand below it.
    const float top = std::max({p[0].y, p[1].y, p[2].y});
    if (top <= f.centre.y + 0.01f) return;
    Vec3 flat = Vec3{n.x, 0, n.z}.Normalized();
    Poly poly;
    poly.n = 3;
    for (int i = 0; i < 3; ++i) {
      poly.p[i] = p[i];
      poly.l[i] = Local(p[i] - flat * (p[i].y - f.centre.y));  // folded down behind the wall
    }
    Clip(poly, [&](Vec3 q, Vec2) { return q.y - f.centre.y; });
    Emit(poly, n);
    // A wall that stands higher than a step hides the ground behind it.
    if (top < f.centre.y + kStep || planeCount == kMaxPlanes) return;
    Vec3 foot = f.centre - n * reach + Vec3{0, 0.1f, 0};
    // The foot of the centre must lie on this face: a pillar or a wall's end cuts no more than
    // its own width.
    Vec3 e0 = p[1] - p[0], e1 = p[2] - p[0], e2 = foot - p[0];
    float d00 = Dot(e0, e0), d01 = Dot(e0, e1), d11 = Dot(e1, e1), d20 = Dot(e2, e0), d21 = Dot(e2, e1);
    float den = d00 * d11 - d01 * d01;
    if (std::fabs(den) < 1e-12f) return;
    float v = (d11 * d20 - d01 * d21) / den, w = (d00 * d21 - d01 * d20) / den;
    if (v < -1e-3f || w < -1e-3f || v + w > 1.001f) return;
    for (int i = 0; i < planeCount; ++i)
      if (Dot(planes[i].n, n) > 0.999f && std::fabs(planes[i].d - Dot(n, p[0])) < 1e-3f) return;
    planes[planeCount++] = {n, Dot(n, p[0])};
  }

  void Ground(const Vec3 p[3], Vec3 n) {
    Poly poly;
    poly.n = 3;
    for (int i = 0; i < 3; ++i) poly.p[i] = p[i], poly.l[i] = Local(p[i]);
    Clip(poly, [&](Vec3 q, Vec2) { return q.y - (f.centre.y - kStep); });
    Clip(poly, [&](Vec3 q, Vec2) { return f.centre.y + kStep - q.y; });
    for (int i = 0; i < planeCount; ++i) Clip(poly, [&](Vec3 q, Vec2) { return Dot(planes[i].n, q) - planes[i].d; });
    Emit(poly, n);
  }

  // Walls first (pass 0), so their planes are known when the ground is cut (pass 1).
  void Faces(MeshRenderer& r, const Bounds& box, int pass) {
    source = Handle<Renderer>(&r);
    const MeshData* mesh = r.Mesh();
    const Transform& t = r.Node().WorldTransform();
    const auto& idx = mesh->indices;
    const bool normals = mesh->normals.size() == mesh->positions.size();
    for (size_t k = 0; k + 2 < idx.size() && count < capacity; k += 3) {
      Vec3 p[3];
      for (int c = 0; c < 3; ++c) p[c] = t.TransformPoint(mesh->positions[idx[k + static_cast<size_t>(c)]]);
      if (!box.Overlaps(Bounds::FromMinMax(Min3(p[0], p[1], p[2]), Max3(p[0], p[1], p[2])))) continue;
      Vec3 n = Cross(p[1] - p[0], p[2] - p[0]).Normalized();
      if (n == Vec3::Zero()) continue;
      if (normals && Dot(n, t.rotation * mesh->normals[idx[k]]) < 0) n = n * -1.0f;
      if (pass == 0 && std::fabs(n.y) <= kWallSin) Wall(p, n);
      if (pass == 1 && n.y >= kGroundCos) Ground(p, n);
    }
  }
};

}  // namespace

int GatherDecalTriangles(RenderWorld& world, const DecalFrame& frame, DecalTriangle* out, int capacity) {
  if (!out || capacity <= 0 || frame.half <= 0) return 0;
  const float reach = frame.half * 1.42f;  // the square turned any way
  Bounds box = Bounds::FromMinMax(frame.centre - Vec3{reach, kStep + 0.05f, reach},
                                  frame.centre + Vec3{reach, reach + 0.1f, reach});
  Gather g{frame, out, capacity};
  for (int pass = 0; pass < 2; ++pass)
    for (Renderer* r : world.Renderers()) {
      if (r->Kind() != Renderer::E_Kind::Mesh) continue;
      const SceneNode& node = r->Node();
      if (node.Layer() < 0 || node.Layer() > 31 || !((frame.layerMask >> node.Layer()) & 1u)) continue;
      auto& mr = *static_cast<MeshRenderer*>(r);
      const MeshData* mesh = mr.Mesh();
      if (!mesh || mesh->Skinned() || mr.DrawMaterial().Blend() != E_BlendMode::Opaque) continue;
      Bounds b = mr.WorldBounds();
      if (b.IsEmpty() || !box.Overlaps(b)) continue;
      g.Faces(mr, box, pass);
    }
  return g.count;
}

int ClipDecalTriangle(const DecalTriangle& t, float half, Vec3 positions[kDecalPolygonMax],
                      Vec2 locals[kDecalPolygonMax]) {
  Poly poly;
  poly.n = 3;
  for (int i = 0; i < 3; ++i) poly.p[i] = t.position[i], poly.l[i] = t.local[i];
  Clip(poly, [&](Vec3, Vec2 l) { return half - l.x; });
  Clip(poly, [&](Vec3, Vec2 l) { return l.x + half; });
  Clip(poly, [&](Vec3, Vec2 l) { return half - l.y; });
  Clip(poly, [&](Vec3, Vec2 l) { return l.y + half; });
  int n = std::min(poly.n, kDecalPolygonMax);
  for (int i = 0; i < n; ++i) positions[i] = poly.p[i], locals[i] = poly.l[i];
  return n < 3 ? 0 : n;
}

}  // namespace sk
