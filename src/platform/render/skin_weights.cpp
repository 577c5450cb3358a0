/*
 * Computes which bones move a body vertex and by how much. LinkSkinChains runs first, once parents
 * and segments are set, because WeighVertex reads the chain links it stores. WeighVertex starts
 * with the whole weight on the piece's owner, hands parts of it across the joints at either end
 * and to the followed bones, then gives the owner what remains. The result is cut to four bones
 * and rescaled.
 */
#include "platform/render/skin_weights.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sk {
namespace {

// Smooth ramp from 0 at edge0 to 1 at edge1, flat at both ends; the floor on the divisor keeps
// equal edges from dividing by zero.
float Step(float edge0, float edge1, float x) {
  float t = Clamp01((x - edge0) / std::max(edge1 - edge0, 1e-6f));
  return t * t * (3 - 2 * t);
}

// The blend half-width and the girth of the joint where `child`'s part meets its parent's.
float JointWidth(const SkinBone& child) { return std::clamp(0.8f * child.radius, 0.03f, 0.08f); }
float JointGirth(const SkinBone& child) { return 1.7f * child.radius; }

// How much a point `r` from the joint's axis still bends at the joint.
float WithinGirth(const SkinBone& child, float r) {
  // For a radius of 0.1 the girth is 0.17: full bending up to there, fading to none at 0.255.
  float g = JointGirth(child);
  return 1 - Step(g, 1.5f * g, r);
}

// Distance of p from the axis line of bone b, and its position along it.
void AlongBone(const SkinBone& b, Vec3 p, float& s, float& r) {
  Vec3 d = p - b.start;
  s = Dot(d, b.dir);
  r = (d - b.dir * s).Magnitude();
}

float DistanceToSegment(const SkinBone& b, Vec3 p) {
  Vec3 d = p - b.start;
  float s = std::clamp(Dot(d, b.dir), 0.0f, b.length);
  return (d - b.dir * s).Magnitude();
}

}  // namespace

void LinkSkinChains(std::vector<SkinBone>& bones) {
  for (SkinBone& b : bones) b.chainChild = -1;
  for (size_t c = 0; c < bones.size(); ++c) {
    SkinBone& child = bones[c];
    if (child.parent < 0 || !child.hasPart || !child.jointAtStart) continue;
    SkinBone& parent = bones[static_cast<size_t>(child.parent)];
    // A parent keeps one chain child: the lowest-indexed bone that qualifies wins.
    if (!parent.hasPart || parent.chainChild >= 0) continue;
    Vec3 end = parent.start + parent.dir * parent.length;
    if ((end - child.start).Magnitude() < 0.02f) parent.chainChild = static_cast<int>(c);
  }
}

SkinWeights WeighVertex(const std::vector<SkinBone>& bones, const SkinPiece& piece, Vec3 p) {
  struct Share {
    int bone;
    float w;
  };
  Share shares[8];
  int n = 0;
  auto give = [&](int bone, float w) {
    // Bone -1 means no bone, and negligible shares are dropped so they don't take up a slot.
    if (bone < 0 || w <= 1e-4f) return;
    for (int i = 0; i < n; ++i)
      if (shares[i].bone == bone) {
        shares[i].w += w;
        return;
      }
    if (n < 8) shares[n++] = {bone, w};
  };
  float own = 1;
  const SkinBone& b = bones[static_cast<size_t>(piece.owner)];
  if (!piece.rigid && b.hasPart) {
    float s, r;
    AlongBone(b, p, s, r);
    if (b.jointAtStart && b.parent >= 0) {
      float h = JointWidth(b);
      // A radius of 0.05 gives h = 0.04: on the joint plane (s = 0) the parent gets half, at s =
      // 0.04 nothing.
      float w = (1 - Step(-h, h, s)) * WithinGirth(b, r);
      give(b.parent, w);
      own -= w;
    }
    if (b.chainChild >= 0) {
      const SkinBone& c = bones[static_cast<size_t>(b.chainChild)];
      float sc, rc;
      AlongBone(c, p, sc, rc);
      float h = JointWidth(c);
      // Mirrors the start joint: here the share grows as the vertex passes beyond the child's
      // start.
      float w = Step(-h, h, sc) * WithinGirth(c, rc);
      give(b.chainChild, w);
      own -= w;
    }
  }
  if (!piece.follow.empty() && piece.top > piece.bottom) {
    float hang = Clamp01((piece.top - p.y) / (piece.top - piece.bottom));
    // Halfway down, hang is 0.5 and the smooth curve also gives 0.5, so a followAmount of 0.8
    // hands over 0.4.
    float share = piece.followAmount * hang * hang * (3 - 2 * hang);
    float near[8], total = 0;
    size_t k = std::min<size_t>(piece.follow.size(), 8);
    for (size_t i = 0; i < k; ++i) {
      float d = DistanceToSegment(bones[static_cast<size_t>(piece.follow[i])], p);
      // Inverse square distance; the small term keeps a vertex lying on the bone finite, at 1000
      // against about 91 for a bone 0.1 away.
      near[i] = 1 / (d * d + 1e-3f);
      total += near[i];
    }
    for (size_t i = 0; i < k; ++i) {
      float w = share * near[i] / total;
      give(piece.follow[i], w);
      own -= w;
    }
  }
  if (own < 0) {
    // Both joints of a very short part overlap: scale the others back so the total stays 1.
    float others = 1 - own;
    // What was handed out adds up to 1 - own, so an own of -0.25 divides the others by 1.25.
    for (int i = 0; i < n; ++i) shares[i].w /= others;
    own = 0;
  }
  give(piece.owner, std::max(own, 0.0f));
  for (int i = 1; i < n; ++i)  // heaviest first
    for (int k = i; k > 0 && shares[k].w > shares[k - 1].w; --k) std::swap(shares[k], shares[k - 1]);
  SkinWeights out;
  float total = 0;
  // Dividing by the sum of the kept weights brings them back to 1 after lighter bones are cut.
  for (int i = 0; i < std::min(n, 4); ++i) total += shares[i].w;
  for (int i = 0; i < 4; ++i) {
    out.bone[i] = i < n ? static_cast<uint8_t>(shares[i].bone) : 0;
    out.weight[i] = i < n ? shares[i].w / total : 0;
  }
  if (n == 0) out = SkinWeights{}, out.bone[0] = static_cast<uint8_t>(piece.owner);
  return out;
}

}  // namespace sk
