#pragma once
// An engine with a Game and the local advert provider, which steps with the frame. Each test
// starts from the provider's defaults (filled, online, 0.5 s loads, 1 s showings).
#include "ads/ad_provider.h"
#include "ads/local_ad_provider.h"
#include "support/engine_fixture.h"
#include "world/game.h"

namespace sk::test {

class AdsTest : public EngineTest {
 protected:
  AdsTest() {
    AdProvider::SetCurrent(nullptr);
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  LocalAdProvider& Sdk() { return engine->System<LocalAdProvider>(); }
  // Runs frames for `seconds` of time (scaled and real alike at time scale 1).
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  Game* game = nullptr;
};

}  // namespace sk::test
