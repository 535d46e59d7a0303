// The daily gift's rules: when its button shows, whether the server's day makes the gift due and
// at which day of the streak, the claim, the chest and the way back to the menu.

#include <chrono>
#include <cstdio>

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/mv_local_notification.h"
#include "backend/mv_playfab_api.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "foundation/connection_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "platform/platform.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/model/chest_rewards.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "shell/main_menu/events/daily_gift_screen.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

using namespace std::chrono;

constexpr std::string_view kNoConnectionKey = "InternetConnectionNeededToWatchAds";
constexpr std::string_view kAdsNotReadyKey = "DailyGiftRewardedAdsNotReady";
constexpr std::string_view kGetTimes = "GetDailyGiftTime";
constexpr int kGetTimesRevision = 66;
constexpr std::string_view kSetClaim = "SetDailyGiftClaimTime";
constexpr int kSetClaimRevision = 68;

constexpr float kOpenDelay = 0.1f;
/// From the tap that opens the screen.
constexpr float kBackKeyRestSeconds = 1;
constexpr float kCheatOpenDelay = 1;
constexpr BackdropExit kCloseFade{.delay = 0.15f, .seconds = 0.3f};

// Both fields are optional so that an answer lacking one still reads; DailyGiftDue then takes the
// gift as not due.
struct GiftTimes {
  std::optional<std::int64_t> lastTime;
  std::optional<std::string> serverTime;
  void Fields(JsonFields& field) {
    field("lastTime", lastTime);
    field("serverTime", serverTime);
  }
};

/// The calendar day of a time as the server writes it: "2026-03-01T10:00:00Z", or the stored
/// form of the game's own clock.
std::optional<sys_days> DayOf(std::string_view text) {
  int year = 0;
  unsigned month = 0, day = 0;
  // The length is tested first because the dashes are looked up by index. Only the first ten
  // characters are parsed, so "2026-03-01T10:00:00Z" gives 1 March and its time of day is dropped.
  if (text.size() >= 10 && text[4] == '-' && text[7] == '-' &&
      std::sscanf(std::string(text.substr(0, 10)).c_str(), "%d-%u-%u", &year, &month, &day) == 3) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                              std::chrono::day(day)};
    // Three numbers can still name no real day: 2026-02-30 fails here and goes on to the second
    // parser.
    if (date.ok()) return sys_days(date);
  }
  if (const std::optional<DateTime> parsed = ParseDateTime(text)) {
    return sys_days(floor<days>(*parsed).time_since_epoch());
  }
  return std::nullopt;
}

}  // namespace

// Compares calendar days, not elapsed hours. A claim at 23:59 on 1 March with a server time of
// 00:01 on 2 March is one day apart, so the gift is due after two minutes. An empty result,
// without a streakDay, means not due.
MainMenuEventController::GiftDue MainMenuEventController::DailyGiftDue(
    std::optional<std::int64_t> lastClaimMs, std::optional<std::string> serverTime, int streak) {
  if (!lastClaimMs || !serverTime) return {};
  const std::optional<sys_days> today = DayOf(*serverTime);
  if (!today) return {};
  // The claim time counts milliseconds since the Unix epoch; floor cuts it to the start of its UTC
  // day so that the subtraction below gives whole days.
  const sys_days lastDay = floor<days>(sys_time<milliseconds>(milliseconds(*lastClaimMs)));
  const auto apart = (*today - lastDay).count();
  // Zero is a claim made today; a negative count is a claim dated after the server's day. Neither
  // is due.
  if (apart < 1) return {};
  // The stored streak keeps growing past one round, and the remainder finds the day within it:
  // with five days to a round, a streak of 7 gives day 2, counted from 0.
  if (apart == 1) return {.streakDay = streak % kGiftStreakDays};
  // A gap of two days or more breaks the streak. The caller stores the reset, as this function
  // changes nothing itself.
  return {.streakDay = 0, .resetsStreak = true};
}

