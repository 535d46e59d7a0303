/*
 * Builds the treasure's popup in code and shows the running event in it: chest, time left and
 * bars, or the end window when every bar is won. Create makes the parts on a switched-off node,
 * adds the component, hands it the parts, and then switches the node on, so OnEnable finds
 * everything in place. OnEnable chooses how the popup closes, and OnStart calls Init to fill it
 * from the player's data. The close button and Play share one handler, which differs between the
 * menu, the menu's start and the level-enter popup. A separate panel inside holds the two info
 * pages.
 */
#include "events/hidden_treasure/hidden_treasure_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"
#include "level_entry/level_enter_popup_spawn.h"

namespace mv {
namespace {

using namespace std::chrono;

// One past the index of the last bar: lower levels are still filling a bar, and a treasure at this
// level has won them all.
constexpr int kDoneLevel = VictoryFeastPopupChestBar::kBars;
/// Stored once the end window has been shown, so that it is not shown again.
constexpr int kEndShownLevel = kDoneLevel + 1;

constexpr Vec2 kFrameSize{940, 1480};
constexpr float kShowDelay = 0.3f;
constexpr float kRelabelAfterClose = 0.5f;
constexpr float kLevelEnterBackAfter = 0.5f;
constexpr float kWellDoneAfter = 0.1f;
constexpr float kPageSlideDelay = 0.2f;
constexpr float kPageSlideSeconds = 0.3f;

constexpr Place kDescription{Anchor::Top, {0, -30}, {800, 130}, {0.5f, 1}};
constexpr Place kChest{Anchor::Top, {0, -160}, {400, 400}, {0.5f, 1}};
constexpr Place kEndChest{Anchor::Top, {0, -150}, {460, 460}, {0.5f, 1}};
constexpr Place kTimerPill{Anchor::Top, {0, -560}, {380, 70}, {0.5f, 1}};
constexpr Padding kTimerMargins{18, 18, 6, 8};
constexpr float kTimerSize = 42;
constexpr float kFirstBarY = -690;
// The bars hang at -690, -830 and -970; a row is 126 high, which leaves 14 between them.
constexpr float kBarStep = 140;
constexpr Place kInfoButton{Anchor::TopLeft, {36, -40}, {132, 132}};
constexpr Place kPlayButton{Anchor::Bottom, {0, 110}};
// Wider than the frame's 940, so a page at this offset lies wholly outside the clip.
constexpr float kPageOffset = 1000;
constexpr Place kStoryChest{Anchor::Top, {0, -180}, {380, 380}, {0.5f, 1}};
constexpr Place kStoryText{Anchor::Top, {0, -590}, {760, 460}, {0.5f, 1}};
constexpr float kFirstRuleY = -200;
constexpr float kRuleStep = 250;
constexpr std::array<std::string_view, 3> kRuleIcons{"events/gems_red_bottom", "star_bar/star",
                                                     "events/treasure/stage6"};

// Inside a bar: the gem of that chest, the bar with its count, the chest or the check.
constexpr Vec2 kBarRowSize{820, 126};
constexpr Place kBarGem{Anchor::Left, {70, 0}, {170, 72}};
constexpr Place kBarWell{Anchor::Left, {140, 0}, {520, 58}, {0, 0.5f}};
constexpr Padding kBarFillMargins{6, 6, 6, 6};
constexpr Place kBarChest{Anchor::Right, {-80, 6}, {130, 130}};
constexpr float kBarTextSize = 38;

constexpr std::array<std::string_view, 3> kGems{"events/gems_green_top", "events/gems_red_top",
                                                "events/gems_purple_top"};
constexpr std::array<std::string_view, 3> kChests{"star_bar/chest_1", "star_bar/chest_2",
                                                  "star_bar/chest_3"};
constexpr std::string_view kOpenBar = "events/treasure/bar_green";
constexpr std::string_view kCompletedBar = "events/treasure/bar_blue";
constexpr std::string_view kCheck = "ui/check";
constexpr std::string_view kFail = "ui/cross";

// Points at the event in the player's data, or is null when no treasure is active, so callers ask
// for it afresh and test it first.
const MVGameEvent* RunningTreasure() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!player.IsGameEventActive(MVEventType::HiddenTreasure)) return nullptr;
  return &player.GetGameEventByType(MVEventType::HiddenTreasure);
}

