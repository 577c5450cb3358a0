/*
 * Runs FullScreenAds against the local advert provider and checks when it loads, shows and
 * retries. MakeAds wakes a configured component, the tests advance time in fine or coarse frames,
 * and the results are read from the provider's counters and the captured log. Timing checks
 * bracket the expected moment, because events land on frame boundaries.
 */
#include "ads/full_screen_ads.h"

#include "ads_fixture.h"
#include "platform/game_time.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

class FullScreenAdsTest : public AdsTest {
 protected:
  FullScreenAds* MakeAds(bool startNow = true, bool repeat = true) {
    SceneNode* n = engine->CreateNode("Ads");
    // The node stays inactive until the unit id and both flags are set, so the component wakes
    // with the test's values and not with its defaults.
    n->SetActive(false);
    auto* ads = n->AddComponent<FullScreenAds>();
    ads->interstitialAdId = "interstitial-unit";
    ads->hemenBaslat = startNow;
    ads->reklamYenidenGosterilsinMi = repeat;
    n->SetActive(true);
    return ads;
  }
  // Frames of 0.1 s keep long waits cheap: 200 s takes 2000 frames instead of 12000. Adding 0.5
  // before the cast rounds to the nearest frame, since a product just under 53 would otherwise
  // lose one.
  void SecondsCoarse(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
};

// With the defaults an interstitial is offered 5.5 s after start and then every 65.5 s.
TEST_F(FullScreenAdsTest, ShowCycleOffersAnInterstitialEveryNSeconds) {
  MakeAds();
  // Times are absolute, and the loop advances by the difference. The rows sit on either side of
  // 5.5 s, 71 s (5.5 + 65.5) and 136.5 s.
  const struct {
    float at;
    int shows;
  } checks[] = {{5.4f, 0}, {5.7f, 1}, {70.9f, 1}, {71.3f, 2}, {136.4f, 2}, {136.9f, 3}};
  float now = 0;
  for (const auto& c : checks) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(Sdk().showsStarted, c.shows) << "at " << c.at << " s";
  }
  EXPECT_GE(log.Count("Reklam Açıldı Hacı Abi..."), 3);
  // The third showing opens near 136.5 s and lasts 1 s, so at 136.9 s only two closes can be
  // counted on.
  EXPECT_GE(log.Count("Reklamı Kapattın Hacı Abi..."), 2);
}

TEST_F(FullScreenAdsTest, WithoutRepeatTheCycleShowsOnce) {
  MakeAds(true, false);
  SecondsCoarse(200);
  EXPECT_EQ(Sdk().showsStarted, 1);
}

TEST_F(FullScreenAdsTest, CycleWaitsInGameTimeSoAPausedGameHoldsIt) {
  MakeAds();
  SecondsCoarse(3);
  // Ten seconds at scale 0 add nothing to the wait: 3 s before and 3 s after the pause make 6 s of
  // game time, just past the 5.5 s needed.
  Time::SetTimeScale(0);
  SecondsCoarse(10);
  EXPECT_EQ(Sdk().showsStarted, 0);
  Time::SetTimeScale(1);
  SecondsCoarse(3);
  EXPECT_EQ(Sdk().showsStarted, 1);
}

// What the hero's third death asks for: a loaded interstitial at once, else a reload.
TEST_F(FullScreenAdsTest, ShowNowUsesALoadedInterstitialOrReloads) {
  FullScreenAds* ads = MakeAds(false);
  ASSERT_EQ(IFullScreenAds::Instance(), ads);
  IFullScreenAds::Instance()->reklamiHemenGoster();  // nothing loaded yet
  Frames(1);
  EXPECT_EQ(Sdk().showsStarted, 0);
  const int loads = Sdk().loadsStarted;
  Seconds(0.55f);
  EXPECT_EQ(Sdk().loadsStarted, loads + 1);  // the reload after yenidenYuklemeSuresi
  Seconds(0.6f);
  ASSERT_TRUE(ads->interstitial->IsLoaded());
  IFullScreenAds::Instance()->reklamiHemenGoster();
  EXPECT_EQ(Sdk().showsStarted, 1);
  // The showing is counted inside the call, but its opening is reported on a later provider step,
  // so the log needs one more frame.
  Frames(1);
  EXPECT_TRUE(log.Contains("Reklam Açıldı Hacı Abi..."));
}

TEST_F(FullScreenAdsTest, ButtonStartsAnotherCycle) {
  FullScreenAds* ads = MakeAds(false);
  SecondsCoarse(1);
  ads->reklamiGosterButton();
  // The 5.5 s wait counts from the button press. 5.3 s later nothing has shown, although 6.3 s
  // have passed since the component started.
  SecondsCoarse(5.3f);
  EXPECT_EQ(Sdk().showsStarted, 0);
  SecondsCoarse(0.5f);
  EXPECT_EQ(Sdk().showsStarted, 1);
}

TEST_F(FullScreenAdsTest, ASecondInstanceRemovesItself) {
  FullScreenAds* first = MakeAds(false);
  SceneNode* secondNode = &MakeAds(false)->Node();  // the component itself is freed this frame
  Frames(2);
  EXPECT_EQ(FullScreenAds::Instance(), first);
  EXPECT_EQ(IFullScreenAds::Instance(), first);
  EXPECT_EQ(secondNode->GetComponent<FullScreenAds>(), nullptr);
  EXPECT_EQ(Sdk().loadsStarted, 1);  // only the first one asked for an interstitial
  engine->Destroy(&first->Node());
  Frames(1);
  EXPECT_EQ(FullScreenAds::Instance(), nullptr);
  EXPECT_EQ(IFullScreenAds::Instance(), nullptr);
}

TEST_F(FullScreenAdsTest, FailedLoadsRetryAndTheNetworkIsWatchedEveryFrame) {
  // The first load fails at 0.5 s and is repeated at once, so two loads have started by 0.55 s.
  // The second succeeds at about 1 s, inside the next wait.
  Sdk().failNextLoads = 1;
  MakeAds(false);
  Seconds(0.55f);
  EXPECT_EQ(log.Count("Reklam Yüklenmediyse Tekrar Yüklerim Hacı Abi..."), 1);
  EXPECT_EQ(Sdk().loadsStarted, 2);
  Seconds(0.55f);
  EXPECT_TRUE(log.Contains("Reklam Yüklendi Hacı Abi..."));

  // With 30 s loads no answer arrives during the rest of the test, so a new request can only come
  // from the network watch.
  Sdk().loadSeconds = 30;
  Sdk().networkReachable = false;
  Frames(4);
  EXPECT_EQ(log.Count("İnternet Bağlantısı Yok."), 4);
  const int loads = Sdk().loadsStarted;
  Sdk().networkReachable = true;
  Frames(3);
  EXPECT_EQ(Sdk().loadsStarted, loads + 1);
  EXPECT_EQ(log.Count("İnternet Bağlantısı Geldi."), 1);
}

TEST_F(FullScreenAdsTest, LeavingTheApplicationIsTold) {
  Sdk().showOutcome = LocalAdProvider::E_ShowOutcome::LeaveApplication;
  FullScreenAds* ads = MakeAds(false);
  Seconds(0.6f);
  ads->reklamiHemenGoster();
  Seconds(1.2f);
  EXPECT_TRUE(log.Contains("Napıyon Hacı Abi yaa..."));
  EXPECT_TRUE(log.Contains("Reklamı Kapattın Hacı Abi..."));
}

}  // namespace
}  // namespace sk::test