void MainMenuEventController::ShowNotice(std::string_view textKey) {
  ShopNoConnectionPopup::Create(*GetNode().Parent()).SetText(Localized(textKey));
}

void MainMenuEventController::CheckDailyGiftDue() {
  int streak = 1;
  if (Prefs().HasKey(kGiftStreakKey)) {
    streak = Prefs().GetInt(kGiftStreakKey);
  } else {
    Prefs().SetInt(kGiftStreakKey, 0);
  }
  // Without a login but with a network, this check ends after starting the login; it does not
  // resume by itself when the login is done.
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn() &&
      ConnectionManager::Instance().GetNetworkState() != NetworkReachability::NotReachable) {
    ShowNotice(kNoConnectionKey);
    MVPlayfabAPI::Instance().JustLogin(true);
    return;
  }
  CallGuarded({
      .function = std::string(kGetTimes),
      .revision = kGetTimesRevision,
      .failureText = Localized(kNoConnectionKey),
      .onSuccess =
          [this, streak](const std::string& result) {
            BrontelEventManager& analytics = BrontelEventManager::Instance();
            // Looked at before the answer is read: with no rewarded video ready, the player gets
            // the notice even if the gift would turn out not to be due.
            if (!AdmostManager::Instance().IsRewardedReady()) {
              ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(*GetNode().Parent());
              notice.SetText(Localized(kAdsNotReadyKey));
              notice.SetSign(Localized("Oops"));
              notice.SetSprite("ui/cross");
              analytics.DailyGiftAdsNotReady();
              return;
            }
            GiftTimes times;
            try {
              times = FromJson<GiftTimes>(result);
            } catch (const JsonError& error) {
              // An answer that does not parse is logged and opens nothing.
              LogError("the daily gift's times do not read: {}", error.what());
              return;
            }
            const GiftDue due = DailyGiftDue(times.lastTime, times.serverTime, streak);
            if (!due.streakDay) return;
            // The opening is only scheduled here, so the reset below is stored before the screen
            // is built. The screen still gets the right day, since the day is passed by value.
            OpenDailyGift(*due.streakDay);
            if (due.resetsStreak) Prefs().SetInt(kGiftStreakKey, 0);
          },
      .onError =
          [this](const BackendError& error) {
            LogWarning("the daily gift's times did not come: {}", error.message);
            ShowNotice(kNoConnectionKey);
            BrontelEventManager::Instance().DailyGiftNoConnPopup("icon");
          },
      .onTimedOut = [] { BrontelEventManager::Instance().DailyGiftNoConnPopup("icon"); },
  });
}

// Builds the screen, hides the menu's bars and opens a backdrop. It overwrites dailyGiftObj and
// giftBackdrop_, so a caller must first destroy or close what they hold, or set the old handle
// aside as ChestAnimFinished does.
DailyGiftScreen& MainMenuEventController::MakeDailyGiftScreen() {
  PopupHost& host = *mmpcRef->host;
  DailyGiftScreen& screen = DailyGiftScreen::Build(*host.Layer(), *this);
  screen.GetNode().SetAsLastSibling();
  dailyGiftObj = screen;
  if (mmhhRef) mmhhRef->Hide(false);
  giftBackdrop_ =
      host.Open(*this, {.node = screen.GetNode(), .onBack = [shown = Ref<DailyGiftScreen>(screen)] {
                          // The screen can be destroyed while its backdrop is still open, hence
                          // the Ref and its check. What lies on top answers the back key first:
                          // the completed state, the bonus panel, the failed video's panel, then
                          // the day's screen itself.
                          if (!shown || shown->backKeyRests || !shown->GetNode().IsActiveSelf())
                            return;
                          if (shown->isCompleted) return shown->CloseCompleteScene();
                          // The chest screen behind waits for the panel's answer.
                          if (shown->bonusScene->IsActiveSelf())
                            return shown->CloseBonusSceneWithExit();
                          if (shown->videoFailedPopup->IsActiveSelf())
                            return shown->VideoFailedClosed();
                          shown->Close(true);
                        }});
  return screen;
}

