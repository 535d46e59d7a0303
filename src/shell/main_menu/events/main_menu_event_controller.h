// The main menu's event buttons down its right edge (the daily quest, the daily gift, the fortune
// tower, and the offers when they run), on the scene's node "Events". It decides which buttons
// show as the menu is built, refreshes their countdowns once a game second, and owns what their
// taps open. All its buttons share one tap lock, so a tap on one holds the others off until the
// lock re-arms.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/client/backend_error.h"
#include "backend/purchases/product_lookup.h"
#include "engine/scene/node.h"
#include "foundation/records/quest.h"
#include "foundation/screens/popup_type.h"
#include "foundation/time/date_time.h"

namespace mv {

class AnimateEventButtons;
class ChestRewardEx;
class ChestRewardM3Scene;
class DailyGiftScreen;
class LoadingPopup;
class MainMenuAnimationController;
class MainMenuHideHud;
class MainMenuPopupController;
class MainMenuSceneController;
class OfferMascot;
class Text;

class MainMenuEventController : public Component {
 public:
  static constexpr std::string_view kNodeName = "Events";
  /// The buttons' gates, by the player's level.
  static constexpr int kDailyQuestAbove = 10;
  static constexpr int kDailyGiftFrom = 12;
  static constexpr int kFortuneTowerAbove = 37;
  /// 1 once today's gift has been claimed.
  static constexpr std::string_view kGiftClaimedKey = "freeVideoWatchedToday";
  static constexpr float kCheckButtonsAfter = 0.15f;
  /// A tap closes the lock for this long, and its work follows after `kTapWorkSeconds`.
  static constexpr float kTapRearmSeconds = 0.3f;
  static constexpr float kTapWorkSeconds = 0.2f;
  /// A guarded call that has no answer by then has failed, whatever comes later.
  static constexpr float kBackendTimeoutSeconds = 4;
  /// The flying note's fade in, its stay and its fade out.
  static constexpr float kNoteInSeconds = 0.5f;
  static constexpr float kNoteStaysSeconds = 3;
  static constexpr float kNoteOutSeconds = 1;

  /// Builds the controller's node on `canvas`, and its buttons at the top of `column`.
  static MainMenuEventController& Create(Node& canvas, Node& column);

  /// The size of this controller's popups: smaller on screens wider than 9:16.
  static Vec2 HandleScale();

  /// As the menu is built: the daily quest's button now, the others a moment later.
  void InitEvents();
  /// Shows the buttons whose gates are open, and starts the countdowns.
  void CheckButtonStates();
  /// The flying note over the tower's popup, that a video needs the internet.
  void LoseVideoNoInternetConnection();
  /// The same note over the adventurer pack's popup. The two notes share one flight: while either
  /// is on show, a request for the other is dropped too.
  void NoInternetConnectionSoap();
  /// The buttons' wiggles ask for attention again, as a new day's quests do; the wiggle itself
  /// comes back with the next visit of the menu.
  void RefreshDailyButtonAnimations();

  void DailyQuestButtonClicked();
  void DailyGiftButtonClicked();
  void FortuneTowerButtonClicked();

  /// The tap lock: false, and nothing happens, while it is closed or a button's press feedback
  /// runs. Otherwise the lock closes for `rearmSeconds`, and `work` runs `workSeconds` later.
  bool HandleTap(Callback work, float rearmSeconds = kTapRearmSeconds,
                 float workSeconds = kTapWorkSeconds);

  /// A server-side function, while the loading popup holds the menu. Without an answer within
  /// `kBackendTimeoutSeconds` the popup goes, the notice says `failureText`, and neither handler
  /// ever runs; otherwise the popup goes and one of them runs.
  struct GuardedCall {
    std::string function;
    int revision = 0;
    std::string parametersJson = "{}";
    std::string failureText;
    std::function<void(const std::string& resultJson)> onSuccess;
    std::function<void(const BackendError&)> onError;
    /// Runs as the time-out acts, after the notice: the call may still reach the server.
    Callback onTimedOut;
  };
  /// Gives the call's request id, empty for a function that neither grants nor spends.
  std::string CallGuarded(GuardedCall call);
  /// A guarded call's loading popup is up: its answer is still to come.
  bool IsWaitingForServer() const { return guardedSpinner_.Get() != nullptr; }

  // The adventurer pack and cat day (special_offers.cpp): two real-money offers with a button
  // among the events and a popup each, on which the mascot comments.

