// The inline rotation products and normalisation must give the math library's results bit for bit: every recorded
// replay's state hashes were made with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#define GLM_FORCE_XYZW_ONLY
#include <glm/gtc/quaternion.hpp>

#include "platform/math3d.h"

namespace sk {
namespace {

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

TEST(Math3dTest, RotationProductsAndNormalisingMatchTheMathLibraryBitForBit) {
  std::mt19937 rng(19);
  std::uniform_real_distribution<float> any(-3.0f, 3.0f);
  for (int i = 0; i < 20000; ++i) {
    // Unit rotations as the game makes them, and raw ones (unnormalised, zero parts).
    Quat a = Quat::Euler(any(rng) * 120, any(rng) * 120, any(rng) * 120);
    Quat b{any(rng), i % 7 == 0 ? 0.0f : any(rng), any(rng), any(rng)};
    Vec3 v{any(rng), i % 5 == 0 ? 0.0f : any(rng), any(rng)};
    glm::quat ga(a.w, a.x, a.y, a.z), gb(b.w, b.x, b.y, b.z);
    glm::vec3 gv(v.x, v.y, v.z);

    Quat ab = a * b;
    glm::quat gab = ga * gb;
    ASSERT_EQ(Bits(ab.x), Bits(gab.x)) << i;
    ASSERT_EQ(Bits(ab.y), Bits(gab.y)) << i;
    ASSERT_EQ(Bits(ab.z), Bits(gab.z)) << i;
    ASSERT_EQ(Bits(ab.w), Bits(gab.w)) << i;
    Quat n = b.Normalized();
    glm::quat gn = glm::normalize(gb);
    ASSERT_EQ(Bits(n.x), Bits(gn.x)) << i;
    ASSERT_EQ(Bits(n.y), Bits(gn.y)) << i;
    ASSERT_EQ(Bits(n.z), Bits(gn.z)) << i;
    ASSERT_EQ(Bits(n.w), Bits(gn.w)) << i;
    for (Quat q : {a, b}) {
      Vec3 r = q * v;
      glm::vec3 gr = glm::quat(q.w, q.x, q.y, q.z) * gv;
      ASSERT_EQ(Bits(r.x), Bits(gr.x)) << i;
      ASSERT_EQ(Bits(r.y), Bits(gr.y)) << i;
      ASSERT_EQ(Bits(r.z), Bits(gr.z)) << i;
    }
  }
}

}  // namespace
}  // namespace sk
