// The player as the server knows them, kept in step with the device: after each login the
// server's boosters and gems replace ours, and the play counts decide whether the server's lives,
// stars, events, profile and cards come down or ours go up. Changes of boosters, gems and the
// level made meanwhile wait in an offline cache until a flush sends them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/records/account.h"
#include "foundation/records/booster.h"
#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

namespace api {
struct Inventory;
}
struct WaitingAnswer;

struct SingleStringParam {
  std::string p = "0";

  void Fields(JsonFields& field);
};

/// Free-form strings that the server keeps beside the profile; entry 0 is the adventurer pack's
/// done flag.
struct AllSingleStringParamsPlayfab {
  static constexpr int kCount = 25;
  std::vector<SingleStringParam> customString = std::vector<SingleStringParam>(kCount);

  void Fields(JsonFields& field);
};

class PlayfabProfile : public Singleton<PlayfabProfile> {
 public:
  static constexpr std::string_view kBoostersKey = "playfab_cached_bought_boosters";
  static constexpr std::string_view kGemKey = "playfab_cached_gem";
  /// The end of unlimited lives that the profile last read from the server, on the server's
  /// clock: a purchase paid out before it is counted in it.
  static constexpr std::string_view kServerUnlimitedEndKey = "playfab_server_unlimited_life_end";
  static constexpr std::string_view kLevelKey = "playfab_cached_level";
  /// Set while the server has yet to hear the profile: a push was held back before the run's
  /// first sync, or failed. A tie of the play counts then goes up, not down.
  static constexpr std::string_view kPushOwedKey = "playfab_profile_push_owed";
  static constexpr int kOwedNothingUntilPulled = -1;
  static constexpr std::string_view kCustomParamsKey = "PlayfabCustomStringParams";
  /// The chosen avatar's place among the profile's pictures, which the push sends.
  static constexpr std::string_view kAvatarKey = "editProfileAvatarIndex";
  /// The longest profile name the server keeps, in bytes of UTF-8.
  static constexpr std::size_t kMostNameBytes = 100;
  /// Seconds between the server's acceptance of the booster deltas and the inventory's re-read.
  static constexpr float kReadAfterBoosterSync = 0.4f;

  std::string playfabID;
  /// The server's level as of the last profile read.
  int playerLevel = 0;
  /// The server's gems as of the last inventory read, with what it has yet to hear of.
  int gemCount = 0;
  /// The player's eleven booster slots as of the last inventory read. Empty until `Init`.
  std::vector<BoosterItemData> boosterItems;
  AllSingleStringParamsPlayfab stringParams;
  bool waitingLogin = false;
  /// The social network's friends who play, as the last friends list gave them; the friends
  /// popup takes out those it asked today.
  std::vector<FacebookFriendMV> fbFriends;
  bool isFacebookFriendsLoaded = false;
  int isCatOfferActive = 0, isHalloweenOfferActive = 0, isBlackFridayOfferActive = 0;
  /// When the cat-day and the seasonal offers end, on the server's clock: the title data
  /// "limitedOfferEnds" moves them. Past its end an offer shows neither its button nor its popup.
  DateTime catDayOfferEnd = MakeDateTime(2020, 8, 10);
  DateTime seasonalOfferEnd = MakeDateTime(2020, 12, 1);
  bool boostersSuccess = false, cardsSuccess = false;
  /// The play counts have been compared in this run; pushes wait for it.
  bool firstSyncCompleted = false;
  /// The gems that the server handed over as gifts at start-up, until the main menu's start-up
  /// queue announces them as its gem gift (`GemGiftAmount`) and clears this.
  int gemGiftAmount = 0;

  // The offline cache: what the server has not been sent yet. What is on its way waits in the
  // client, with its request id.
  AllUsedBoosterData cachedAllUsedBoosterData;
  int cachedGem = 0;
  /// The level the server is to hold.
  int cachedLevel = 1;

  /// After the start-up login, its failure, or an offline start.
  void Init();
  void GetPlayerLevelAndCards(bool isLoginScene);
  /// Reads once the stored calls on their way have been answered, so that the counts hold them.
  void GetUserInventory(bool isLoginScene);
  void SetLifeAndStarProgress(const api::Inventory& inventory);
  void SyncLocalRemote(bool remoteSelected, const api::Inventory& inventory, int remotePC);
  /// Pushes lives, stars, events, profile, cards and language, once the play counts have been
  /// compared in this run; otherwise the push is dropped.
  void SyncRemoteToLocal(std::optional<int> remotePC = {}, bool firstTime = false);
  void SetAdminGifts(const api::Inventory& inventory);
  void InitCustomParams();
  void SaveCustomParams(int index, std::string value);
  /// After every login outside the start-up scene.
  void LoggedInNonLoginScene();
  void OnPlayfabInventorySuccessNonLoginScene(int n);
  /// Told of every chest granted, with the player's cards as the server's text. The server needs
  /// nothing more: the cards reach it with the push that follows every grant.
  void PlayerOpensChest(std::string_view /*cardsData*/) {}

  void InitOfflineCaching();
  /// Does nothing while the player's record is a scratch one.
  void SaveCache() const;
  /// The flush. One runs at a time; one asked for meanwhile runs once it is done.
  void CheckCacheAndSync(bool isLoginScene);
  /// Reads the inventory again and applies it, with what the server has yet to hear of.
  void SyncLocalAfterClearingCache();
  void PlayerClaimsFortuneTower();
  /// Fetches every friend's picture at once; each lands in its friend's `profilePic`, which a
  /// failed one leaves empty.
  void DownloadFriendPics();
  /// A friend's picture landed in `fbFriends`, after whatever drew that friend without it.
  Signal<> friendPictureArrived;
  bool IsFlushing() const { return isFlushing_; }
  /// The device takes another account's record at its next login: what changed here until then
  /// is not owed to that account.
  static void OweNothingUntilPulled();

  void OnCreate() override;

 private:
  Routine ReadInventoryOnceAnswered(bool isLoginScene);
  void ReadInventory(bool isLoginScene);
  Routine Flush();
  Routine FlushOnce();
  void SendCachedGems();
  /// Sets the booster slots and gems to the server's plus what it has not applied yet.
  void ApplyInventory(const api::Inventory& inventory, bool toPlayerGems);
  void Pull(const api::Inventory& inventory, int remotePC);
  void HearStoredAnswer(const WaitingAnswer& answer);
  /// Remembers that the profile has a push owed, across restarts.
  void OwePush();

  /// Raised by every push owed, so that a push answered after a later one was held back does not
  /// clear what that one owes.
  std::uint64_t pushesOwed_ = 0;

  bool isFlushing_ = false;
  bool flushAgain_ = false;
  int flushReplies_ = 0;
  bool boostersAccepted_ = false;
  /// A stored gem or booster call was applied, so the counts are read again.
  bool rereadWanted_ = false;
  bool rereadDone_ = false;
};

}  // namespace mv