std::string TwoDigits(long long value) { return fmt::format("{:02}", value); }

Node& AddInfoPage(Node& parent, std::string name, std::string_view titleKey) {
  Node& page = AddStretch(parent, std::move(name)).GetNode();
  AddLocalizedLabel(page, "Title", titleKey, {Anchor::Top, {0, -50}, {700, 110}, {0.5f, 1}}, 70,
                    TextStyles::kOnWood);
  return page;
}

/// A bar in the treasure's look, the gem of its chest at its left.
VictoryFeastPopupChestBar& AddChestBar(Node& parent, int index, float y) {
  Node& row = AddImage(parent, fmt::format("Bar{}", index + 1), "ui/well_cream",
                       {Anchor::Top, {0, y}, kBarRowSize, {0.5f, 1}})
                  .GetNode();
  auto& bar = row.Add<VictoryFeastPopupChestBar>();
  // Each bar receives the pictures of all the bars, not just its own; the index passed to its Init
  // comes later, with the event's numbers.
  for (int i = 0; i < VictoryFeastPopupChestBar::kBars; ++i) {
    bar.fishes.at(i) = kGems.at(i);
    bar.chests.at(i) = kChests.at(i);
  }
  bar.sprtCheckMark = kCheck;
  bar.imgFish = AddImage(row, "Gem", kGems.at(index), kBarGem);
  Image& well = AddImage(row, "BarBase", "new_chest/bar_base", kBarWell);
  well.preserveAspect = false;
  // Both fills lie in the same place in the well and start empty. The last item of each tuple
  // points to the field of the bar that receives the image, so one loop sets up both. The green
  // one is left showing and is the current fill.
  for (auto [name, picture, slot] : {std::tuple{"BarFillGreen", kOpenBar, &bar.barFillGreen},
                                     std::tuple{"BarFillBlue", kCompletedBar, &bar.barFillBlue}}) {
    Image& fill = AddImage(well, name, picture, Place::Stretch(kBarFillMargins));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::LeftToRight;
    fill.fillAmount = 0;
    *slot = fill;
  }
  bar.barFillBlue->GetNode().SetActive(false);
  bar.barFill = bar.barFillGreen;
  bar.textBar = AddLabel(well, fmt::format("Progress{}", index + 1), "", Place::Stretch(),
                         kBarTextSize, TextStyles::kOnDark);
  bar.imgChest = AddImage(row, "Chest", kChests.at(index), kBarChest);
  return bar;
}

}  // namespace

// Part seconds are cut off and a negative span reads as zero. Whole days drop out of the
// remainder, so 90061 seconds, a day and 3661 seconds, reads 01:01:01; the days label covers spans
// that long.
std::string HiddenTreasurePopup::Clock(TimeSpan left) {
  const auto clamped = std::max(duration_cast<seconds>(left), seconds::zero());
  return fmt::format("<mspace=.5em>{}<mspace=.2em>:<mspace=.5em>{}<mspace=.2em>:<mspace=.5em>{}",
                     TwoDigits(clamped % days(1) / hours(1)),
                     TwoDigits(clamped % hours(1) / minutes(1)),
                     TwoDigits(clamped % minutes(1) / seconds(1)));
}

