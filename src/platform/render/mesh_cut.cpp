#include "platform/render/mesh_cut.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace sk {
namespace {

// Blends n weight sets by factors k (summing to 1): the four heaviest bones, renormalised.
SkinWeights MixSkin(const SkinWeights* sets, const float* k, int n) {
  uint8_t bones[16];
  float weights[16];
  int count = 0;
  for (int s = 0; s < n; ++s)
    for (int j = 0; j < 4; ++j) {
      float w = sets[s].weight[j] * k[s];
      if (w <= 0) continue;
      int at = 0;
      while (at < count && bones[at] != sets[s].bone[j]) ++at;
      if (at == count) {
        if (count == 16) continue;
        bones[count] = sets[s].bone[j], weights[count] = 0, ++count;
      }
      weights[at] += w;
    }
  SkinWeights out;
  out.weight[0] = 0;
  float total = 0;
  for (int j = 0; j < 4 && count > 0; ++j) {
    int best = 0;
    for (int i = 1; i < count; ++i)
      if (weights[i] > weights[best]) best = i;
    if (weights[best] <= 0) break;
    out.bone[j] = bones[best];
    out.weight[j] = weights[best];
    total += weights[best];
    weights[best] = -1;
  }
  if (total <= 0) return SkinWeights{};
  for (float& w : out.weight) w /= total;
  return out;
}

struct PairKey {
  uint32_t a, b;
  bool operator==(const PairKey&) const = default;
};
struct PairHash {
  // Both halves count where size_t is 32 bits wide too (wasm32): the standard hash folds them.
  size_t operator()(const PairKey& k) const { return std::hash<uint64_t>{}((uint64_t{k.a} << 32) | k.b); }
};
PairKey Ordered(uint32_t a, uint32_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

struct CellKey {
  int32_t x, y, z;
  bool operator==(const CellKey&) const = default;
};
struct CellHash {
  size_t operator()(const CellKey& k) const {
    return (static_cast<size_t>(static_cast<uint32_t>(k.x)) * 73856093u) ^
           (static_cast<size_t>(static_cast<uint32_t>(k.y)) * 19349663u) ^
           (static_cast<size_t>(static_cast<uint32_t>(k.z)) * 83492791u);
  }
};

class Cutter {
 public:
  Cutter(const MeshData& in, const std::vector<float>& field) : in_(in), f_(field) {
    skinned_ = in.Skinned();
    colored_ = in.colors.size() == in.positions.size();
    // Shapes repeat vertices along their seams; the cap's outline must not break there.
    weld_.resize(in.positions.size());
    std::unordered_map<CellKey, uint32_t, CellHash> cells;
    for (size_t i = 0; i < in.positions.size(); ++i) {
      Vec3 p = in.positions[i];
      CellKey k{static_cast<int32_t>(std::lround(p.x * 1e4f)), static_cast<int32_t>(std::lround(p.y * 1e4f)),
                static_cast<int32_t>(std::lround(p.z * 1e4f))};
      weld_[i] = cells.emplace(k, static_cast<uint32_t>(i)).first->second;
    }
    kept_.assign(in.positions.size(), kNone);
  }

  MeshData Run(Color capColor) {
    for (size_t t = 0; t + 2 < in_.indices.size(); t += 3) ClipTriangle(&in_.indices[t]);
    const size_t kept = out_.positions.size();
    Cap(capColor);
    Expose(kept, capColor);
    return std::move(out_);
  }

 private:
  static constexpr uint32_t kNone = 0xffffffffu;
  struct Point {
    Vec3 position;
    SkinWeights skin;
  };

  uint32_t Push(Vec3 p, Vec3 n, Vec2 uv, Color c, const SkinWeights& s) {
    out_.positions.push_back(p);
    out_.normals.push_back(n);
    out_.uvs.push_back(uv);
    out_.colors.push_back(c);
    if (skinned_) out_.skin.push_back(s);
    out_.bounds.Encapsulate(p);
    return static_cast<uint32_t>(out_.positions.size() - 1);
  }
  Color ColorOf(uint32_t i) const { return colored_ ? in_.colors[i] : Color::White(); }
  SkinWeights SkinOf(uint32_t i) const { return skinned_ ? in_.skin[i] : SkinWeights{}; }

  uint32_t Kept(uint32_t i) {
    if (kept_[i] == kNone) kept_[i] = Push(in_.positions[i], in_.normals[i], in_.uvs[i], ColorOf(i), SkinOf(i));
    return kept_[i];
  }
  // The vertex where the field crosses zero on edge (a inside, b outside), once per edge; and the
  // outline point it stands for, once per welded edge.
  uint32_t Crossing(uint32_t a, uint32_t b, uint32_t& point) {
    float t = f_[a] / (f_[a] - f_[b]);
    SkinWeights pair[2] = {SkinOf(a), SkinOf(b)};
    float k[2] = {1 - t, t};
    SkinWeights s = MixSkin(pair, k, 2);
    Vec3 p = Lerp(in_.positions[a], in_.positions[b], t);
    auto [wit, wfresh] = points_.try_emplace(Ordered(weld_[a], weld_[b]), static_cast<uint32_t>(outline_.size()));
    if (wfresh) outline_.push_back({p, s});
    point = wit->second;
    auto [it, fresh] = crossings_.try_emplace(Ordered(a, b), 0u);
    if (fresh) {
      Color c = Lerp(ColorOf(a), ColorOf(b), t);
      it->second = Push(p, Lerp(in_.normals[a], in_.normals[b], t).Normalized(), Vec2{Lerp(in_.uvs[a].x, in_.uvs[b].x, t), Lerp(in_.uvs[a].y, in_.uvs[b].y, t)}, c, s);
    }
    return it->second;
  }

  void ClipTriangle(const uint32_t* tri) {
    bool in[3];
    int inside = 0;
    for (int i = 0; i < 3; ++i) inside += (in[i] = f_[tri[i]] >= 0) ? 1 : 0;
    if (inside == 0) return;
    if (inside == 3) {
      out_.indices.insert(out_.indices.end(), {Kept(tri[0]), Kept(tri[1]), Kept(tri[2])});
      return;
    }
    // Walk the triangle's edges in winding order: kept corners and the crossings in between.
    uint32_t poly[4];
    int n = 0;
    uint32_t leave = kNone, enter = kNone;
    for (int i = 0; i < 3; ++i) {
      uint32_t a = tri[i], b = tri[(i + 1) % 3];
      if (in[i]) poly[n++] = Kept(a);
      if (in[i] != in[(i + 1) % 3]) {
        uint32_t point;
        poly[n++] = in[i] ? Crossing(a, b, point) : Crossing(b, a, point);
        (in[i] ? leave : enter) = point;
      }
    }
    for (int i = 1; i + 1 < n; ++i) out_.indices.insert(out_.indices.end(), {poly[0], poly[i], poly[i + 1]});
    // The triangle runs leave -> enter along the cut; the cap beside it runs the other way.
    if (leave != enter) segments_.push_back({enter, leave});
  }

  // Chains the outline segments into loops and fans each from its centre.
  void Cap(Color color) {
    std::unordered_map<uint32_t, uint32_t> from;  // outline point -> first segment leaving it
    std::vector<uint32_t> nextSame(segments_.size(), kNone);
    for (size_t i = segments_.size(); i-- > 0;) {
      auto [it, fresh] = from.try_emplace(segments_[i].first, static_cast<uint32_t>(i));
      if (!fresh) nextSame[i] = it->second, it->second = static_cast<uint32_t>(i);
    }
    std::vector<bool> used(segments_.size(), false);
    auto take = [&](uint32_t point) -> uint32_t {
      auto it = from.find(point);
      if (it == from.end()) return kNone;
      for (uint32_t s = it->second; s != kNone; s = nextSame[s])
        if (!used[s]) return s;
      return kNone;
    };
    std::vector<uint32_t> loop;
    for (size_t start = 0; start < segments_.size(); ++start) {
      if (used[start]) continue;
      loop.clear();
      for (uint32_t s = static_cast<uint32_t>(start); s != kNone; s = take(segments_[s].second)) {
        used[s] = true;
        loop.push_back(segments_[s].first);
        if (segments_[s].second == loop.front()) break;
      }
      if (loop.size() >= 3) Fan(loop, color);
    }
  }

  void Fan(const std::vector<uint32_t>& loop, Color color) {
    Vec3 centre;
    for (uint32_t p : loop) centre = centre + outline_[p].position;
    centre = centre * (1.0f / static_cast<float>(loop.size()));
    Vec3 normal;
    for (size_t i = 0; i < loop.size(); ++i) {
      Vec3 a = outline_[loop[i]].position - centre, b = outline_[loop[(i + 1) % loop.size()]].position - centre;
      normal = normal + Cross(a, b);
    }
    if (normal.SqrMagnitude() < 1e-14f) return;
    normal = normal.Normalized();
    // The centre moves with the outline's bones, in the share each has around the loop.
    std::vector<float> k(loop.size(), 1.0f / static_cast<float>(loop.size()));
    std::vector<SkinWeights> sets;
    sets.reserve(loop.size());
    for (uint32_t p : loop) sets.push_back(outline_[p].skin);
    SkinWeights mid = skinned_ ? MixSkin(sets.data(), k.data(), static_cast<int>(sets.size())) : SkinWeights{};
    // A cut, not a lid: a pale rim of skin at the outline, then flesh sunk a little into the
    // stump, darker towards the middle.
    float radius = 0;
    for (uint32_t p : loop) radius += (outline_[p].position - centre).Magnitude();
    radius /= static_cast<float>(loop.size());
    const float depth = std::min(kCapInset * radius, kCapInsetMax);
    caps_.push_back({centre, normal, radius, depth});
    const Color rim = Lerp(color, kSkinRim, 0.55f), deep = Lerp(color, Color{0.18f, 0.01f, 0.01f, color.a}, 0.45f);
    uint32_t c = Push(centre - normal * depth, normal, {0.5f, 0.5f}, deep, mid);
    const size_t n = loop.size();
    std::vector<uint32_t> outer(n), inner(n);
    for (size_t i = 0; i < n; ++i) {
      const Point& o = outline_[loop[i]];
      outer[i] = Push(o.position, normal, {0, 0}, rim, o.skin);
      SkinWeights pair[2] = {o.skin, mid};
      float w[2] = {1 - kCapRing, kCapRing};
      Vec3 at = Lerp(o.position, centre, kCapRing) - normal * depth;
      inner[i] = Push(at, normal, {0.25f, 0.25f}, color, skinned_ ? MixSkin(pair, w, 2) : SkinWeights{});
    }
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      out_.indices.insert(out_.indices.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
      out_.indices.insert(out_.indices.end(), {c, inner[i], inner[j]});
    }
  }

  static constexpr float kCapInset = 0.12f;      // how far the flesh sinks, as a share of the radius
  static constexpr float kCapInsetMax = 0.012f;  // and at most, metres
  static constexpr float kCapRing = 0.18f;   // how far in the skin's rim reaches
  static constexpr Color kSkinRim{0.86f, 0.58f, 0.5f, 1};

  // Faces of the kept part that the cut lays open (a piece's own end inside the clothes, just
  // under a cap, facing the same way) would show through the sunk flesh: they take its colour.
  void Expose(size_t kept, Color color) {
    for (const CapInfo& cap : caps_)
      for (size_t i = 0; i < kept; ++i) {
        const Vec3 d = out_.positions[i] - cap.centre;
        const float below = -Dot(d, cap.normal);
        if (below < -1e-4f || below > cap.depth * 2 + 0.02f) continue;
        if (Dot(out_.normals[i], cap.normal) < 0.7f) continue;
        const Vec3 across = d + cap.normal * below;
        if (across.Magnitude() > cap.radius * 0.9f) continue;
        out_.colors[i] = color;
      }
  }

  struct CapInfo {
    Vec3 centre, normal;
    float radius, depth;
  };
  std::vector<CapInfo> caps_;

  const MeshData& in_;
  const std::vector<float>& f_;
  bool skinned_ = false, colored_ = false;
  std::vector<uint32_t> weld_;
  std::vector<uint32_t> kept_;
  std::unordered_map<PairKey, uint32_t, PairHash> crossings_;
  std::unordered_map<PairKey, uint32_t, PairHash> points_;
  std::vector<Point> outline_;
  std::vector<std::pair<uint32_t, uint32_t>> segments_;
  MeshData out_;
};

}  // namespace

MeshData CutMesh(const MeshData& mesh, const std::vector<float>& field, Color capColor) {
  if (field.size() != mesh.positions.size() || mesh.normals.size() != mesh.positions.size() ||
      mesh.uvs.size() != mesh.positions.size())
    return {};
  return Cutter(mesh, field).Run(capColor);
}

}  // namespace sk
