// The one place where the game reports what the player does. A level's start, failure and
// completion go to the analytics service; any other event is a line with its number in the debug
// log, and its arguments go nowhere.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/records/booster.h"
#include "foundation/singleton.h"

namespace mv {

enum class PowerUpSource {
  merged = 1,
  autoMerged,
  generator,
  orangutan,
  discoFlower,
  scottish,
  sphynx,
  van
};
enum class PowerUpExplodedBy { swap = 1, doubleClick, chainExplosion, combo };
enum class BoosterCategory { inGame = 1, preGame, freeBooster };
enum class TapType {
  tap_shopTab = 1,
  tap_levelTab,
  tap_questTab,
  tap_inventoryTab,
  tap_heroTab,
  tap_gemButton,
  tap_lifeButton,
  tap_settingsButton
};
enum class InGameShopOpenButton {
  None,
  boosterGemButton,
  purchaseButtonx3,
  purchaseButtonx9,
  purchaseButtonx18,
  extraMovesGemButton,
  extraMovesPlayonButton,
  casinoPlayOn,
  casinoGemButton,
  casinoEntryButton,
  casinoEntryGemButton
};

/// What the game notes down about the running level.
struct LevelEventContext {
  bool isFreeBoosterUsed = false;
  bool isPreGameBoosterUsed = false;
  bool isInGameBoosterUsed = false;
  bool isExtraMovesUsed = false;
  CatType selectedCat = CatType::None;
  CatType recommendedCat = CatType::None;
  int startingMoves = 0;
  /// What the coconut trees have knocked off the rats in this level.
  int coconutTotalDamage = 0;
  /// Kept up to date by the board's rules.
  int remainingMoves = 0;
  int acornStreakCount = 0;
  int totalRatHpBeginning = 0;
  int totalDamageToRats = 0;
  int littleStars = 0;
  int gaugeValue = 0;
  int gaugeCap = 0;
};

class BrontelEventManager : public Singleton<BrontelEventManager>, public LevelEventContext {
 public:
  // How the player came to the shop or to a reward.
  std::string shopScene = "Menu";
  std::string shopOfferScene = "firstOffers";
  std::string gemLifeStickerType = "starChest";
  /// The kind of chest, from 1 to 3.
  int sourceLevel = 1;
  std::string menuShopOpenedBy = "menuGemButton";
  std::string shopButtonName;
  InGameShopOpenButton inGameShopOpenButton = InGameShopOpenButton::None;
  BoosterType shopBooster = BoosterType::None;
  /// The cheat menu's toggle. Nothing reads it: progression events stay held back while developer
  /// mode is on, whatever it says.
  bool sendEventWhileCheatsOn = false;

  /// Forgets the last level.
  void ResetEventParamsM3();
  void RemainingRatHp(int totalHp) { totalDamageToRats = totalRatHpBeginning - totalHp; }

  // For the analytics service, unless cheats are on.
  void GameAnalyticsLevelStartsEvent() const { SendProgression("start"); }
  void GameAnalyticsLevelFailEvent() const { SendProgression("fail"); }
  void GameAnalyticsLevelSuccessEvent() const { SendProgression("complete"); }

  // In a level.
  void EventLevelStarted(CatType cat);
  void EventLevelCompleted(CatType, int /*tryCount*/, bool /*hasCoconut*/) const { Report(19); }
  void EventLevelFailed(CatType) const { Report(20); }
  void EventLevelQuit(CatType, bool /*isForceQuit*/) const { Report(21); }
  void EventShuffle() const { Report(35); }
  void EventCannonFinished(int /*ratIndex*/) const { Report(35, ".5"); }
  void EventStarsEarnedM3(int /*bigStars*/) const { Report(36); }
  void Match3TutorialEvents(std::string_view step) const { Report(76, " strTutorial ", step); }

  // Gems, lives, boosters and stickers.
  void InitialTransactions() const { Report(1); }
  void FirstTimeGemGiven() const { Report(1001); }
  void BoosterBoughtWithGemEvent(int /*gemsSpent*/, CardType, int /*amount*/) const { Report(2); }
  void LifeBoughtWithGem(int /*gemsSpent*/) const { Report(3); }
  void MovesBoughtWithGem(int /*movesCounter*/) const { Report(4); }
  void GemStickerFilled(int /*gemsEarned*/) const { Report(9); }
  void LifeEvent_LoseLevel_RefillLives_RewardedAds(int /*lifeDelta*/,
                                                   std::string_view /*eventType*/) const {
    Report(10);
  }
  void UnlimitedLifeWithSticker(std::string_view /*stickerType*/) const { Report(11); }
  void UnlimitedLifeWithIAP(std::string_view /*duration*/) const { Report(12); }
  void BoosterEarnedWithSticker(CardType) const { Report(13); }
  void BoosterUse(BoosterType) const { Report(14); }
  void EarnedFreeBoosterVideo(BoosterType) const { Report(15); }
  void EarnedFreeBooster(BoosterType) const { Report(16); }
  void EventBoosterUsed(BoosterType type) const { Report(34, " BoosterType : ", ToString(type)); }
  void EventChestOpened() const { Report(41); }
  void EventShopMoreOffersClicked() const { Report(44); }

