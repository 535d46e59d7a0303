/*
 * Builds the menu's daily quest, daily gift, fortune tower and offer buttons, decides by player
 * level and preferences which of them show, and runs their countdowns. Create leaves the buttons
 * off, InitEvents shows the quest's and schedules CheckButtonStates for the rest, and that check
 * lets the ticking in Update begin. Taps go through HandleTap, which lets one action run at a
 * time. Backend calls that need an answer go through CallGuarded, which pairs a spinner with a
 * timeout and drops late answers.
 */
#include "shell/main_menu/events/main_menu_event_controller.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_client.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/safe_area.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "platform/platform.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/event_countdowns.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

using namespace std::chrono;

constexpr std::string_view kDailyQuestFlagKey = "eventButtonDailyQuestAttention";

// A button: its picture, and its countdown on a dark pill below.
constexpr Vec2 kButtonSize{164, 206};
constexpr Place kIcon{Anchor::Top, {0, 0}, {160, 160}, {0.5f, 1}};
constexpr Place kCounterPill{Anchor::Bottom, {0, 0}, {164, 54}, {0.5f, 0}};
constexpr Padding kCounterMargins{14, 14, 6, 8};
constexpr float kCounterSize = 34;
constexpr Place kFlyingNote{Anchor::Center, {0, 360}, {940, 220}};
constexpr float kFlyingNoteSize = 64;

constexpr std::string_view kNoConnectionKey = "InternetConnectionNeededToWatchAds";

/// The adventurer pack ends this close to its end, so that its last tick never reads nothing.
constexpr std::chrono::seconds kSoapEndsWithin{2};

int PlayerLevel() { return PlayerDataManager::Instance().GetPlayerLevel(false); }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Starts transparent and switched off, the state FlyNote expects before it fades the note in and
// returns it to afterwards.
Text& AddFlyingNote(Node& parent, std::string name) {
  Text& note =
      AddParagraph(parent, std::move(name), {}, kFlyingNote, kFlyingNoteSize, TextStyles::kOnDark);
  note.color.Edit().a = 0;
  note.GetNode().SetActive(false);
  return note;
}

/// A button with a picture and a time on the pill below it, switched off.
Button& AddOfferButton(Node& column, std::string name, std::string_view picture, int index) {
  Button& button = AddButton(column, std::move(name), {}, {.size = kButtonSize});
  button.transition = ButtonTransition::None;
  // The index fixes the order in the column: quest 0, gift 1, tower 2, then the adventurer pack at
  // 3 and the cat day at 4.
  button.GetNode().SetSiblingIndex(index);
  AddImage(button, "Icon", picture, kIcon);
  AddImage(button, "CounterPill", "menu_hud/counter", kCounterPill);
  button.GetNode().SetActive(false);
  return button;
}

Text& AddPillText(Button& button, std::string name) {
  // Works only on a button made by AddOfferButton, which gives the pill this name; the result is
  // used without a test.
  Node& pill = *button.GetNode().Find("CounterPill");
  return AddLabel(pill, std::move(name), {}, Place::Stretch(kCounterMargins), kCounterSize,
                  TextStyles::kOnDark);
}

// The handlers hold the controller by reference and are registered with it as owner. Both buttons
// stay off until something else shows them.
void AddOfferButtons(MainMenuEventController& events, Node& column) {
  Button& soap = AddOfferButton(column, "AdventurerPackButton", "offers/adventurer_pack", 3);
  events.textSOAPCounter = AddPillText(soap, "SOAPCounter");
  events.textSOAPDays = AddPillText(soap, "SOAPDays");
  soap.onClick.Add(events, [&events] { events.ShowSpecialOfferAdventurerPackPopup(true); });
  events.buttonSymbolSOAP = soap.GetNode();

  Button& catDay = AddOfferButton(column, "CatDayButton", "offers/cat_day", 4);
  events.catDayRemainingText = AddPillText(catDay, "CatDayRemaining");
  catDay.onClick.Add(events, [&events] { events.ShowCatDayPopup(true); });
  events.catDaySymbol = catDay.GetNode();
}

}  // namespace

