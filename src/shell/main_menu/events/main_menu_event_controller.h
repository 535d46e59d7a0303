// The main menu's event buttons down its right edge (the daily quest, the daily gift, the fortune
// tower, and the offers when they run), on the scene's node "Events". It decides which buttons
// show as the menu is built, refreshes their countdowns once a game second, and owns what their
// taps open. All its buttons share one tap lock, so a tap on one holds the others off until the
// lock re-arms.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "backend/client/backend_error.h"
#include "engine/scene/node.h"
#include "foundation/time/date_time.h"

namespace mv {

class AnimateEventButtons;
class LoadingPopup;
class MainMenuAnimationController;
class MainMenuHideHud;
class MainMenuPopupController;
class MainMenuSceneController;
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
  };
  void CallGuarded(GuardedCall call);

  /// The adventurer pack's and cat day's popups close: by their close button (`showMainMenu`
  /// true) or after their purchase. Each close moves the menu's queue on once.
  void CloseSpecialOfferAdventurerPackPopup(bool showMainMenu);
  void CloseCatDayPopup(bool showMainMenu);
  /// The offers end: their buttons go, for good.
  void DisableSOAP();
  void DisableCatDay();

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
  /// On the server's clock.
  DateTime endTimeCatDay = MakeDateTime(2020, 8, 10);

 private:
  void RefreshCountdowns();
  /// Fades `note` in and out again, unless a note is on show already.
  void FlyNote(Text& note);
  /// The loading popup was still up at the time-out.
  void TimedOut(Ref<LoadingPopup> spinner, const std::string& failureText);

  Ref<Node> dailyQuestIcon_;
};

}  // namespace mv
