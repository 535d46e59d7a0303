// A developer's panel of one-shot calls to the game server: granting boosters, reading the
// inventory, copying the account server's identity and inventory over, setting the level. No
// screen of the game uses it; it needs a server started with its test operations.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/records/booster.h"

namespace mv {

class PlayfabIAPTest : public Component {
 public:
  struct BoosterWithCount {
    BoosterType type = BoosterType::None;
    int count = 0;
  };

  std::vector<InventoryData> customServerInventory;
  int gemCount = 0;
  int playerLevel = 0;

  void GrantItemToUser();
  void GetUserInventory();
  void PlayfabCheckCustomServerID();
  void PlayfabGetUserData();
  void PlayfabUpdateUserData();
  void PlayerWinsLevel(int level);
  void PlayerEarnsFreeBooster(BoosterType boosterType, int count);
  void SetPlayerLevel(int level);
  void StoreSyncDatas(std::vector<InventoryData> customServerInventoryData, int gemCountData,
                      int playerLevelData);
  /// Copies the account server's inventory, gems and level to the game server.
  void SyncInventoryWithPlayfab();
  void GiveUserBoosters(const std::vector<BoosterWithCount>& list,
                        const std::vector<std::string>& names);
  void SyncBoosterCounts(const std::vector<BoosterWithCount>& list);
  static std::vector<std::string> GenerateBoosterArrayForGrantItemsToUser(
      const std::vector<BoosterWithCount>& list);
};

}  // namespace mv
