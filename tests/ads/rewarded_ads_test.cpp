#include "ads/rewarded_ads.h"

#include <climits>

#include "ads_fixture.h"
#include "platform/key_value_store.h"
#include "platform/render/ui_label.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

class RewardedAdsTest : public AdsTest {
 protected:
  // The earn-coins screen: the component, its two panels (hidden) and its two labels.
  RewardedAds* MakeScreen() {
    SceneNode* screen = engine->CreateNode("EarnCoins");
    screen->SetActive(false);  // fields are scene data: set before it wakes
    won = engine->CreateNode("Won");
    lost = engine->CreateNode("Lost");
    won->SetActive(false);
    lost->SetActive(false);
    balance = engine->CreateNode("Balance")->AddComponent<UiLabel>();
    debug = engine->CreateNode("Debug")->AddComponent<UiLabel>();
    auto* ads = screen->AddComponent<RewardedAds>();
    ads->adsId = "rewarded-unit";
    ads->kazandik = won->Handle();
    ads->kaybettik = lost->Handle();
    ads->kacParamVar.node = balance->Node().Handle();
    ads->debug.node = debug->Node().Handle();
    screen->SetActive(true);
    return ads;
  }
  KeyValueStore& Store() { return *engine->Store(); }
  SceneNode* won = nullptr;
  SceneNode* lost = nullptr;
  UiLabel* balance = nullptr;
  UiLabel* debug = nullptr;
};

TEST_F(RewardedAdsTest, EarnButtonBeforeTheAdvertLoadedDoesNothing) {
  RewardedAds* ads = MakeScreen();
  EXPECT_EQ(debug->text, "Yükleniyor");
  EXPECT_FALSE(debug->Enabled());  // debugMode is off
  ads->OdulluReklamiGoster();
  Seconds(0.2f);
  EXPECT_EQ(Sdk().showsStarted, 0);
  Seconds(0.5f);
  EXPECT_TRUE(ads->rewardedAd->IsLoaded());
  EXPECT_EQ(debug->text, "Yüklendiiiiiii");
  EXPECT_TRUE(log.Contains("Ödüllü Reklam Yüklendi Hacı Abi..."));
}

// The reward goes to the stored balance of the game type being played: 500 coins whatever the
// advert reports, on top of the stored value (or of Game's coins when none is stored).
TEST_F(RewardedAdsTest, EarnedRewardCreditsFiveHundredToTheCurrentSlot) {
  const struct {
    E_GameType type;
    const char* key;
    bool stored;
    int storedCoins;
    int gameCoins;
    int expected;
  } cases[] = {
      {E_GameType::SinglePlayer, "SinglePlayerMoney", true, 1200, 50, 1700},
      {E_GameType::SinglePlayer, "SinglePlayerMoney", false, 0, 300, 800},
      {E_GameType::ChapterOnly, "ChapterOnlyMoney", true, 10, 999, 510},
      {E_GameType::Survival, "SurvivalMoney", true, 0, 0, 500},
      // A damaged balance reads through the checked read: negative as 0, the top stays the top.
      {E_GameType::ChapterOnly, "ChapterOnlyMoney", true, -5000, 20, 500},
      {E_GameType::ChapterOnly, "ChapterOnlyMoney", true, INT_MAX, 20, Game::kMaxMoney},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Store().DeleteAll();
    game->_GameType = c.type;
    game->SetMoney(c.gameCoins);
    if (c.stored) Store().SetInt(c.key, c.storedCoins);
    Sdk().rewardAmount = 7.9;
    RewardedAds* ads = MakeScreen();
    Seconds(0.6f);
    ads->OdulluReklamiGoster();
    Seconds(1.2f);  // opening, one second of advert, reward, close
    EXPECT_EQ(Store().GetInt(c.key, -1), c.expected);
    EXPECT_EQ(game->Money(), c.expected);
    EXPECT_EQ(balance->text, std::to_string(c.expected));
    for (const char* other : {"SinglePlayerMoney", "ChapterOnlyMoney", "SurvivalMoney"})
      if (std::string(other) != c.key) {
        EXPECT_FALSE(Store().HasKey(other)) << other;
      }
    EXPECT_EQ(ads->_Money, 7);
    EXPECT_TRUE(won->ActiveSelf());
    EXPECT_FALSE(lost->ActiveSelf());
    EXPECT_FALSE(ads->isRewardedUser);
    EXPECT_NE(ads->rewardedAd->State(), Advert::E_State::Shown);  // a fresh advert is on its way
    Seconds(5.5f);
    EXPECT_TRUE(won->ActiveSelf());  // 0.1 s + 6 s in all
    Seconds(0.7f);
    EXPECT_FALSE(won->ActiveSelf());
    engine->Destroy(&ads->Node());
    Frames(1);
  }
}