// Puts the controller's own node on the canvas and its buttons in the column, so the buttons are
// not its children. It keeps references to their nodes, icons and animations, which the later
// checks and taps work through.
MainMenuEventController& MainMenuEventController::Create(Node& canvas, Node& column) {
  Node& node = AddStretch(canvas, std::string(kNodeName)).GetNode();
  auto& events = node.Add<MainMenuEventController>();

  // The daily quest's button, with the places of the gift's and the tower's under it.
  Button& quest = AddButton(column, "DailyQuestButton", {}, {.size = kButtonSize});
  quest.transition = ButtonTransition::None;
  Node& questNode = quest.GetNode();
  questNode.SetSiblingIndex(0);
  Image& icon = AddImage(questNode, "Icon", "events/daily_quest", kIcon);
  Image& pill = AddImage(questNode, "CounterPill", "menu_hud/counter", kCounterPill);
  events.textDailyQuestCounter =
      AddLabel(pill, "DailyQuestCounter", {}, Place::Stretch(kCounterMargins), kCounterSize,
               TextStyles::kOnDark);
  // Until it counts, the button shows no time at all.
  pill.GetNode().SetActive(false);
  quest.onClick.Add(events, [&events] { events.DailyQuestButtonClicked(); });
  events.dailyQuestIcon_ = icon.GetNode();
  questNode.Add<AttentionWiggle>();
  auto& questAnimation = questNode.Add<AnimateEventButtons>();
  questAnimation.flagKey = kDailyQuestFlagKey;
  events.buttonSymbolDailyQuest = questNode;
  events.dailyQuestAnimation = questAnimation;

  Button& gift = AddButton(column, "DailyGiftButton", {}, {.size = kButtonSize});
  gift.transition = ButtonTransition::None;
  Node& giftNode = gift.GetNode();
  giftNode.SetSiblingIndex(1);
  events.dailyGiftIcon_ = AddImage(giftNode, "Icon", "events/daily_gift/button", kIcon).GetNode();
  gift.onClick.Add(events, [&events] { events.DailyGiftButtonClicked(); });
  giftNode.Add<AttentionWiggle>();
  auto& giftAnimation = giftNode.Add<AnimateEventButtons>();
  giftAnimation.flagKey = kGiftFlagKey;
  events.buttonSymbolDG = giftNode;
  events.dailyGiftAnimation = giftAnimation;
  Button& tower = AddButton(column, "FortuneTowerButton", {}, {.size = kButtonSize});
  tower.transition = ButtonTransition::None;
  Node& towerNode = tower.GetNode();
  towerNode.SetSiblingIndex(2);
  events.fortuneTowerIcon_ = AddImage(towerNode, "Icon", tower::kEventButton, kIcon).GetNode();
  tower.onClick.Add(events, [&events] { events.FortuneTowerButtonClicked(); });
  towerNode.Add<AttentionWiggle>();
  auto& towerAnimation = towerNode.Add<AnimateEventButtons>();
  towerAnimation.flagKey = kTowerFlagKey;
  events.buttonSymbolFT = towerNode;
  events.fortuneTowerAnimation = towerAnimation;
  AddOfferButtons(events, column);
  // Off until the level and the preferences have been looked at, so a player who is too new sees
  // no button flash up.
  for (Node* button : {&questNode, &giftNode, &towerNode}) button->SetActive(false);

  events.flyingAdsText = AddFlyingNote(node, "FlyingAdsText");
  // The three daily buttons start drawing attention together from this list; the hidden treasure's
  // button adds itself to it later.
  node.Add<StartAnimateEventButtons>().animateEventButtons = {questAnimation, giftAnimation,
                                                              towerAnimation};
  return events;
}

Vec2 MainMenuEventController::HandleScale() { return Vec2(ScreenFitScale()); }

// The buttons' gates.

void MainMenuEventController::InitEvents() {
  // The gift and the tower wait for CheckButtonStates, while the quest's button is decided at once
  // from the level alone.
  Show(buttonSymbolDG, false);
  Show(buttonSymbolFT, false);
  // For the whole visit: this comes after the quest page's own look at the quests as the menu
  // starts, and wins over it.
  Show(buttonSymbolDailyQuest, PlayerLevel() > kDailyQuestAbove);
  After(kCheckButtonsAfter, [this] { CheckButtonStates(); });
}