HiddenTreasurePopup& HiddenTreasurePopup::Create(Node& parent, Callback menuClose) {
  RectTransform& root = AddStretch(parent, std::string(kAddress));
  Node& node = root.GetNode();
  // The parts are made before the component, whose creation reads them.
  node.SetActive(false);
  const PopupFrame frame = AddPopupFrame(root, "Panel", kFrameSize, "hiddenTreasureHeader");
  Node& body = frame.body.GetNode();

  Node& normal = AddStretch(body, "NormalPopup").GetNode();
  AddLocalizedParagraph(normal, "Description", "hiddenTreasureDesc", kDescription, 46);
  Node& chest = AddRect(normal, "Chest", kChest).GetNode();
  AddImage(chest, "Empty", "events/treasure/empty", Place::Stretch());
  std::array<Ref<Node>, 6> stages;
  for (int i = 0; i < 6; ++i) {
    Node& stage = AddImage(chest, fmt::format("Stage{}", i + 1),
                           fmt::format("events/treasure/stage{}", i + 1), Place::Stretch())
                      .GetNode();
    stage.SetActive(false);
    stages[i] = stage;
  }
  Image& pill = AddImage(normal, "TimerPill", "menu_hud/counter", kTimerPill);
  Text& clock =
      AddLabel(pill, "Timer", "", Place::Stretch(kTimerMargins), kTimerSize, TextStyles::kOnDark);
  Text& daysLeft = AddLabel(AddStretch(pill, "Days"), "TimerDays", "",
                            Place::Stretch(kTimerMargins), kTimerSize, TextStyles::kOnDark);
  std::array<Ref<VictoryFeastPopupChestBar>, VictoryFeastPopupChestBar::kBars> chestBars;
  for (int i = 0; i < VictoryFeastPopupChestBar::kBars; ++i) {
    chestBars[i] = AddChestBar(normal, i, kFirstBarY - i * kBarStep);
  }
  // Across the ribbon from the close button.
  MVButton& info =
      AddRoundButton(frame.root, "Info", ButtonColor::Blue, "events/treasure/info", kInfoButton);

  Node& end = AddStretch(body, "EndPopup").GetNode();
  end.SetActive(false);
  AddImage(end, "Chest", "events/treasure/stage6", kEndChest);
  AddLocalizedParagraph(end, "Text", "hiddenTreasureEndText",
                        {Anchor::Top, {0, -640}, {800, 150}, {0.5f, 1}}, 48);
  std::array<Ref<Image>, 3> checks;
  for (int i = 0; i < 3; ++i) {
    Node& slot = AddImage(end, fmt::format("Chest{}", i + 1), kChests.at(i),
                          {Anchor::Top, {(i - 1) * 250.f, -830}, {190, 190}, {0.5f, 1}})
                     .GetNode();
    checks[i] = AddImage(slot, "Check", kFail, {Anchor::BottomRight, {-10, 10}, {90, 90}});
  }

  // Belongs to the body and not to the normal page, so it stays when InitForEnd swaps that page
  // for the end page, and only its label changes.
  MVButton& play =
      AddStyledButton(body, "Play", ButtonColor::Green, "tofPopupPlayNow", kPlayButton);

  // The info pages are a frame of their own over the popup's, and slide sideways inside it.
  const PopupFrame infoFrame =
      AddPopupFrame(frame.root, "InfoPanel", kFrameSize, "hiddenTreasureHeader");
  Node& infoNode = infoFrame.root;
  infoNode.SetActive(false);
  Node& pages = AddStretch(infoFrame.body, "Pages").GetNode();
  pages.Add<RectClip>();
  Node& first = AddInfoPage(pages, "FirstPage", "Main_Menu_TabBar_Story");
  AddImage(first, "Chest", "events/treasure/stage4", kStoryChest);
  AddLocalizedParagraph(first, "Story", "hiddenTreasureInfoStory", kStoryText, 48);
  MVButton& next =
      AddStyledButton(first, "Next", ButtonColor::Blue, "tofInfoPopupNextButton", kPlayButton);
  Node& second = AddInfoPage(pages, "SecondPage", "tofInfoPopupTitleRules");
  second.SetLocalPosition({kPageOffset, 0});
  second.SetActive(false);
  for (int i = 0; i < 3; ++i) {
    const float y = kFirstRuleY - i * kRuleStep;
    AddImage(second, fmt::format("RuleIcon{}", i + 1), kRuleIcons.at(i),
             {Anchor::Top, {-300, y}, {180, 180}, {0.5f, 1}});
    AddLocalizedParagraph(second, fmt::format("Rule{}", i + 1),
                          fmt::format("hiddenTreasureInfo{}", i + 1),
                          {Anchor::Top, {90, y}, {560, 180}, {0.5f, 1}}, 46);
  }
  MVButton& okay = AddStyledButton(second, "Okay", ButtonColor::Green, "okey", kPlayButton);
  MVButton& infoClose = infoFrame.close;

  auto& popup = node.Add<HiddenTreasurePopup>();
  popup.panel = frame.root;
  popup.titleText = frame.title;
  popup.closeButton = frame.close;
  popup.playButton = play;
  popup.infoButton = info;
  popup.buttonText = play.GetNode().Find("Label")->Require<Text>();
  popup.normalPopup = normal;
  popup.endPopup = end;
  popup.chestGems = stages;
  popup.bars = chestBars;
  popup.endWindowsCheck = checks;
  popup.timer = clock;
  popup.timerDays = daysLeft;
  popup.infoPanel = infoNode;
  popup.infoFirstPage = first;
  popup.infoSecondPage = second;
  // The argument says whether to close: false opens the info panel, while the cross and the last
  // page's button pass true.
  info.onClick.Add(popup, [&popup] { popup.InfoPanelButton(false); });
  next.onClick.Add(popup, [&popup] { popup.InfoNextClicked(); });
  okay.onClick.Add(popup, [&popup] { popup.InfoPanelButton(true); });
  infoClose.onClick.Add(popup, [&popup] { popup.InfoPanelButton(true); });
  // Must be set before the node is switched on, because OnEnable picks the close handler by
  // whether there is an action.
  popup.closeAction_ = std::move(menuClose);
  // Called by hand now that the parts are assigned. It binds the buttons and reads the page
  // offset, both of which need them.
  popup.OnCreate();
  node.SetActive(true);
  return popup;
}