void MainMenuEventController::DestroyDailyGiftScreen() {
  if (dailyGiftObj) dailyGiftObj->GetNode().Destroy();
  dailyGiftObj = {};
}

void MainMenuEventController::OpenDailyGift(int streakCount) {
  After(kOpenDelay, [this, streakCount] {
    DestroyDailyGiftScreen();
    // Zero stands for no open backdrop. The handle is cleared as it is handed over, so the same
    // backdrop is not closed twice.
    if (giftBackdrop_) mmpcRef->host->Close(std::exchange(giftBackdrop_, 0));
    DailyGiftScreen& screen = MakeDailyGiftScreen();
    screen.backKeyRests = true;
    // The rest is counted from the tap, and 0.1 s of it passed before the screen existed, which
    // leaves 0.9 s.
    screen.After(kBackKeyRestSeconds - kOpenDelay, [&screen] { screen.backKeyRests = false; });
    screen.InitState(streakCount);
    BrontelEventManager::Instance().DailyGiftEntry(streakCount);
    screen.Show();
  });
}

// The server records the claim before the video starts. Only a watched video goes on to the
// rewards; the other outcome shows the failure panel if the screen is still there.
void MainMenuEventController::DailyGiftClaimClicked() {
  CallGuarded({
      .function = std::string(kSetClaim),
      .revision = kSetClaimRevision,
      .failureText = Localized(kNoConnectionKey),
      .onSuccess =
          [this](const std::string&) {
            Prefs().SetInt(kGiftClaimedKey, 1);
            if (buttonSymbolDG) buttonSymbolDG->SetActive(false);
            AdmostManager::Instance().ShowRewardedVideo(
                *this, [this] { DailyGiftVideoSucceded(); },
                [this] {
                  if (dailyGiftObj) dailyGiftObj->ShowVideoFailed();
                });
          },
      .onError =
          [this](const BackendError& error) {
            LogWarning("the daily gift's claim did not reach the server: {}", error.message);
            ShowNotice(kNoConnectionKey);
            BrontelEventManager::Instance().DailyGiftNoConnPopup("claimButton");
          },
      .onTimedOut = [] { BrontelEventManager::Instance().DailyGiftNoConnPopup("claimButton"); },
  });
}

void MainMenuEventController::DailyGiftVideoSucceded() {
  if (!dailyGiftObj) return;
  // The screen hands the chest over a moment later; until then a kill must not lose it. The mark
  // is on the disk before anything else hears of the watched video.
  if (DailyGiftScreen::ChestOfDay(dailyGiftObj->streakDay) != ChestType::None) {
    // The mark holds the day itself, not just a flag, so that GiveOwedDailyGiftChest can work out
    // the same chest again. GiveRewardsDG deletes it.
    Prefs().SetInt(kGiftChestOwedKey, dailyGiftObj->streakDay);
    Prefs().Commit();
  }
  if (Prefs().HasKey(kGiftStreakKey)) {
    // This is the streak before today's step, which GiveRewardsDG adds.
    BrontelEventManager::Instance().DailyGiftAdsSucceded(Prefs().GetInt(kGiftStreakKey));
  }
  dailyGiftObj->GiveRewards();
}

bool MainMenuEventController::IsDailyGiftChestOwed() const {
  return Prefs().HasKey(kGiftChestOwedKey);
}

