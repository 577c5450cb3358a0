#pragma once
// The interstitial advert component (FullScreenAds, src/ads): the hero's agent starts a show cycle
// on every third death.
namespace sk {

class IFullScreenAds {
 public:
  virtual ~IFullScreenAds() = default;
  // Starts a show cycle (the advert comes up a few seconds later).
  virtual void reklamiGosterButton() = 0;
  // Shows the interstitial now when one is loaded, else reloads.
  virtual void reklamiHemenGoster() = 0;

  static IFullScreenAds* Instance() { return s_instance; }
  static void SetInstance(IFullScreenAds* ads) { s_instance = ads; }

 private:
  inline static IFullScreenAds* s_instance = nullptr;
};

}  // namespace sk