// The caller keeps the reference, and the first call fills it. Later calls switch the same popup
// on again, so OnEnable replays its opening and binds the buttons anew. A popup made here has no
// close action, so it opens a backdrop of its own.
HiddenTreasurePopup& HiddenTreasurePopup::Show(Node& parent, Ref<HiddenTreasurePopup>& popup) {
  if (popup) {
    popup->GetNode().SetActive(true);
    return *popup;
  }
  HiddenTreasurePopup& made = Create(parent);
  popup = made;
  return made;
}

void HiddenTreasurePopup::OnCreate() {
  // Made from code, the parts come after the component; `Create` calls this once they are there.
  if (!playButton) return;
  BindButtons(&HiddenTreasurePopup::CloseButtonHandler);
  // Taken from where Create placed the second page, so the slide follows the layout, and read
  // before any slide has moved the page.
  pageOffset = infoSecondPage->LocalPosition().x;
}

float HiddenTreasurePopup::FitScale() { return PopupHost::Of(GetNode()).fitScale(); }

// Three ways to open. At the menu's start the buttons keep what SetCloseButtonForStartPopup gave
// them. With a close action they run that, and no backdrop is opened here. Otherwise they lead
// back to the level-enter popup, and the popup asks the host for a backdrop.
void HiddenTreasurePopup::OnEnable() {
  // Nothing to show while the parts are not assigned yet.
  if (!panel) return;
  Animations::ScalePanelUp(*panel, kShowDelay, FitScale());
  if (isShowedAtMainMenuStart) return;
  if (closeAction_) return BindButtons(&HiddenTreasurePopup::CloseByAction);
  BindButtons(&HiddenTreasurePopup::CloseButtonHandler);
  OpenBackdrop();
}

void HiddenTreasurePopup::OnStart() { Init(); }

// Clearing first means a tap runs one close handler and not those of earlier openings as well.
// Other listeners on these two buttons go with it, so anything extra has to be added again after a
// binding.
void HiddenTreasurePopup::BindButtons(void (HiddenTreasurePopup::*handler)()) {
  for (MVButton* button : {closeButton.Get(), playButton.Get()}) {
    button->onClick.Clear();
    button->onClick.Add(*this, [this, handler] { (this->*handler)(); });
  }
}