// Gives the chest of a video watched before the game was ended. The menu's queue of animations
// waits for it: either the mark is dropped and the queue moves on here, or CloseDailyGift moves it
// on once the chest is done.
void MainMenuEventController::GiveOwedDailyGiftChest() {
  const int day = Prefs().GetInt(kGiftChestOwedKey, 0);
  const ChestType kind = DailyGiftScreen::ChestOfDay(day);
  if (kind == ChestType::None) {
    // A day without a chest has nothing to give, so its mark is removed rather than found again at
    // the next start.
    Prefs().DeleteKey(kGiftChestOwedKey);
    MainMenuAnimationController::DecideNextAnim();
    return;
  }
  owedChestHoldsQueue_ = true;
  // The day's screen stands behind the chest as it did before the kill: its backdrop, the menu's
  // bars out of the way, and the bonus panel that the chest asks for.
  DestroyDailyGiftScreen();
  if (giftBackdrop_) mmpcRef->host->Close(std::exchange(giftBackdrop_, 0));
  DailyGiftScreen& screen = MakeDailyGiftScreen();
  // The mark counts one higher than InitState does: a mark of 3 is opened with 2.
  screen.InitState(day - 1);
  // Hidden, not destroyed: ShowBonusSceneDG switches the same screen on again when the chest asks
  // for the bonus panel.
  screen.GetNode().SetActive(false);
  // The chest is the claim of the day its video was watched: a start on a later day, whose gift
  // the renewal has offered again, keeps that gift offered.
  const int claimedToday = Prefs().GetInt(kGiftClaimedKey, 0);
  // GiveRewardsDG sets the claimed flag to 1 and the line after it puts the old value back. This
  // outer hold spans both, so the passing 1 is not saved on its own.
  const CommitHold whole(Prefs());
  GiveRewardsDG(kind);
  Prefs().SetInt(kGiftClaimedKey, claimedToday);
  // GiveRewardsDG has also switched the button's symbol off; a gift still on offer needs it back.
  if (claimedToday == 0 && buttonSymbolDG) buttonSymbolDG->SetActive(true);
}

// Takes the streak's step and starts the chest. The spawner is made on the first chest and kept
// for later ones; its finish signal leads to ChestAnimFinished.
void MainMenuEventController::GiveRewardsDG(ChestType chestType) {
  if (!chestRewardEx) {
    // As large as the screen: the chest's screen stretches its tap button over its holder.
    Node& holder = AddStretch(*mmpcRef->host->Layer(), "DailyGiftChest").GetNode();
    ChestRewardEx& spawner = holder.Add<ChestRewardEx>();
    giftChestDrawer_ = std::make_shared<ChestRewardM3Scene>();
    spawner.crRef = *giftChestDrawer_;
    spawner.dailyGiftChestFinished.Set(*this, [this] { ChestAnimFinished(); });
    chestRewardEx = spawner;
  }
  // The streak's step and the chest's cards reach the save together: a kill from here on keeps
  // both.
  const CommitHold whole(Prefs());
  const int streak = Prefs().GetInt(kGiftStreakKey, 0) + 1;
  Prefs().SetInt(kGiftStreakKey, streak);
  Prefs().SetInt(kGiftClaimedKey, 1);
  Prefs().DeleteKey(kGiftChestOwedKey);
  MVLocalNotification::DailyGiftNoti(streak);
  if (buttonSymbolDG) buttonSymbolDG->SetActive(false);
  chestRewardEx->GetNode().SetAsLastSibling();
  chestRewardEx->InitDGChest(chestType);
  // Fetched after InitDGChest and connected for each chest, so that the bonus callback sits on the
  // animation now in use.
  if (NewChestAnimController* chest = chestRewardEx->refNewChestRewardAnim.Get()) {
    chest->showBonusScene.Set(*this, [this] { ShowBonusSceneDG(); });
  }
  if (dailyGiftObj) dailyGiftObj->Close(false);
}

void MainMenuEventController::ChestAnimFinished() {
  // The streak was already stepped in GiveRewardsDG. With five days to a round, a streak that went
  // from 4 to 5 leaves 0 and shows the completed screen, while 3 closes the gift.
  if (Prefs().GetInt(kGiftStreakKey, 0) % kGiftStreakDays != 0) {
    CloseDailyGift();
    return;
  }
  // The streak's fifth day: the completed screen takes the day screen's place over the backdrop,
  // and its continue button closes the daily gift.
  const int dayScreen = std::exchange(giftBackdrop_, 0);
  DestroyDailyGiftScreen();
  DailyGiftScreen& completed = MakeDailyGiftScreen();
  if (dayScreen) mmpcRef->host->Close(dayScreen);
  completed.InitCompletedState();
  completed.ShowCompletedState();
}