void MainMenuEventController::CheckButtonStates() {
  const int level = PlayerLevel();
  // Writes the default so that the read below, which names none, finds a stored value.
  if (!Prefs().HasKey(kGiftClaimedKey)) Prefs().SetInt(kGiftClaimedKey, 0);
  // The gift's level counts from the limit itself, while the tower's and the quest's must be
  // passed: a limit of 5 would let level 5 have the gift but not the tower.
  const bool giftOffered = level >= kDailyGiftFrom && Prefs().GetInt(kGiftClaimedKey) == 0;
  Show(buttonSymbolDG, giftOffered);
  // Only ever set here, not cleared, so the quest's countdown goes on after the gift is no longer
  // offered.
  if (giftOffered) isDGactive = true;
  Show(buttonSymbolFT, level > kFortuneTowerAbove);
  CheckSOAPButtonShow();
  // Comes last, so no countdown ticks before the buttons have been decided.
  canCounterTick = true;
}

// The countdowns.

void MainMenuEventController::Update() {
  // After a stall the countdowns catch up one step a tick, as the game clock has moved on.
  if (!canCounterTick || Time().Seconds() < _nextTime) return;
  RefreshCountdowns();
  // Moves on from the planned time, not from now, which keeps the steps from drifting. With an
  // interval of 1, a planned time of 10 and a stall until 13.5, the next four ticks each refresh
  // and the plan then stands at 14.
  _nextTime += static_cast<float>(_interval);
}

void MainMenuEventController::RefreshCountdowns() {
  // The quest's counter hangs on isDGactive, which CheckButtonStates sets when the gift is
  // offered, and counts to midnight on the device's clock.
  if (isDGactive && textDailyQuestCounter) {
    textDailyQuestCounter->SetText(MonospaceCountdown(UntilNextMidnight(LocalNow())));
    // The label's parent is the pill that Create switched off; it is shown only after the first
    // text is in it.
    textDailyQuestCounter->GetNode().Parent()->SetActive(true);
  }
  if (canCatTimeCountDown && catDayRemainingText) {
    // The cat day ends by the server's clock, while the pack below is measured against the
    // device's. Mixing the two would shift a countdown by their difference.
    const TimeSpan left = endTimeCatDay - MVTimeManager::Instance().GetServerTime();
    catDayRemainingText->SetText(PlainCountdown(duration_cast<seconds>(left)));
  }
  if (canSoapCountDown) {
    // Compared before it is cut to seconds: with 2.4 seconds left the text still reads 2, and at
    // exactly 2 the pack ends. Cutting first would end it at 2.4.
    const TimeSpan exactly = expiryTimeSOAP - LocalNow();
    if (exactly <= kSoapEndsWithin) {
      DisableSOAP();
      return;
    }
    const auto left = duration_cast<seconds>(exactly);
    const std::string text = MonospaceCountdown(left);
    // The same text goes to both counters, and either may be missing.
    for (const Ref<Text>& counter : {textSOAPCounter, textSOAPCounter2}) {
      if (counter) counter->SetText(text);
    }
  }
}

// Taps.

bool MainMenuEventController::HandleTap(Callback work, float rearmSeconds, float workSeconds) {
  // A refused tap is dropped, not queued, and false tells the caller to leave out its press
  // animation and analytics.
  if (IsTweening(Animations::kButtonClickedId) || !canPlayerMakeAction) return false;
  canPlayerMakeAction = false;
  // Rearming and working run on separate timers, so the guard may open before or after the work
  // has run. Work that must not overlap the next tap needs a longer rearm time.
  After(rearmSeconds, [this] { canPlayerMakeAction = true; });
  After(workSeconds, std::move(work));
  return true;
}

void MainMenuEventController::DailyQuestButtonClicked() {
  // The work is only scheduled here; the press below plays right after the tap is accepted.
  if (!HandleTap([this] { mmpcRef->ShowDailyQuestPopup(); })) return;
  if (dailyQuestIcon_) Animations::ButtonPress(*dailyQuestIcon_);
}

void MainMenuEventController::DailyGiftButtonClicked() {
  if (!HandleTap([this] { CheckDailyGiftDue(); })) return;
  BrontelEventManager::Instance().DailyGiftIconClicked();
  if (dailyGiftIcon_) Animations::ButtonPress(*dailyGiftIcon_);
}