  /// The adventurer pack starts once a player, at this level, and runs this long on the device's
  /// clock; the developer's cheat starts one that runs `kSoapCheatLength`.
  static constexpr int kSoapFromLevel = 17;
  static constexpr std::chrono::hours kSoapLength{72};
  static constexpr std::chrono::minutes kSoapCheatLength{5};
  /// Cat day is offered above this level.
  static constexpr int kCatDayAbove = 33;
  /// Stored keys: see `DisableSOAP` and `CanShowCatDayPopup` for what they hold.
  static constexpr std::string_view kSoapPopupShownKey = "specialOfferAdventurerPackPopupShown";
  static constexpr std::string_view kSoapButtonKey = "canShowSOAPButton";
  static constexpr std::string_view kSoapEndKey = "specialOfferAdventurerPackEndTime";
  static constexpr std::string_view kCatDayBoughtKey = "CatDayBought";
  /// The backend profile's custom parameter that holds "1" once the adventurer pack has ended.
  static constexpr int kSoapParam = 0;

  /// Custom parameter `offerIndex` of the backend profile; "1", as for an offer that has ended,
  /// when the profile holds no such parameter.
  static std::string IsOfferShowedBeforePlayfab(int offerIndex);

  /// Whether the start-up queue opens the adventurer pack: from its level, while it has not
  /// ended, on the first return from a level since the game started.
  bool CanShowSpecialOfferPopup() const;
  /// The queue's entry: the popup, and the offer's start the first time.
  void CheckSpecialOfferAdventurerPackPopup();
  /// Starts the 72 hours, and shows the button with its time.
  void InitiateSpecialOfferAdventurerPack();
  /// At each visit: the button and its time while the offer runs, or the offer's end.
  void CheckSOAPButtonShow();
  /// From its button (`isButton`), or from the queue.
  void ShowSpecialOfferAdventurerPackPopup(bool isButton);
  /// The popups close: by their close button or the back key (`showMainMenu` true), which moves
  /// the menu's queue on once, or after their purchase, whose reward screen moves it on as it
  /// hands back.
  void CloseSpecialOfferAdventurerPackPopup(bool showMainMenu);
  void CloseCatDayPopup(bool showMainMenu);
  /// The adventurer pack ends for good, on the device and on the server; nothing happens if it
  /// has already.
  void DisableSOAP();
  /// A developer's adventurer pack of five minutes, whatever happened to the last one.
  void EnableSOAPForCheat();
  /// As the queue is filled: shows the cat-day button while the offer runs, and says whether the
  /// queue opens its popup.
  bool CanShowCatDayPopup();
  /// The cat-day button's time: whole days, or the countdown in the last day.
  void InitCatDayTimer();
  void ShowCatDayPopup(bool isButton);
  /// Cat day is bought: its button goes, for good.
  void DisableCatDay();
  /// The mascot slides in with its bubble, and out again.
  void SpawnCatAndBubble(std::string_view bubbleKey);
  void HideCatAndBubble();
  /// The popups' times, once they are built.
  void ShowSoapTimes();
  /// An offer popup's buy button: the store, then the server's grant, which the menu's reward
  /// screen shows. The loading popup holds the menu while the server is unreachable. Each popup
  /// sells one purchase at a time: a tap while one of its products is on its way, also from an
  /// earlier visit, does nothing.
  void BuyOffer(api::MVPurchaseProducts product);
  // The fortune tower's entry (fortune_tower_entry.cpp): one free entry a server day for a
  // video, or 60 gems that the server charges, from a popup over the menu.

  static constexpr int kTowerEntryPrice = 60;
  /// 1 after a video entry today; the daily reset clears it.
  static constexpr std::string_view kTowerVideoKey = "fortuneTowerVideoWatchedToday";
  /// The video entry's call that has neither answered nor failed by then shows the note.
  static constexpr float kTowerVideoCallSeconds = 3;