void MainMenuEventController::ShowBonusSceneDG() {
  NewChestAnimController* chest =
      chestRewardEx ? chestRewardEx->refNewChestRewardAnim.Get() : nullptr;
  // The chest waits for the bonus panel's answer. With no screen to ask on, it is told to finish
  // at once, or it would stay waiting.
  if (!dailyGiftObj) {
    if (chest) chest->FinishSpitCardsForDailyGift();
    return;
  }
  dailyGiftObj->GetNode().SetAsLastSibling();
  dailyGiftObj->GetNode().SetActive(true);
  dailyGiftObj->ShowBonusScene();
}

// Brings the chest back to the front, then runs `then`. With a screen, this is handed to
// HideBonusScene; without one it runs at once, so the chest gets its answer either way.
void MainMenuEventController::LeaveBonusScene(Callback then) {
  const auto back = [this, then = std::move(then)] {
    if (chestRewardEx) chestRewardEx->GetNode().SetAsLastSibling();
    then();
  };
  if (!dailyGiftObj) return back();
  dailyGiftObj->HideBonusScene(back);
}

void MainMenuEventController::BonusSceneAdsClicked() {
  AdmostManager::Instance().ShowRewardedVideo(
      *this, [this] { BonusSceneAdsSucceededDG(); }, [this] { BonusSceneAdsSkippedDG(); });
}

void MainMenuEventController::BonusSceneAdsSucceededDG() {
  BrontelEventManager::Instance().DailyGiftBonusSceneAdsSucceeded();
  LeaveBonusScene([this] {
    if (NewChestAnimController* chest = chestRewardEx->refNewChestRewardAnim.Get())
      chest->SpitCardsDailyForGiftMore();
  });
}

// A skipped video counts as declining the bonus: it is reported, then takes the same way out as
// the exit button.
void MainMenuEventController::BonusSceneAdsSkippedDG() {
  BrontelEventManager::Instance().DailyGiftBonusSceneAdsSkipped();
  BonusSceneExitClickedDG();
}

void MainMenuEventController::BonusSceneExitClickedDG() {
  LeaveBonusScene([this] {
    if (NewChestAnimController* chest = chestRewardEx->refNewChestRewardAnim.Get())
      chest->FinishSpitCardsForDailyGift();
  });
}

void MainMenuEventController::CloseDailyGift() {
  if (mmhhRef) mmhhRef->Show();
  if (giftBackdrop_) mmpcRef->host->Close(std::exchange(giftBackdrop_, 0), kCloseFade);
  // The screen goes with the backdrop's fade.
  const Ref<DailyGiftScreen> leaving = dailyGiftObj;
  dailyGiftObj = {};
  After(kCloseFade.Seconds(), [leaving] {
    if (leaving) leaving->GetNode().Destroy();
  });
  // Only a chest owed from an earlier run holds the menu's queue. Clearing the flag here keeps a
  // later, ordinary close from advancing it again.
  if (std::exchange(owedChestHoldsQueue_, false)) MainMenuAnimationController::DecideNextAnim();
}

void MainMenuEventController::DailyGiftVideoSkipped() {
  if (dailyGiftObj) dailyGiftObj->GetNode().SetActive(false);
}

// Opens at the stored streak's day without asking the server whether the gift is due.
void MainMenuEventController::DailyGiftCheatOpen() {
  After(kCheatOpenDelay,
        [this] { OpenDailyGift(Prefs().GetInt(kGiftStreakKey, 0) % kGiftStreakDays); });
}

void MainMenuEventController::CheatEnableDailyGiftButton() {
  if (!buttonSymbolDG) return;
  buttonSymbolDG->SetActive(true);
  isDGactive = true;
}

}  // namespace mv
