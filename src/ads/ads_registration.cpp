/*
 * Ties the type name of each advert component to its class, and its field names to members,
 * through the ComponentRegistry.
 */
#include "ads/ads_registration.h"

#include "ads/full_screen_ads.h"
#include "ads/rewarded_ads.h"
#include "ads/support_script.h"
#include "platform/audio/sound_field.h"
#include "platform/component_registry.h"

namespace sk {

void RegisterAdsComponents() {
  auto& r = ComponentRegistry::Get();
  // The name string and the member pointer are separate, so renaming a member leaves the
  // registered name as it was; keep the strings, odd spellings included, wherever existing scene
  // data uses them. _Money, isRewardedUser and the other running values are not registered and
  // begin at their in-class defaults.
  r.Register<RewardedAds>("RewardedAds")
      .Field("debugMode", &RewardedAds::debugMode)
      .Field("debug", &RewardedAds::debug)
      .Field("kazandii", &RewardedAds::kazandii)
      .Field("kaybettii", &RewardedAds::kaybettii)
      .Field("kazandik", &RewardedAds::kazandik)
      .Field("kaybettik", &RewardedAds::kaybettik)
      .Field("kacParamVar", &RewardedAds::kacParamVar)
      .Field("kazandikKapanmaSuresi", &RewardedAds::kazandikKapanmaSuresi)
      .Field("kaybettikKapanmaSuresii", &RewardedAds::kaybettikKapanmaSuresii)
      .Field("adsId", &RewardedAds::adsId)
      .Field("adsIdIos", &RewardedAds::adsIdIos);
  // Runtime state such as interstitial and kontrol stays out here too.
  r.Register<FullScreenAds>("FullScreenAds")
      .Field("hemenBaslat", &FullScreenAds::hemenBaslat)
      .Field("yenidenYuklemeSuresi", &FullScreenAds::yenidenYuklemeSuresi)
      .Field("gostermeSuresi", &FullScreenAds::gostermeSuresi)
      .Field("reklamYenidenGosterilsinMi", &FullScreenAds::reklamYenidenGosterilsinMi)
      .Field("reklamiYenidenGoster", &FullScreenAds::reklamiYenidenGoster)
      .Field("interstitialAdId", &FullScreenAds::interstitialAdId)
      .Field("interstitialAdIdIos", &FullScreenAds::interstitialAdIdIos);
  r.Register<SupportScript>("SupportScript").Field("support", &SupportScript::support).Field("sure", &SupportScript::sure);
}

}  // namespace sk
