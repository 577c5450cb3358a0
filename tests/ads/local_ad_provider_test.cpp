/*
 * Steps the local provider by hand and compares the callbacks it delivers, recorded as strings in
 * one shared list. Load and show requests only queue events, and a later Step delivers them once
 * enough time has passed. The tests also cover the single showing per load and what becomes of
 * queued events when their advert is destroyed.
 */
#include "ads/local_ad_provider.h"

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/random.h"

namespace sk::test {
namespace {

class LocalProviderTest : public AdsTest {
 protected:
  // Injected random values are static state and would otherwise outlive the test that set them.
  ~LocalProviderTest() override { Random::ClearInjected(); }
  // Loads a fresh rewarded advert and records its events.
  std::unique_ptr<RewardedAd> Load(std::string unit) {
    auto ad = Sdk().CreateRewardedAd(std::move(unit));
    ad->OnAdLoaded = [this] { events.push_back("loaded"); };
    ad->OnAdFailedToLoad = [this](std::string_view e) { events.push_back("failed: " + std::string(e)); };
    ad->OnAdOpening = [this] { events.push_back("opening"); };
    ad->OnAdFailedToShow = [this](std::string_view e) { events.push_back("show failed: " + std::string(e)); };
    ad->OnUserEarnedReward = [this](double a) { events.push_back("reward " + std::to_string(static_cast<int>(a))); };
    ad->OnAdClosed = [this] { events.push_back("closed"); };
    ad->LoadAd(AdRequest{});
    return ad;
  }
  std::vector<std::string> events;
};

TEST_F(LocalProviderTest, LoadOutcomes) {
  const struct {
    const char* name;
    std::string unit;
    bool online;
    int failures;
    float fill;
    const char* expected;
  } cases[] = {
      {"filled", "unit", true, 0, 1, "loaded"},
      {"offline", "unit", false, 0, 1, "failed: Network error"},
      {"no unit id", "", true, 0, 1, "failed: Invalid ad unit id"},
      {"scripted failure", "unit", true, 1, 1, "failed: Internal error"},
      {"no fill", "unit", true, 0, 0.0f, "failed: No fill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Sdk().networkReachable = c.online;
    Sdk().failNextLoads = c.failures;
    Sdk().fillRate = c.fill;
    auto ad = Load(c.unit);
    EXPECT_TRUE(events.empty());  // never from inside LoadAd
    EXPECT_TRUE(ad->IsBusy());
    // 0.49 s and then 0.02 s straddle the 0.5 s load time, so failures are shown to take as long
    // as a successful load.
    Sdk().Step(0.49f);
    EXPECT_TRUE(events.empty());
    Sdk().Step(0.02f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.expected);
    EXPECT_EQ(ad->IsLoaded(), std::string(c.expected) == "loaded");
  }
}

TEST_F(LocalProviderTest, ShowingRunsOnceAndAnUnloadedAdvertFailsToShow) {
  auto ad = Load("unit");
  ad->Show();
  // A zero step delivers the refusal without advancing the load still in progress, which then
  // completes after the full 0.5 s below.
  Sdk().Step(0);
  EXPECT_EQ(events.back(), "show failed: Ad is not ready");
  Sdk().Step(0.5f);
  ASSERT_TRUE(ad->IsLoaded());
  events.clear();
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  Sdk().Step(0);
  // The reward and the close both fall due in this one step, a second after the opening.
  Sdk().Step(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward 10", "closed"}));
  ad->Show();  // shown once: it must be loaded again
  Sdk().Step(0);
  EXPECT_EQ(events.back(), "show failed: Ad is not ready");
}

TEST_F(LocalProviderTest, DroppingAnAdvertDropsItsPendingEvents) {
  {
    auto ad = Load("unit");
    EXPECT_EQ(Sdk().PendingEvents(), 1);
  }
  EXPECT_EQ(Sdk().PendingEvents(), 0);
  Sdk().Step(1);
  EXPECT_TRUE(events.empty());
  // A reward handler that drops its advert gets no close afterwards.
  std::unique_ptr<RewardedAd> ad = Load("unit");
  Sdk().Step(0.5f);
  // Replaces the recording handler from Load. It destroys the advert in the middle of the step
  // that would also deliver the close, so that event has to be dropped. The push comes before the
  // reset because the handler belongs to the advert and its captures may go with it.
  ad->OnUserEarnedReward = [&](double) {
    events.push_back("reward");
    ad.reset();
  };
  ad->Show();
  Sdk().Step(0);
  Sdk().Step(1);
  EXPECT_EQ(events.back(), "reward");
}

}  // namespace
}  // namespace sk::test
