// Particle simulation: repeatable, bounded by its pool, obeying the emission rules.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/particle_emitter.h"
#include "platform/render/render_world.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// Drives particle emitters by hand and checks how many particles live, where they are and how fast
// they move. Make puts an emitter on a node at a fixed place with a fixed seed; the tests then
// change its fields, start it with Play or Emit, and step it with Simulate, so no real time is
// involved. Only the last test leaves the stepping to the engine's frames, which reach the
// emitters through the render world.
class ParticleTest : public test::EngineTest {
 protected:
  ParticleEmitter* Make(E_ParticlePreset preset, int seed = 7) {
    SceneNode* n = engine->CreateNode("Emitter");
    n->SetPosition({1, 2, 3});
    auto* e = n->AddComponent<ParticleEmitter>();
    e->preset = preset;
    e->seed = seed;
    e->Awake();  // fields set after creation: apply them again, as a scene file would before Awake
    return e;
  }
  static std::vector<Vec3> Positions(const ParticleEmitter& e) {
    std::vector<Vec3> out;
    for (int i = 0; i < e.ParticleCount(); ++i) out.push_back(e.Particles()[i].position);
    return out;
  }
};

// The three emitters share position, preset and steps, 12 of 1/60 s, so the seed is the only
// difference. Positions are compared exactly, without a tolerance.
TEST_F(ParticleTest, SameSeedSameStepsGiveTheSameParticles) {
  ParticleEmitter* a = Make(E_ParticlePreset::Blood);
  ParticleEmitter* b = Make(E_ParticlePreset::Blood);
  ParticleEmitter* other = Make(E_ParticlePreset::Blood, 8);
  for (ParticleEmitter* e : {a, b, other}) e->Play();
  for (int i = 0; i < 12; ++i)
    for (ParticleEmitter* e : {a, b, other}) e->Simulate(1.0f / 60);
  ASSERT_GT(a->ParticleCount(), 0);
  EXPECT_EQ(Positions(*a), Positions(*b));
  EXPECT_NE(Positions(*a), Positions(*other));
}

TEST_F(ParticleTest, BurstRateLifetimeAndStop) {
  ParticleEmitter* e = Make(E_ParticlePreset::None);
  e->burst = 5;
  e->rate = 60;
  // Longer than the 0.6 s simulated here, so it is Stop, not the end of the duration, that ends
  // the emission.
  e->duration = 1;
  e->lifetime = {0.5f, 0.5f};
  e->gravity = 0;
  e->Play();
  EXPECT_EQ(e->ParticleCount(), 5);
  e->Simulate(0.1f);  // 6 more from the rate
  EXPECT_EQ(e->ParticleCount(), 11);
  // Stop ends the emission but leaves living particles to finish, so the emitter stays alive until
  // the last one is gone.
  e->Stop();
  EXPECT_TRUE(e->IsAlive());
  for (int i = 0; i < 5; ++i) e->Simulate(0.1f);
  EXPECT_EQ(e->ParticleCount(), 0) << "all lived their half second";
  EXPECT_FALSE(e->IsAlive());
  EXPECT_TRUE(e->WorldBounds().IsEmpty());
}

TEST_F(ParticleTest, ParticlesLeaveWithinTheConeAtTheGivenSpeedAndFallUnderGravity) {
  ParticleEmitter* e = Make(E_ParticlePreset::None);
  e->burst = 200;
  e->maxParticles = 200;
  e->Awake();
  // Fields written after Awake still count, because the burst is emitted by Play.
  e->spread = 20;
  e->speed = {2, 4};
  e->gravity = 1;
  e->Play();
  for (int i = 0; i < e->ParticleCount(); ++i) {
    Vec3 v = e->Particles()[i].velocity;
    EXPECT_LE(Angle(v, Vec3::Up()), 20.01f);
    EXPECT_GE(v.Magnitude(), 2 - 1e-4);
    EXPECT_LE(v.Magnitude(), 4 + 1e-4);
  }
  float before = e->Particles()[0].velocity.y;
  e->Simulate(0.1f);
  // Gravity is a multiple of 9.81 m/s²: a factor of 1 over 0.1 s takes 0.981 off the upward speed.
  EXPECT_NEAR(e->Particles()[0].velocity.y, before - 0.981f, 1e-3);
  EXPECT_FALSE(e->WorldBounds().IsEmpty());
}

TEST_F(ParticleTest, AFullPoolDropsNewParticlesWithOneLogLine) {
  ParticleEmitter* e = Make(E_ParticlePreset::None);
  e->maxParticles = 10;
  e->lifetime = {5, 5};
  e->Awake();
  // Ten of the 25 fit and 15 are dropped; the next call drops all 5. Nothing is simulated in
  // between, so no slot frees up, and both overflows together log one line.
  e->Emit(25);
  e->Emit(5);
  EXPECT_EQ(e->ParticleCount(), 10);
  EXPECT_EQ(log.Count("pool of 10 particles is full"), 1);
}

TEST_F(ParticleTest, PresetsSetTheirLookAndTheRenderWorldAdvancesLiveEmitters) {
  ParticleEmitter* sparks = Make(E_ParticlePreset::Sparks);
  EXPECT_EQ(sparks->DrawMaterial().Blend(), E_BlendMode::Additive);
  EXPECT_EQ(Make(E_ParticlePreset::Blood)->DrawMaterial().Blend(), E_BlendMode::Alpha);
  sparks->Play();
  int n = sparks->ParticleCount();
  ASSERT_GT(n, 0);
  // No call to Simulate here: the count can only fall to 0 if the engine's frames advance the
  // emitter.
  Frames(30);  // half a second: sparks live at most 0.35 s
  EXPECT_EQ(sparks->ParticleCount(), 0);
}

}  // namespace
}  // namespace sk