TEST_F(RewardedAdsTest, ClosingEarlyCreditsNothingAndShowsTheNotEarnedPanel) {
  game->_GameType = E_GameType::SinglePlayer;
  Store().SetInt("SinglePlayerMoney", 40);
  Sdk().showOutcome = LocalAdProvider::E_ShowOutcome::CloseEarly;
  RewardedAds* ads = MakeScreen();
  Seconds(0.6f);
  ads->OdulluReklamiGoster();
  Seconds(1.2f);
  EXPECT_EQ(Store().GetInt("SinglePlayerMoney"), 40);
  EXPECT_EQ(debug->text, "Yükleniyor");  // closed, and the next advert already requested
  EXPECT_TRUE(log.Contains("Ödüllü Reklam Kapandı Hacı Abi..."));
  EXPECT_TRUE(lost->ActiveSelf());
  EXPECT_FALSE(won->ActiveSelf());
  Seconds(2.5f);
  EXPECT_TRUE(lost->ActiveSelf());
  Seconds(0.7f);
  EXPECT_FALSE(lost->ActiveSelf());
}

TEST_F(RewardedAdsTest, PanelCloseButtonsStopTheJingleAndHideThePanel) {
  RewardedAds* ads = MakeScreen();
  Frames(1);
  ads->test();  // the earned panel without coins
  EXPECT_TRUE(won->ActiveSelf());
  Seconds(0.5f);
  ads->KazandikAbiButton();
  EXPECT_FALSE(won->ActiveSelf());
  won->SetActive(true);
  Seconds(7);  // the stopped routine no longer hides it
  EXPECT_TRUE(won->ActiveSelf());
  EXPECT_EQ(Store().GetInt("ChapterOnlyMoney", -1), -1);
}

TEST_F(RewardedAdsTest, FailedLoadsAreRetriedAtOnceAndFailedShowingsOnlyTell) {
  Sdk().failNextLoads = 2;
  RewardedAds* ads = MakeScreen();
  Seconds(0.55f);
  EXPECT_EQ(Sdk().loadsStarted, 2);
  EXPECT_EQ(debug->text, "Yükleniyor");
  Seconds(1.0f);
  EXPECT_EQ(Sdk().loadsStarted, 3);
  EXPECT_TRUE(ads->rewardedAd->IsLoaded());
  EXPECT_EQ(log.Count("Ödüllü Reklam Yüklenmediyse Tekrar Yüklerim Hacı Abi..."), 2);

  Sdk().showOutcome = LocalAdProvider::E_ShowOutcome::FailToShow;
  ads->OdulluReklamiGoster();
  Frames(2);
  EXPECT_EQ(debug->text, "Gösterilemiyor");
  EXPECT_TRUE(log.Contains("Ödüllü Reklam Açılmıyor Hacı Abi..."));
  EXPECT_FALSE(won->ActiveSelf());
  EXPECT_FALSE(lost->ActiveSelf());
}

TEST_F(RewardedAdsTest, BackOnlineRequestsExactlyOnceOnTheFirstReachableFrame) {
  Sdk().loadSeconds = 30;  // no answers in this test: only the requests count
  RewardedAds* ads = MakeScreen();
  Frames(1);
  Sdk().networkReachable = false;
  Frames(5);
  EXPECT_TRUE(ads->kontrol);
  EXPECT_EQ(log.Count("Rewarded Ads - İnternet Bağlantısı Yok."), 5);
  const int before = Sdk().loadsStarted;
  Sdk().networkReachable = true;
  Frames(1);
  EXPECT_EQ(Sdk().loadsStarted, before + 1);
  EXPECT_FALSE(ads->kontrol);
  EXPECT_EQ(log.Count("Rewarded Ads - İnternet Bağlantısı Geldi."), 1);
  Frames(10);
  EXPECT_EQ(Sdk().loadsStarted, before + 1);
}

TEST_F(RewardedAdsTest, OfflineLoadsFailAndTheReplacedAdvertStaysQuiet) {
  Sdk().networkReachable = false;
  RewardedAds* ads = MakeScreen();
  Seconds(0.55f);
  EXPECT_EQ(debug->text, "Yükleniyor");  // failed, asked again
  Sdk().networkReachable = true;
  Seconds(1.1f);
  // The advert asked for while offline fails later; only the current one counts.
  EXPECT_TRUE(ads->rewardedAd->IsLoaded());
  EXPECT_EQ(debug->text, "Yüklendiiiiiii");
}

}  // namespace
}  // namespace sk::test
