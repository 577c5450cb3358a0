#include "registration.h"

#include "ads/ads_registration.h"
#include "ai/actions/game_actions_install.h"
#include "ai/enemies/enemy_registration.h"
#include "ai/goals/game_goals_install.h"
#include "ai/planner_factory.h"
#include "anim/anim_registration.h"
#include "audio/game_audio_registration.h"
#include "core/core_registration.h"
#include "hud/hud_registration.h"
#include "platform/audio/audio_components.h"
#include "platform/clips/clip_components.h"
#include "platform/data_dir.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/sqlite_key_value_store.h"
#include "player/player_effects_registration.h"
#include "player/player_registration.h"
#include "menus/menu_registration.h"
#include "sample_components.h"
#include "shop/shop_registration.h"
#include "world/world_registration.h"

namespace sk {

void RegisterAllComponents() {
  // Engine components first: game components' fields may name engine types.
  RegisterPhysicsComponents();
  RegisterClipComponents();
  RegisterAudioComponents();
  RegisterRenderComponents();
  RegisterCoreComponents();
  RegisterAnimComponents();
  RegisterEnemyComponents();
  RegisterWorldComponents();
  RegisterHudComponents();
  RegisterPlayerComponents();
  RegisterPlayerEffectsComponents();
  RegisterMenuComponents();
  RegisterShopComponents();
  RegisterAdsComponents();
  RegisterGameAudioComponents();
  RegisterSampleComponents();
  InstallPlanner();  // before the first actor is built
  InstallGameGoals();
  InstallGameActions();
}

bool OpenUserStore(const std::string& dataDirOption, std::unique_ptr<KeyValueStore>& out, std::string& error) {
  std::optional<std::string> dir = PrepareDataDir(dataDirOption);
  if (!dir) {
    // No place for saves: play on, but nothing will be kept.
    LogWarning("no data directory: progress will not be saved this run");
    out = std::make_unique<MemoryKeyValueStore>();
    return true;
  }
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(StoreFilePath(*dir));
  switch (r.status) {
    case SqliteKeyValueStore::E_OpenStatus::Ok:
    case SqliteKeyValueStore::E_OpenStatus::Recovered:
      out = std::move(r.store);
      return true;
    case SqliteKeyValueStore::E_OpenStatus::Locked:
      // Another running copy owns the saves: touch nothing and let the player know.
      error = r.message;
      return false;
    case SqliteKeyValueStore::E_OpenStatus::Failed:
      // The file cannot be opened at all (permissions, I/O): play on, say that nothing is kept.
      Log("%s This run's progress will not be saved.", r.message.c_str());
      out = std::make_unique<MemoryKeyValueStore>();
      return true;
  }
  return false;
}

}  // namespace sk