  /// The entry check: the server's day decides whether the video entry is offered, and the popup
  /// opens. Refused, with the connection notice, while the tower's deck table is unusable.
  void CheckFortuneTowerEntry();
  void ShowFortuneTowerPopup(bool canPlayWithAds);
  void FortuneTowerPlayWithAdsClicked();
  void FortuneTowerYesClicked();
  void GemClicked();
  /// The popup's close, also after an entry.
  void FortuneTowerNoClicked();
  void FortuneTowerInfoOpen();
  void FortuneTowerInfoNextClicked();
  void FortuneTowerInfoClose();
  /// The close action of a bank that the fortune tower's entry popup opened. Ignored while the tap
  /// lock is closed; otherwise it closes the lock for a moment, as a tap would, and the popup's
  /// contents, put away for the bank, come back.
  void FortuneTowerBankClosed();
  /// "Next free entry: 02h 24m", to the device's next midnight.
  static std::string NextFreeEntryText(std::string_view label, std::chrono::seconds untilMidnight);

  /// The entry popup and its parts, once built (shell/popups/fortune_tower_popups.cpp).
  Ref<Node> fortuneTowerPopup, fortuneTowerInfoPopup;
  Ref<Node> fortuneTowerInfo1stPage, fortuneTowerInfo2ndPage;
  float fortuneTowerPagesDistance = 0;
  /// The video entry's button, and what shows in its place when it is not offered.
  Ref<Node> objAdsOn, objAdsOff;
  Ref<Text> gemCount, textNextFreeEntry;
  /// The note over the popup that a video needs the internet.
  Ref<Text> towerFlyingAdsText;

  // The daily gift (daily_gift.cpp): one chest a server day for a video, over a streak of five
  // days, on its screen over the menu.

  /// Gifts claimed in the streak so far, without end; the day shown is this modulo 5.
  static constexpr std::string_view kGiftStreakKey = "dailyGiftStreakDay";
  static constexpr int kGiftStreakDays = 5;
  /// The day of the streak (1 to 5) whose chest a watched video has earned and that has not been
  /// given yet: the claim is on the server already, so a kill before the chest opens leaves it
  /// owed, and the next visit to the menu gives it.
  static constexpr std::string_view kGiftChestOwedKey = "dailyGiftChestOwed";
  static constexpr std::string_view kGiftFlagKey = "eventButtonDailyGiftAttention";
  static constexpr std::string_view kTowerFlagKey = "eventButtonFortuneTowerAttention";
  /// What the server says of today's gift: open the screen at day `streakDay` (0 to 4), or
  /// nothing when `streakDay` is empty. A streak broken by a missing day starts at day 1, and
  /// `resetsStreak` says so.
  struct GiftDue {
    std::optional<int> streakDay;
    bool resetsStreak = false;
  };
  /// Days are the calendar dates of `lastClaimMs` (UTC milliseconds, 0 for never) and of
  /// `serverTime`, as the server writes it; a reply that lacks either opens nothing.
  static GiftDue DailyGiftDue(std::optional<std::int64_t> lastClaimMs,
                              std::optional<std::string> serverTime, int streak);

  /// Asks the server whether today's gift is due, and opens its screen if so.
  void CheckDailyGiftDue();
  void OpenDailyGift(int streakCount);
  /// The screen's watch button: the claim reaches the server first, then the video plays.
  void DailyGiftClaimClicked();
  void DailyGiftVideoSucceded();
  /// A kill after the claim's video kept the day's chest from the player.
  bool IsDailyGiftChestOwed() const;
  /// An entry of the start-up queue: gives the owed chest, and the queue goes on once its screen
  /// has closed (at once if nothing is owed).
  void GiveOwedDailyGiftChest();
  /// The streak moves on and the day's chest opens; the screen steps aside meanwhile.
  void GiveRewardsDG(ChestType chestType);
  /// The day's chest has closed: the menu comes back, or a fifth day's completed screen shows.
  void ChestAnimFinished();
  void ShowBonusSceneDG();
  void BonusSceneAdsClicked();
  void BonusSceneAdsSucceededDG();
  void BonusSceneAdsSkippedDG();
  void BonusSceneExitClickedDG();
  /// The menu's bars and the backdrop come back, and the screen goes.
  void CloseDailyGift();
  void DailyGiftVideoSkipped();
  /// The developer's: the screen at the stored streak's day after a second, with no server call.
  void DailyGiftCheatOpen();
  void CheatEnableDailyGiftButton();

  Ref<DailyGiftScreen> dailyGiftObj;
  /// Opens the day's chest; made with the first one, on the popup layer.
  Ref<ChestRewardEx> chestRewardEx;
  Ref<AnimateEventButtons> dailyGiftAnimation;
  Ref<AnimateEventButtons> fortuneTowerAnimation;

  void CheckButtonsAnims() {}
  void UpdateButtonAnimStates(int /*atIndex*/, char /*value*/) {}
  void NoConnectionPopup() {}