// Without a running treasure the popup stays as it was built. A treasure at the done level gets
// the end window; otherwise the time, the chest and the bars are filled.
void HiddenTreasurePopup::Init() {
  const MVGameEvent* treasure = RunningTreasure();
  if (!treasure) return;
  const int level = treasure->currentLevel;
  const int progress = treasure->currentProgress;
  if (level == kDoneLevel) {
    // Comes before the new level is stored, because InitForEnd reads the event again and needs the
    // done level to pick the full chest.
    InitForEnd();
    MVGameEvent shown = *treasure;
    shown.currentLevel = kEndShownLevel;
    PlayerDataManager::Instance().SetGameEvent(shown);
    PlayerDataManager::Instance().SaveHiddenTreasureEvent(0, kEndShownLevel);
    return;
  }
  SetUpTimeLeft(*treasure);
  ShowChestPicture(level, progress);
  const auto& caps = treasure->progressCaps;
  for (int i = 0; i < VictoryFeastPopupChestBar::kBars; ++i) {
    // A bar without a cap in the event's list counts as 0 rather than reading past the end.
    const int cap = i < static_cast<int>(caps.size()) ? caps[i] : 0;
    // Bars below the level are full, the one at the level shows the progress, and later ones are
    // empty. With level 1, progress 7 and caps of 10, 20 and 30 they get 10 of 10, 7 of 20 and 0
    // of 30.
    if (i < level) {
      bars[i]->Init(true, i, cap, cap);
    } else {
      bars[i]->Init(false, i, i == level ? progress : 0, cap);
    }
  }
}

void HiddenTreasurePopup::InitForEnd() {
  const MVGameEvent* treasure = RunningTreasure();
  if (!treasure) return;
  const int level = treasure->currentLevel;
  BindText(*buttonText, "Match3_Settings_Popup_Continue");
  normalPopup->SetActive(false);
  infoButton->GetNode().SetActive(false);
  endPopup->SetActive(true);
  ShowChestPicture(level, treasure->currentProgress);
  // The level equals the number of chests won, so level 3 checks all three, while level 2 would
  // leave a cross on the last.
  for (int i = 0; i < 3; ++i) endWindowsCheck[i]->SetPicture(i + 1 <= level ? kCheck : kFail);
  After(kWellDoneAfter, [this] { BindText(*titleText, "Match3_Summary_Well_Done"); });
}

// Picks a single heap: level 1 shows index 1 while its bar is empty and index 2 once it has
// progress, and level 2 shows 3 or 4. A fresh treasure shows the empty chest. Nothing is switched
// off here, so the heaps must be hidden beforehand, as Create leaves them.
void HiddenTreasurePopup::ShowChestPicture(int level, int progress) {
  int shown = -1;
  if (level == 0 && progress > 0) shown = 0;
  if (level == 1) shown = progress > 0 ? 2 : 1;
  if (level == 2) shown = progress > 0 ? 4 : 3;
  if (level == kDoneLevel) shown = 5;
  if (shown >= 0) chestGems[shown]->SetActive(true);
}

void HiddenTreasurePopup::SetUpTimeLeft(const MVGameEvent& treasure) {
  _endTime = treasure.endTime;
  _remainingTime = _endTime - MVTimeManager::Instance().GetServerTime();
  // Whole days are cut down, so 36 hours read as one day and 23 hours give none and go to the
  // clock. A passed end gives zero or less and also goes to the clock, which then reads 00:00:00.
  const auto wholeDays = duration_cast<days>(_remainingTime).count();
  _showDays = wholeDays > 0;
  timerDays->SetText(
      Localized(wholeDays > 1 ? "amountDays" : "amountDay", static_cast<int>(wholeDays)));
  timer->GetNode().SetActive(!_showDays);
  timerDays->GetNode().SetActive(_showDays);
  if (!_showDays) timer->SetText(Clock(_remainingTime));
}

// The days form needs no ticking. The end time is still at its default until SetUpTimeLeft has
// run, as on the end window, and then there is nothing to count.
void HiddenTreasurePopup::Update() {
  if (_showDays || !timer || _endTime == DateTime{}) return;
  _remainingTime = _endTime - MVTimeManager::Instance().GetServerTime();
  timer->SetText(Clock(_remainingTime));
}

// Shrinks the panel at once and waits half a second before switching the node off and bringing the
// level-enter popup back, so the two don't overlap.
void HiddenTreasurePopup::CloseButtonHandler() {
  Animations::ScalePanelDown(*panel, FitScale());
  CloseBackdrop();
  After(kLevelEnterBackAfter, [this] {
    GetNode().SetActive(false);
    Node* scene = &GetNode();
    while (scene->Parent()) scene = scene->Parent();
    // The popup holds no link to the spawner, so it climbs to the topmost node and searches down
    // from there. If none is found, or its popup was not made, this one simply closes.
    LevelEnterPopupSpawn* spawn = scene->GetInChildren<LevelEnterPopupSpawn>();
    if (spawn && spawn->levelEnterPopupRef) spawn->levelEnterPopupRef->Show();
  });
}

