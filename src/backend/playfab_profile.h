// The player as the backend knows them, and the changes that it has not heard of yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/booster.h"
#include "foundation/singleton.h"

namespace mv {

class PlayfabProfile : public Singleton<PlayfabProfile> {
 public:
  // TODO(backend): fill these three at login.
  std::string playfabID;
  /// Empty until the inventory has been read.
  std::vector<BoosterItemData> boosterItems;
  int gemCount = 0;

  // The offline cache. TODO(backend): send it when logged in.
  AllUsedBoosterData cachedAllUsedBoosterData;
  int cachedGem = 0;
  int cachedLevel = 1;

  void InitOfflineCaching();
  /// Does nothing while the player's record is a scratch one.
  void SaveCache() const;

  // TODO(backend): push lives, stars, events, name, cards and language, unless the player's record
  // is a scratch one.
  void SyncRemoteToLocal(std::optional<int> /*remotePC*/ = {}, bool /*firstTime*/ = false) {}

  void OnCreate() override { InitOfflineCaching(); }
};

}  // namespace mv