  // The card tower.
  void TowerOfFortuneEntryWithGem(int /*gemsSpent*/) const { Report(5); }
  void TowerOfFortunePlayOnWithGem(int /*gemsSpent*/, int /*playOnCounter*/) const { Report(6); }
  void CasinoIconClicked() const { Report(48); }
  void CasinoInfoClicked() const { Report(49); }
  void CasinoEntry(std::string_view entryType) const { Report(50, " entryTYype : ", entryType); }
  void CasinoPopupClosed() const { Report(51); }
  void CasinoNoConnPopup(std::string_view /*state*/) const { Report(52); }
  void CasinoPlayOnWithRewarded(int /*floor*/, int /*offerCount*/, float /*totalValue*/,
                                float /*totalGemSpent*/) const {
    Report(53);
  }
  void CasinoPlayOnWithGem(int /*floor*/, int /*offerCount*/, float /*totalValue*/,
                           float /*totalGemSpent*/) const {
    Report(54);
  }
  void CasinoGiveUp(int /*floor*/, int /*offerCount*/, float /*totalValue*/,
                    float /*totalGemSpent*/, std::string_view /*giveUpScreen*/) const {
    Report(55);
  }
  void CasinoExit(int /*floor*/, float /*totalValue*/, float /*totalGemSpent*/) const {
    Report(56);
  }

  // The daily gift.
  void DailyGiftNoConnPopup(std::string_view /*state*/) const { Report(58); }
  void DailyGiftEntry(int /*streak*/) const { Report(59); }
  void DailyGiftClaimClicked(int /*streak*/) const { Report(60); }
  void DailyGiftAdsSucceded(int /*streak*/) const { Report(61); }
  void DailyGiftAdsSkipped(int /*streak*/) const { Report(62); }
  void DailyGiftTryAgainClicked(int /*streak*/) const { Report(63); }
  void DailyGiftTryAgainClose(int /*streak*/) const { Report(64); }
  void DailyGiftIconClicked() const { Report(65); }
  void DailyGiftAdsNotReady() const { Report(66); }
  void DailyGiftBonusSceneAdsClicked(int /*streak*/) const { Report(67); }
  void DailyGiftBonusSceneExitClicked(int /*streak*/) const { Report(68); }
  void DailyGiftBonusSceneAdsSucceeded() const { Report(69); }
  void DailyGiftBonusSceneAdsSkipped() const { Report(70); }
  void DailyGiftBonusSceneAdsNotLoaded() const { Report(72); }

  // The menu, its settings and its offers.
  void MainMenuTutorialEvents(int step) const { Report(75, " eventC ", std::to_string(step)); }
  void SettingsClickEvent(std::string_view eventName) const { Report(77, " ", eventName); }
  void SettingsAvatarSelected(int /*avatar*/) const { Report(84); }
  void SettingsLanguageSelected(std::string_view language) const { Report(85, " ", language); }
  void SettingsProfileNameChanged(std::string_view name) const { Report(86, " name  ", name); }
  void AdventurerPackEnded() const { Report(78); }
  void AdventurerPackPopupOpened() const { Report(79); }
  void AdventurerPackPopupClosed() const { Report(80); }
  void AdventurerPackIconClicked() const { Report(81); }
  void AdventurerPackNoInternet() const { Report(82); }
  void AdventurerPackStarted() const { Report(87); }

  // Timed events.
  void AcornStreakStartedEvent() const { Report(89); }
  void AcornScreenOpenedEvent() const { Report(90); }
  void AcornScreenClosedEvent() const { Report(91); }
  void AcornScreenInfoEvent() const { Report(92); }
  void AcornScreePlayEvent() const { Report(93); }
  void AcornStreakBubbleOpened(std::string_view /*from*/, int /*streak*/) const { Report(94); }
  void AcornStreakBubblePlayOn(int /*streak*/) const { Report(95); }
  void FeastAndFWEventNoParamEvents(std::string_view eventName) const {
    Report(117, " eventName ", eventName);
  }
  void FeastEventCookieCollectedEvent(int /*enoughAmount*/, int /*trueAmount*/,
                                      int /*kind*/) const {
    Report(117);
  }
  void FeastEventBubbleOpenedEvent(std::string_view /*from*/, int /*diff*/, int /*kind*/) const {
    Report(117);
  }
  void FeastEventBubblePlayonEvent(int /*diff*/, int /*kind*/) const { Report(117); }

  // Trouble.
  void NullError(std::string_view file, std::string_view object) const;
  void PlayfabLoginError(std::string_view error) const;

  // The game tells of these too, but they are not collected.
  void EventPowerUpCreated(PowerUpSource, const auto&... /*what*/) const {}
  void EventPowerUpExploded(PowerUpExplodedBy, const auto& /*what*/) const {}
  void SetGaugeValues(int /*gaugePay*/) const {}
  void EventGaugeFill() const {}
  void CoconutRemainingAverageDamage() const {}
  void SetDailyQuests(std::span<const int> /*ids*/, std::span<const int> /*progress*/) const {}
  void EventDailyQuestStarted(int /*questID*/) const {}
  void EventDailyQuestProgress(int /*questID*/, int /*progressAmount*/) const {}
  void EventDailyQuestCompleted(int /*questID*/) const {}
  void EventStickerEarned(CardType, int /*amountEarned*/, int /*amountBefore*/) const {}
  void EventShopOpened(bool /*isMainMenu*/) const {}
  void SetCasinoSession() const {}
  void CasinoCardClick(int /*floor*/, int /*cardNumber*/) const {}
  void NavigationTabEvent(std::string_view /*scene*/) const {}
  void NavigationSwipeEvent(std::string_view /*scene*/) const {}
  void SettingsFacebookEvents(std::string_view /*eventName*/) const {}
  void LocalTimeEvent(std::string_view /*eventName*/) const {}
  void CatDayPackStarted() const {}
  void CatDayPackEnded() const {}
  void CatDayPackPopupOpened() const {}
  void CatDayPackPopupClosed() const {}
  void CatDayPackIconClicked() const {}
  void CatDayPackNoInternet() const {}

 private:
  static void SendProgression(std::string_view status);
  static void Report(int id, std::string_view label = {}, std::string_view value = {});
};

}  // namespace mv