  void Update() override;

  Ref<MainMenuHideHud> mmhhRef;
  Ref<MainMenuSceneController> mmscRef;
  Ref<MainMenuAnimationController> mmacRef;
  Ref<MainMenuPopupController> mmpcRef;

  Ref<Node> buttonSymbolFT;
  Ref<Node> buttonSymbolDG;
  Ref<Node> buttonSymbolSOAP;
  Ref<Node> buttonSymbolDailyQuest;
  Ref<AnimateEventButtons> dailyQuestAnimation;
  /// Set once the daily gift's button has shown in this visit; the daily quest's countdown runs
  /// from then on.
  bool isDGactive = false;
  bool canSoapCountDown = false;
  Ref<Text> flyingAdsText;
  bool canCounterTick = false;
  bool canPlayerMakeAction = true;
  int _interval = 1;
  /// Game seconds since the start, of the next refresh of the countdowns.
  float _nextTime = 2;
  bool _isFlyingAdsTextAnimating = false;
  Ref<Text> textDailyQuestCounter;
  Ref<Text> textSOAPCounter, textSOAPDays, textSOAPCounter2, textSOAPDays2;
  Ref<Text> noInternetConnText;
  DateTime expiryTimeSOAP{};
  Ref<Text> catDayRemainingText;
  bool canCatTimeCountDown = false;
  /// On the server's clock; the title data may move it (`PlayfabProfile::catDayOfferEnd`).
  DateTime endTimeCatDay = MakeDateTime(2020, 8, 10);
  Ref<Node> catDaySymbol;
  /// The popups, once built, and the adventurer pack's button that tries to log in.
  Ref<Node> specialOfferPopup, catDayPopup, soapNoConnButton;
  Ref<OfferMascot> catAndBubble;

 private:
  void RefreshCountdowns();
  /// Fades `note` in and out again, unless a note is on show already.
  void FlyNote(Text& note);
  /// The loading popup was still up at the time-out.
  void TimedOut(Ref<LoadingPopup> spinner, const std::string& failureText);
  void ShowNotice(std::string_view textKey);
  /// The day screen over the host's backdrop, with the menu's bars away.
  DailyGiftScreen& MakeDailyGiftScreen();
  void DestroyDailyGiftScreen();
  void LeaveBonusScene(Callback then);

  void ShowSoapTime(bool countdown, int wholeDays, bool singular);
  /// The tower's entry video was watched to the end: into the tower.
  void TowerVideoWatched();
  /// The server's answer to the gem entry: into the tower, or the bank.
  void TowerGemEntryAnswered(bool charged);
  /// The bank over the entry popup, which hands back to `FortuneTowerBankClosed`.
  void OpenTowerBank();
  /// The popup's contents go while the bank is over it, and those that were shown come back.
  void PutTowerPopupAway(bool away);
  /// The offer popups' show and hide, with the shop-opener's names.
  void OpenOfferPopup(MVPopup::PopupType type);
  /// False if it was not shown.
  bool CloseOfferPopup(MVPopup::PopupType type, bool showMainMenu, float rearmSeconds);

  Ref<Node> dailyQuestIcon_;
  Ref<Node> dailyGiftIcon_;
  Ref<Node> fortuneTowerIcon_;
  /// The video entry's call has had its answer, or its note.
  std::shared_ptr<bool> towerVideoCallSettled_;
  std::vector<Ref<Node>> towerPopupPutAway_;
  /// The back key does nothing for a moment after the tower's popup opens.
  bool towerBackRests_ = false;
  /// The loading popup of the newest guarded call.
  Ref<LoadingPopup> guardedSpinner_;
  /// Draws and grants the daily gift's chests.
  std::shared_ptr<ChestRewardM3Scene> giftChestDrawer_;
  /// The host's id of the daily gift's backdrop, or 0.
  int giftBackdrop_ = 0;
  /// The start-up queue waits for the owed chest's screen to close.
  bool owedChestHoldsQueue_ = false;
  Ref<Node> soapIcon_, catDayIcon_;
  /// The time the adventurer pack's button shows, for its popup's copy.
  bool soapCountdown_ = false;
  int soapDays_ = 0;
  bool soapSingular_ = false;
  /// The offer popups with a purchase between the store's dialog and the server's answer.
  std::set<MVPopup::PopupType> buying_;
};

}  // namespace mv