void MainMenuEventController::FortuneTowerButtonClicked() {
  if (!HandleTap([this] { CheckFortuneTowerEntry(); })) return;
  BrontelEventManager::Instance().CasinoIconClicked();
  if (fortuneTowerIcon_) Animations::ButtonPress(*fortuneTowerIcon_);
}

void MainMenuEventController::RefreshDailyButtonAnimations() {
  for (const Ref<AnimateEventButtons>& button :
       {dailyQuestAnimation, dailyGiftAnimation, fortuneTowerAnimation}) {
    if (button) button->Refresh();
  }
}

// The flying note.

void MainMenuEventController::LoseVideoNoInternetConnection() {
  // Over the entry popup while it is up.
  Text* note = towerFlyingAdsText && towerFlyingAdsText->GetNode().Parent()->IsActiveInHierarchy()
                   ? towerFlyingAdsText.Get()
                   : flyingAdsText.Get();
  if (note) FlyNote(*note);
}

void MainMenuEventController::FlyNote(Text& note) {
  // One flag covers both notes, so a request while either is in flight is dropped instead of
  // restarting the fade.
  if (_isFlyingAdsTextAnimating) return;
  _isFlyingAdsTextAnimating = true;
  note.SetText(Localized(kNoConnectionKey));
  note.GetNode().SetActive(true);
  Tween(note).Fade(1, kNoteInSeconds);
  After(kNoteStaysSeconds, [this, shown = Ref<Text>(note)] {
    Tween(*shown).Fade(0, kNoteOutSeconds).OnComplete([this, shown] {
      // Released only after the fade-out has finished; opening it earlier would let a new fade-in
      // meet the old fade-out on the same note.
      _isFlyingAdsTextAnimating = false;
      shown->GetNode().SetActive(false);
    });
  });
}

// The guarded backend call.

std::string MainMenuEventController::CallGuarded(GuardedCall call) {
  // The spinner also serves as the sign that the call is still open: an answer kills it, which
  // empties the references to it, and the timer then finds nothing to do.
  LoadingPopup& shown = LoadingPopup::Show(*GetNode().Parent());
  shown.SetBGDarkness(0.4f, false);
  const Ref<LoadingPopup> spinner(shown);
  // Keeps hold of the latest call's spinner only; the callbacks below work on their own reference.
  guardedSpinner_ = spinner;
  // Whether this call's answer came too late to count.
  auto late = std::make_shared<bool>(false);
  // The timer takes copies or moves out of the call because that object is gone by the time it
  // fires. Each handler is moved once, into the one place that runs it.
  After(kBackendTimeoutSeconds,
        [this, spinner, late, text = call.failureText, onTimedOut = std::move(call.onTimedOut)] {
          if (!spinner) return;
          *late = true;
          TimedOut(spinner, text);
          // Runs after the failure popup is up, so a handler need not tell the player again.
          if (onTimedOut) onTimedOut();
        });
  const auto answered = [spinner, late] {
    // An answer after the timeout is dropped whole. The gem entry relies on this, as its timeout
    // has already given the spend up.
    if (*late) return false;
    // The spinner goes before the handler runs, so whatever the handler opens is not left under
    // it.
    if (spinner) spinner->KillObj();
    return true;
  };
  // The request's id is handed back to the caller, which the gem entry uses to track its spend.
  return BackendClient::Instance().CallFunction(
      call.function, call.revision, std::move(call.parametersJson), *this,
      [answered, onSuccess = std::move(call.onSuccess)](const std::string& result) {
        // The order matters: answered() must run even when no handler was given, since it is what
        // takes the spinner away.
        if (answered() && onSuccess) onSuccess(result);
      },
      [answered, onError = std::move(call.onError)](const BackendError& error) {
        if (answered() && onError) onError(error);
      });
}

void MainMenuEventController::TimedOut(Ref<LoadingPopup> spinner, const std::string& failureText) {
  // Must be given a live spinner, as it is used without a test; the timer checks for that first.
  spinner->KillObj();
  ShopNoConnectionPopup::Create(*GetNode().Parent()).SetText(failureText);
}

}  // namespace mv