// Sets the buttons for the showing at the menu's start. The caller must also set
// isShowedAtMainMenuStart: the handler ignores taps without it, and OnEnable would replace these
// bindings.
void HiddenTreasurePopup::SetCloseButtonForStartPopup(Callback onClosed) {
  onStartPopupClosed_ = std::move(onClosed);
  BindButtons(&HiddenTreasurePopup::CloseButtonHandlerForStartPopup);
  BindText(*buttonText, "Match3_Settings_Popup_Continue");
}

void HiddenTreasurePopup::CloseButtonHandlerForStartPopup() {
  if (!isShowedAtMainMenuStart) return;
  Animations::ScalePanelDown(*panel, FitScale());
  // Cleared before the callbacks run, so a second tap while the panel shrinks does nothing.
  isShowedAtMainMenuStart = false;
  if (closeAction_) closeAction_();
  // The callback is taken out before it is called, so it runs once per setting, and one set from
  // inside it is kept for the next time.
  if (Callback closed = std::exchange(onStartPopupClosed_, {})) closed();
  After(kRelabelAfterClose, [this] {
    GetNode().SetActive(false);
    BindText(*buttonText, "tofPopupPlayNow");
  });
}

// The action runs straight away while the panel is still shrinking; the node goes off half a
// second later, when the shrinking has had its time.
void HiddenTreasurePopup::CloseByAction() {
  Animations::ScalePanelDown(*panel, FitScale());
  CloseBackdrop();
  After(kRelabelAfterClose, [this] { GetNode().SetActive(false); });
  if (closeAction_) closeAction_();
}

void HiddenTreasurePopup::OpenBackdrop() {
  // The id is 0 while no backdrop is open, so enabling the popup again can't open a second one.
  if (backdrop_ != 0) return;
  // Going back emits the close button's click, so it follows whichever handler is bound at that
  // moment.
  backdrop_ = PopupHost::Of(GetNode()).Open(
      *this, {.node = GetNode(), .onBack = [this] { closeButton->onClick.Emit(); }});
}

void HiddenTreasurePopup::CloseBackdrop() {
  // The id is reset before the host is told, so calling this again, or with no backdrop open, does
  // nothing.
  if (const int id = std::exchange(backdrop_, 0); id != 0) PopupHost::Of(GetNode()).Close(id);
}

void HiddenTreasurePopup::InfoPanelButton(bool close) {
  // The pages cover the whole popup, and its info button would peek out from under them.
  infoButton->GetNode().SetActive(close);
  // The info panel is a child of the main panel, which already carries the screen's scale, so it
  // grows to and shrinks from 1; using FitScale here would apply that scale twice.
  if (close) return Animations::ScalePanelDown(*infoPanel, 1);
  // Puts both pages back where they started, since an earlier visit may have left the first at
  // -1000 and the second at 0.
  infoSecondPage->SetLocalPosition({pageOffset, 0});
  infoFirstPage->SetLocalPosition({0, 0});
  Animations::ScalePanelUp(*infoPanel, 0, 1);
}

// Further taps are refused for 0.3 seconds. The pages set off 0.2 seconds after the tap, the first
// to -1000 and the second from 1000 to 0, at the same even speed so that they stay side by side.
void HiddenTreasurePopup::InfoNextClicked() {
  if (!canPlayerMakeAction) return;
  canPlayerMakeAction = false;
  infoSecondPage->SetActive(true);
  After(kPageSlideDelay, [this] {
    Tween(*infoFirstPage).MoveLocalX(-pageOffset, kPageSlideSeconds).Ease(Ease::Linear);
    Tween(*infoSecondPage).MoveLocalX(0, kPageSlideSeconds).Ease(Ease::Linear);
  });
  After(kPageSlideSeconds, [this] { canPlayerMakeAction = true; });
}

}  // namespace mv
