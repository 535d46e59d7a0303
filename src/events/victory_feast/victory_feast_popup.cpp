/*
 * Builds the fest's popup for either kind and fills it from the player's event record. Build
 * creates the normal window, the end window and the info pages once and leaves the popup inactive;
 * Init then refreshes the time left, the texts and the content. Update keeps the clock going, and
 * InitEndWindow turns the popup over to the result. The info methods swap the frame for the info
 * pages and back, with `canPlayerMakeAction` guarding against hasty presses. FireworkFestivalPopup
 * wraps such a popup and passes its calls on.
 */
#include "events/victory_feast/victory_feast_popup.h"

#include <algorithm>
#include <string>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "events/event_clock.h"
#include "events/event_pictures.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

using namespace std::chrono;

constexpr Vec2 kFrameSize{940, 1600};
constexpr Place kInfoButton{Anchor::TopLeft, {70, -60}, {120, 120}};
// Beside the info button, clear of it; the picture keeps clear of it below, crown and all.
constexpr Place kDescription{Anchor::Top, {75, -60}, {660, 140}, {0.5f, 1}};
constexpr Place kPictureGlow{Anchor::Top, {0, -196}, {500, 404}, {0.5f, 1}};
constexpr Place kPicture{Anchor::Top, {0, -218}, {418, 380}, {0.5f, 1}};
constexpr Place kBlasters{Anchor::Top, {0, -600}, {780, 80}, {0.5f, 1}};
// The festival tells no line under its picture, so its picture comes down into that room.
constexpr float kFestivalPictureDrop = 40;
// The rows hang at -690, -818 and -946. Each is 120 high, so a step of 128 leaves a gap of 8
// between them.
constexpr float kFirstBarY = -690;
constexpr float kBarStep = 128;
constexpr Vec2 kBarRowSize{800, 120};
constexpr Place kBarItem{Anchor::Left, {60, 0}, {110, 110}};
constexpr Place kBarWell{Anchor::Center, {0, 0}, {500, 70}};
constexpr Place kBarChest{Anchor::Right, {-60, 0}, {120, 120}};
constexpr Place kTimerRow{Anchor::Bottom, {0, 235}, {520, 84}};
constexpr Place kPlay{Anchor::Bottom, {0, 110}, {500, 160}};
constexpr float kTextSize = 46;
constexpr float kBarTextSize = 44;
constexpr float kTimerSize = 58;

// The end window.
constexpr Place kEndChests{Anchor::Top, {0, -260}, {780, 360}, {0.5f, 1}};
// Slots 230 wide stand 250 apart, which leaves 20 between them. The row reaches 250 + 115 = 365 to
// either side and so fits the 780 of kEndChests.
constexpr std::array kEndChestX{-250.f, 0.f, 250.f};
constexpr Place kEndText{Anchor::Top, {0, -700}, {780, 300}, {0.5f, 1}};
constexpr float kEndHeaderMostSize = 70;

// The info pages.
constexpr Place kInfoTitle{Anchor::Top, {0, -40}, {760, 110}, {0.5f, 1}};
// The story: the fest in full swing above, its tale below.
constexpr Place kInfoStoryPicture{Anchor::Top, {0, -170}, {594, 540}, {0.5f, 1}};
constexpr Place kInfoStory{Anchor::Top, {0, -740}, {760, 440}, {0.5f, 1}};
// Where the festival, with a rule fewer, shows its boxes filling instead.
constexpr Place kRulesPicture{Anchor::Top, {0, -770}, {418, 380}, {0.5f, 1}};
// Rules hang at -190, -480 and -770. The third place is also where kRulesPicture starts, so a kind
// with three rules has no room for that picture.
constexpr float kRuleY = -190;
constexpr float kRuleStep = 290;
constexpr Place kInfoButtonBottom{Anchor::Bottom, {0, 110}, {460, 160}};

// The info pages appear 0.5 s after the press and have grown to full size at 0.8 s.
constexpr float kInfoOpenDelay = 0.5f;
constexpr float kInfoGrowSeconds = 0.3f;
constexpr float kInfoShrunk = 0.3f;
constexpr float kPageSlideDelay = 0.2f;
constexpr float kPageSlideSeconds = 0.3f;
constexpr float kGuardSeconds = 0.3f;
constexpr float kInfoCloseDelay = 0.2f;
constexpr float kInfoShrinkDelay = 0.1f;
constexpr float kInfoShrinkSeconds = 0.3f;
constexpr float kPageResetSeconds = 0.1f;

/// The fest's pictures, by stage (1 to 3) and whether it fills (1) or is won (2).
constexpr int PictureIndex(int stage, int state) { return (stage - 1) * 2 + (state - 1); }

// The index counts from 0 and the file names from 1: stage 3 won has index 5 and is called stage6.
std::string FeastPicture(int stage, int state) {
  return "events/feast/stage" + std::to_string(PictureIndex(stage, state) + 1);
}

std::string FestivalPicture(int stage, int state) {
  return "events/festival/stage" + std::to_string(PictureIndex(stage, state) + 1);
}

/// The fest's scene under its stage pictures, so that a fest not yet begun shows its laid table or
/// its night sky: the feast's table with the empty dish; the festival's sky over the valley, with
/// rockets waiting on the rack where each box will stand (`waiting`, by stage, when given).
void AddScene(Node& parent, int festKind, std::array<Ref<Node>, 3>* waiting = nullptr) {
  // The feast has no rockets, so `waiting` stays untouched for it.
  if (festKind == VictoryFeastPopup::kVictoryFeast) {
    AddImage(parent, "Table", "events/feast/table", Place::Stretch());
    return;
  }
  AddImage(parent, "Sky", "events/festival/sky", Place::Stretch());
  // The stills of the info pages pass no `waiting`, since their boxes already stand in every
  // place.
  if (!waiting) return;
  // Each group of rockets is drawn round its slot, in the sky's units: 220 by 200 across the
  // picture, the slots 72 apart, the rockets from 10 above its middle to 70 below.
  const float unit = kPicture.size.x / 220;
  // At the popup's size a unit is 418 / 220 = 1.9, so the slots lie 136.8 apart, 57 below the
  // middle, and measure 114 by 152. The picture hangs in the same proportions wherever kPicture is
  // moved, but a new width changes all of these.
  for (int stage = 1; stage <= 3; ++stage) {
    const Place slot{
        Anchor::Center, {72.f * (stage - 2) * unit, -30 * unit}, {60 * unit, 80 * unit}};
    waiting->at(stage - 1) = AddImage(parent, "Waiting" + std::to_string(stage),
                                      "events/festival/waiting" + std::to_string(stage), slot)
                                 .GetNode();
  }
}

/// A still of the fest's stages for the info pages: the pictures of `state` (1 filling, 2 won) over
/// the scene; the feast shows its last stage's dish.
void AddStill(Node& parent, std::string name, int festKind, int state, const Place& place) {
  Node& still = AddRect(parent, std::move(name), place).GetNode();
  AddScene(still, festKind);
  if (festKind == VictoryFeastPopup::kVictoryFeast) {
    AddImage(still, "Feed", FeastPicture(3, state), Place::Stretch());
    return;
  }
  for (int stage = 1; stage <= 3; ++stage) {
    // Every box picture stretches over the whole still, so the boxes stand side by side only
    // because each is drawn in its own part of the picture. The names join stage and state: stage
    // 2 won is Firework22.
    AddImage(still, "Firework" + std::to_string(stage * 10 + state), FestivalPicture(stage, state),
             Place::Stretch());
  }
}

// The text keys of one kind. An empty key means that the kind has no such line, and the builders
// and SetTexts also read it that way to decide about layout and visibility.
struct KindTexts {
  std::string_view createBlasters, header, helpExotic, story, rule1, rule2, rule3, win;
};
constexpr KindTexts kFeastTexts{"feastPopupCreateBoosterDesc",
                                "feastPopupHeader",
                                "feastPopupBottomDesc",
                                "feastPopupInfoStory",
                                "feastPopupInfo1",
                                "feastPopupInfo2",
                                "feastPopupInfo3",
                                "feastWinScreenText"};
constexpr KindTexts kFestivalTexts{{},
                                   "fireworkFestHeader",
                                   "fireworkFestPopupTopDesc",
                                   "fireworkFestPopupInfoStory",
                                   "fireworkFestPopupInfo1",
                                   "fireworkFestPopupInfo2",
                                   {},
                                   "title_congrats"};

// Leaves a text alone if it was not built or if the kind has no key for it, so SetTexts can run
// through the same list for both kinds.
void SetKey(const Ref<Text>& text, std::string_view key) {
  if (text && !key.empty()) text->SetText(Localized(key));
}

Text& AddText(NodeArg parent, std::string name, std::string_view key, const Place& place,
              float size, const TextStyle& style = TextStyles::kOnCream) {
  Text& text =
      AddParagraph(parent, std::move(name), key.empty() ? "" : Localized(key), place, size, style);
  // The text may shrink to six tenths of its size to fit the box, so that a longer translation
  // still has a chance: 46 can go down to 27.6.
  text.format.Edit().autoSize = FontSizeRange{size * 0.6f, size};
  return text;
}

// `index` is the stage from 0. It sets the row's height in the window as well as the item and
// chest it starts with.
VictoryFeastPopupChestBar& AddChestBar(Node& body, int index, int festKind) {
  Node& row = AddRect(body, "Bar" + std::to_string(index + 1),
                      {Anchor::Top, {0, kFirstBarY - kBarStep * index}, kBarRowSize, {0.5f, 1}})
                  .GetNode();
  auto& bar = row.Add<VictoryFeastPopupChestBar>();
  // Each bar gets the pictures of all the stages, not only its own.
  for (int i = 0; i < VictoryFeastPopupChestBar::kBars; ++i) {
    bar.fishes.at(i) = festKind == VictoryFeastPopup::kVictoryFeast ? EventPictures::Fish(i)
                                                                    : EventPictures::Firework(i);
    bar.chests.at(i) = EventPictures::Chest(i);
  }
  Image& well = AddImage(row, "BarBase", "new_chest/bar_base", kBarWell);
  // Both fills are built alike and lie on top of each other in the well. The tuple carries the
  // address of the member, so that the loop can bind each image to its own ref.
  for (auto [name, picture, slot] :
       {std::tuple{"BarFillGreen", "events/fest/bar_green", &bar.barFillGreen},
        std::tuple{"BarFillBlue", "events/fest/bar_blue", &bar.barFillBlue}}) {
    Image& fill = AddImage(well, name, picture, Place::Stretch(6));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::LeftToRight;
    fill.fillAmount = 0;
    *slot = fill;
  }
  // Green is the fill to begin with. `barFill` names the one in use, so it has to change together
  // with which of the two is active.
  bar.barFillBlue->GetNode().SetActive(false);
  bar.barFill = bar.barFillGreen;
  bar.textBar = AddLabel(well, "Count", "", Place::Stretch(), kBarTextSize, TextStyles::kOnDark);
  bar.imgFish = AddImage(row, "Item", bar.fishes.at(index), kBarItem);
  bar.imgChest = AddImage(row, "Chest", EventPictures::Chest(index), kBarChest);
  return bar;
}

void AddNormalWindow(VictoryFeastPopup& popup, Node& body, int festKind, bool withClock) {
  Node& window = AddStretch(body, "NormalWindow").GetNode();
  popup.victoryFeastNormalWindow = window;
  const KindTexts& texts =
      festKind == VictoryFeastPopup::kVictoryFeast ? kFeastTexts : kFestivalTexts;
  popup.textHelpExotic = AddText(window, "Description", texts.helpExotic, kDescription, kTextSize);
  // A kind without a line under its picture gets the glow and the picture 40 lower: -196 becomes
  // -236 and -218 becomes -258. Both move by the same amount to stay centred on each other.
  const float drop = texts.createBlasters.empty() ? kFestivalPictureDrop : 0;
  Place glow = kPictureGlow;
  Place pictured = kPicture;
  glow.position.y -= drop;
  pictured.position.y -= drop;
  AddImage(window, "Glow", "ui/glow", glow);
  Node& picture = AddRect(window, "Picture", pictured).GetNode();
  // For the feast this binds no rockets, and ShowPicture leaves them alone for that kind.
  AddScene(picture, festKind, &popup.waitingRockets);
  if (festKind == VictoryFeastPopup::kVictoryFeast) {
    popup.imgFeed = AddImage(picture, "Feed", FeastPicture(1, 1), Place::Stretch());
    // Hidden until ShowPicture finds that the feast has begun; before that the empty dish of the
    // scene shows.
    popup.imgFeed->GetNode().SetActive(false);
  } else {
    // Six pictures lie over the sky, all hidden at first. They are added in the order of
    // PictureIndex, 0 to 5, so a later stage lies over an earlier one.
    for (int stage = 1; stage <= 3; ++stage) {
      for (int state = 1; state <= 2; ++state) {
        Node& image = AddImage(picture, "Firework" + std::to_string(stage * 10 + state),
                               FestivalPicture(stage, state), Place::Stretch())
                          .GetNode();
        image.SetActive(false);
        popup.fireworks.at(PictureIndex(stage, state)) = image;
      }
    }
  }
  popup.textCreateBlasters =
      AddText(window, "CreateBlasters", texts.createBlasters, kBlasters, kTextSize);
  for (int i = 0; i < 3; ++i) popup.bars.at(i) = AddChestBar(window, i, festKind);
  // Without a clock neither `timer` nor `timerDays` is bound, so any code that uses them has to
  // check `withClock_` first.
  if (withClock) {
    Node& row = AddPanel(window, "TimeLeft", "ui/well_dark", kTimerRow).GetNode();
    AddImage(row, "Clock", "events/fest/clock", {Anchor::Left, {-20, 0}, {110, 110}});
    // The clock and the days take the same place in the row. ComputeTimeLeft makes sure that only
    // one of them is active.
    popup.timer = AddLabel(row, "Timer", "", {Anchor::Center, {40, 0}, {400, 80}}, kTimerSize,
                           TextStyles::kOnDark);
    popup.timerDays = AddLabel(row, "TimerDays", "", {Anchor::Center, {40, 0}, {400, 80}},
                               kTimerSize, TextStyles::kOnDark);
  }
  popup.playButton = AddStyledButton(window, "Play", ButtonColor::Green, {}, kPlay);
  // The button is made without a text, and SetTexts writes it through this ref. The lookup is by
  // name, so the child has to be called Label.
  popup.textPlayNow = popup.playButton->GetNode().Find("Label")->Require<Text>();
}

void AddEndWindow(VictoryFeastPopup& popup, Node& body, int festKind) {
  Node& window = AddStretch(body, "EndWindow").GetNode();
  // Built along with the rest but kept off until InitEndWindow swaps it with the normal window.
  window.SetActive(false);
  popup.victoryFeastEndWindow = window;
  Node& chests = AddRect(window, "Chests", kEndChests).GetNode();
  for (int i = 0; i < 3; ++i) {
    Node& slot = AddRect(chests, "Chest" + std::to_string(i + 1),
                         {Anchor::Center, {kEndChestX.at(i), 0}, {230, 300}})
                     .GetNode();
    AddImage(slot, "Chest", EventPictures::Chest(i), {Anchor::Top, {0, 0}, {220, 220}, {0.5f, 1}});
    // Each chest starts with a cross, and InitEndWindow sets the right mark once the level reached
    // is known.
    popup.endWindowsChecks.at(i) =
        AddImage(slot, "Check", "ui/cross", {Anchor::Bottom, {0, 0}, {120, 120}, {0.5f, 0}});
  }
  const KindTexts& texts =
      festKind == VictoryFeastPopup::kVictoryFeast ? kFeastTexts : kFestivalTexts;
  popup.winText = AddText(window, "WinText", texts.win, kEndText, kTextSize + 6);
  popup.greenButton = AddStyledButton(window, "Okay", ButtonColor::Green, {}, kPlay);
  popup.winOkay = popup.greenButton->GetNode().Find("Label")->Require<Text>();
  popup.greenButton->onClick.Add(
      popup, [owner = Ref<VictoryFeastPopup>(popup)] { owner->onEndWindowOkay(); });
}

void AddInfoPages(VictoryFeastPopup& popup, Node& root, int festKind) {
  const KindTexts& texts =
      festKind == VictoryFeastPopup::kVictoryFeast ? kFeastTexts : kFestivalTexts;
  // The info pages get a frame of their own, as large as the popup's, so they cover it completely
  // once they have grown.
  Node& info = AddPanel(root, "InfoPopup", "ui/popup_frame", Place::Stretch()).GetNode();
  info.SetActive(false);
  popup.infoPopup = info;
  // The pages slide inside the frame: the page that leaves is cut off at its edge rather than
  // showing beside the frame on a wide screen.
  Node& pages = AddStretch(info, "Pages", Padding::All(60)).GetNode();
  pages.Add<RectClip>();
  Node& first = AddStretch(pages, "FirstPage").GetNode();
  popup.infoFirstPage = first;
  popup.infoStoryHeader = AddLocalizedLabel(first, "Title", "Main_Menu_TabBar_Story", kInfoTitle,
                                            80, TextStyles::kCounter);
  AddStill(first, "Picture", festKind, 2, kInfoStoryPicture);
  popup.infoFirstPageStory = AddText(first, "Story", texts.story, kInfoStory, 52);
  MVButton& next = AddStyledButton(first, "Next", ButtonColor::Blue, {}, kInfoButtonBottom);
  popup.infoButtonNext = next.GetNode().Find("Label")->Require<Text>();
  next.onClick.Add(popup, [owner = Ref<VictoryFeastPopup>(popup)] { owner->InfoNextClicked(); });

  Node& second = AddStretch(pages, "SecondPage").GetNode();
  // The second page waits one frame width to the right, outside the clip. InfoButPressed measures
  // this offset for the slide, so the width is not repeated there.
  second.SetLocalPosition({kFrameSize.x, 0});
  second.SetActive(false);
  popup.infoSecondPage = second;
  popup.infoTextRules = AddLocalizedLabel(second, "Title", "tofInfoPopupTitleRules", kInfoTitle, 80,
                                          TextStyles::kCounter);
  const std::array<std::string_view, 3> rules{texts.rule1, texts.rule2, texts.rule3};
  const std::array<std::string_view, 3> icons{"events/fest/rule_play", "events/fest/rule_gather",
                                              "events/fest/rule_chest"};
  for (int i = 0; i < 3; ++i) {
    Node& rule = AddRect(second, "Rule" + std::to_string(i + 1),
                         {Anchor::Top, {0, kRuleY - kRuleStep * i}, {780, 260}, {0.5f, 1}})
                     .GetNode();
    AddImage(rule, "Icon", icons.at(i), {Anchor::Left, {10, 0}, {200, 200}, {0, 0.5f}});
    popup.textRules.at(i) = AddText(rule, "Text", rules.at(i),
                                    {Anchor::Right, {0, 0}, {540, 250}, {1, 0.5f}}, kTextSize);
  }
  // Only two rules leave the third place empty, and the picture fills it.
  if (texts.rule3.empty()) AddStill(second, "Picture", festKind, 1, kRulesPicture);
  MVButton& okay = AddStyledButton(second, "Okay", ButtonColor::Green, {}, kInfoButtonBottom);
  popup.textOkayBut = okay.GetNode().Find("Label")->Require<Text>();
  okay.onClick.Add(popup, [owner = Ref<VictoryFeastPopup>(popup)] { owner->InfoClose(); });
  // The cross and the second page's button close the pages the same way, so the cross also works
  // from the first page.
  AddCloseButton(info, {Anchor::TopRight, {-36, -40}, {132, 132}})
      .onClick.Add(popup, [owner = Ref<VictoryFeastPopup>(popup)] { owner->InfoClose(); });
}

}  // namespace

// Builds everything a kind can show, in an inactive popup. `festKind` picks texts, pictures and
// the name in the reports, and `withClock` decides whether there is a row with the time left. The
// record is not read yet, so Init has to run before the popup is shown.
VictoryFeastPopup& VictoryFeastPopup::Build(Node& parent, int festKind, bool withClock) {
  const bool feast = festKind == kVictoryFeast;
  Node& root =
      AddRect(parent, feast ? "VictoryFeastPopup" : "FireworkFestivalPopup", {.size = kFrameSize})
          .GetNode();
  auto& popup = root.Add<VictoryFeastPopup>();
  popup.festKind = festKind;
  popup.withClock_ = withClock;
  popup.infoEvent_ = feast ? "feast_event_info_popup" : "fw_festival_event_info_popup";
  const PopupFrame frame = AddPopupFrame(root, "Frame", kFrameSize, {});
  popup.goBG = frame.root;
  popup.textHeaderVictoryFeast = frame.title;
  popup.closeButton = frame.close;
  AddNormalWindow(popup, frame.body.GetNode(), festKind, withClock);
  AddEndWindow(popup, frame.body.GetNode(), festKind);
  // The button sits on the frame's body rather than in the normal window, so hiding that window
  // does not hide it; InitEndWindow has to do so itself.
  popup.infoButton =
      AddRoundButton(frame.body, "Info", ButtonColor::Blue, "events/fest/info", kInfoButton);
  popup.infoButton->onClick.Add(
      popup, [owner = Ref<VictoryFeastPopup>(popup)] { owner->InfoButPressed(); });
  // The pages hang on the root, beside the frame. InfoButPressed switches the frame off while they
  // are open, which would take them along if they were inside it.
  AddInfoPages(popup, root, festKind);
  popup.SetTexts();
  root.SetActive(false);
  return popup;
}

// Meant for every showing, not only the first: the texts are looked up again, and the bars and
// pictures follow the record as it is now.
void VictoryFeastPopup::Init() {
  ComputeTimeLeft();
  SetTexts();
  SetContent();
}

void VictoryFeastPopup::ComputeTimeLeft() {
  if (!withClock_) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The record is fetched only if the list holds one of this type. Otherwise the end time falls
  // back to the least date, so it does not keep the end of an earlier fest.
  const bool running = std::ranges::any_of(player.currentEvent, [](const MVGameEvent& event) {
    return event.eventType == MVEventType::VictoryOrFireworkFest;
  });
  endTime_ = running ? player.GetGameEventByType(MVEventType::VictoryOrFireworkFest).endTime
                     : kMinDateTime;
  const seconds left = EventTimeLeft(endTime_, MVTimeManager::Instance().GetServerTime());
  // A full day or more shows the days, anything less the clock: 25 hours left gives days, 23 hours
  // the clock. The choice is made here and Update goes by it.
  showDays_ = left >= days(1);
  timerDays->SetText(EventDaysText(left));
  timer->SetText(EventClockText(left));
  timer->GetNode().SetActive(!showDays_);
  timerDays->GetNode().SetActive(showDays_);
}

void VictoryFeastPopup::Update() {
  // `withClock_` comes first because the timer is unbound without it. The days need no ticking,
  // and the end window hides the row.
  if (!withClock_ || showDays_ || endWindow_) return;
  timer->SetText(
      EventClockText(EventTimeLeft(endTime_, MVTimeManager::Instance().GetServerTime())));
}

void VictoryFeastPopup::SetTexts() {
  const KindTexts& texts = festKind == kVictoryFeast ? kFeastTexts : kFestivalTexts;
  SetKey(textCreateBlasters, texts.createBlasters);
  // The end window has its own title, which this call must not write over.
  if (!endWindow_) SetKey(textHeaderVictoryFeast, texts.header);
  SetKey(textPlayNow, "tofPopupPlayNow");
  SetKey(textHelpExotic, texts.helpExotic);
  SetKey(infoStoryHeader, "Main_Menu_TabBar_Story");
  SetKey(infoFirstPageStory, texts.story);
  SetKey(infoButtonNext, "tofInfoPopupNextButton");
  SetKey(infoTextRules, "tofInfoPopupTitleRules");
  SetKey(textRules[0], texts.rule1);
  SetKey(textRules[1], texts.rule2);
  SetKey(textRules[2], texts.rule3);
  SetKey(textOkayBut, "okey");
  SetKey(winOkay, "okey");
  SetKey(winText, texts.win);
  // The festival tells two rules.
  if (textRules[2]) textRules[2]->GetNode().Parent()->SetActive(!texts.rule3.empty());
  // An empty key leaves the text empty, but its node is switched off as well.
  if (textCreateBlasters) textCreateBlasters->GetNode().SetActive(!texts.createBlasters.empty());
}

void VictoryFeastPopup::SetContent() {
  // Has the next opening of the info pages measure their distance again.
  firstTimeInfoOpened = true;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Without an active fest there is no record to show, so the bars and pictures keep what they
  // have.
  if (!player.IsGameEventActive(MVEventType::VictoryOrFireworkFest)) return;
  const MVGameEvent& fest = player.GetGameEventByType(MVEventType::VictoryOrFireworkFest);
  const int level = fest.currentLevel;
  const int progress = fest.currentProgress;
  ShowPicture(level, progress);
  for (int bar = 0; bar < 3; ++bar) {
    // The record has to hold a cap for each of the three bars, because `at` throws past the end.
    const int cap = fest.progressCaps.at(bar);
    if (bar < level) {
      // A won bar is shown full, whatever the record's progress. With caps of 10, 20 and 30, level
      // 1 and progress 4, the bars get 10 of 10, 4 of 20 and 0 of 30.
      bars.at(bar)->Init(true, bar, cap, cap);
    } else {
      bars.at(bar)->Init(false, bar, bar == level ? progress : 0, cap);
    }
  }
}

void VictoryFeastPopup::ShowPicture(int level, int progress) {
  if (festKind == kVictoryFeast) {
    // Stage `level + 1` filling once it has begun, else the last stage won.
    const bool begun = progress > 0;
    if (level == 0 && !begun) return imgFeed->GetNode().SetActive(false);
    imgFeed->GetNode().SetActive(true);
    // Level 1 with progress shows stage 2 filling, picture 3; level 1 without progress shows stage
    // 1 won, picture 2.
    imgFeed->SetPicture(begun ? FeastPicture(level + 1, 1) : FeastPicture(level, 2));
    return;
  }
  // The festival piles its pictures up: each won stage stays, the stage that fills goes on top.
  if (level >= 1) fireworks.at(PictureIndex(1, 2))->SetActive(true);
  if (level >= 2) fireworks.at(PictureIndex(2, 2))->SetActive(true);
  // The stage in progress is `level + 1`, as levels count from 0 and stages from 1. At level 1
  // with progress, the won box of stage 1 and the filling box of stage 2 show, and rockets wait
  // only in the third slot.
  if (progress > 0) fireworks.at(PictureIndex(level + 1, 1))->SetActive(true);
  // Rockets wait on the rack wherever no box stands yet.
  for (int stage = 1; stage <= 3; ++stage) {
    // A stage has its box if it is won or if it has begun, which matches the pictures switched on
    // above.
    const bool boxed = stage <= level || (stage == level + 1 && progress > 0);
    waitingRockets.at(stage - 1)->SetActive(!boxed);
  }
}

// Shows the result of a fest in which `level` stages were won.
void VictoryFeastPopup::InitEndWindow(int level) {
  // Has to be set before SetTexts, which would otherwise put the normal title back. It also stops
  // Update and keeps InfoClose from bringing the normal window back.
  endWindow_ = true;
  victoryFeastNormalWindow->SetActive(false);
  SetTexts();
  victoryFeastEndWindow->SetActive(true);
  infoButton->GetNode().SetActive(false);
  for (int chest = 1; chest <= 3; ++chest) {
    // With two stages won, chests 1 and 2 get the check and chest 3 the cross; with none won, all
    // three get the cross.
    endWindowsChecks.at(chest - 1)->SetPicture(chest <= level ? "ui/check" : "ui/cross");
  }
  // Only the upper limit changes: the title keeps the least size it already had, or takes half of
  // the new limit, 35, if it had no range.
  const float least = textHeaderVictoryFeast->format->autoSize
                          ? textHeaderVictoryFeast->format->autoSize->min
                          : kEndHeaderMostSize / 2;
  textHeaderVictoryFeast->format.Edit().autoSize = FontSizeRange{least, kEndHeaderMostSize};
  textHeaderVictoryFeast->SetText(Localized("Match3_Summary_Well_Done"));
}

void VictoryFeastPopup::InfoButPressed() {
  canPlayerMakeAction = true;
  BrontelEventManager::Instance().FeastAndFWEventNoParamEvents(infoEvent_);
  // The size and the pages are set while the info popup is still hidden, so it opens small and on
  // its first page.
  infoPopup->SetLocalScale(kInfoShrunk);
  infoFirstPage->SetActive(true);
  infoSecondPage->SetActive(false);
  After(kInfoOpenDelay, [this] {
    infoPopup->SetActive(true);
    Tween(*infoPopup).Scale(1, kInfoGrowSeconds).Ease(Ease::OutBack).OnComplete([this] {
      // The frame goes only when the info popup has reached its full size; hidden any earlier, it
      // would leave a gap around the growing pages.
      victoryFeastNormalWindow->SetActive(false);
      goBG->SetActive(false);
      if (firstTimeInfoOpened) {
        // Measured at full size on purpose: while the popup is scaled to 0.3, the second page
        // stands at only three tenths of its distance.
        infoPagesDistance = infoSecondPage->Position().x;
        firstTimeInfoOpened = false;
      }
    });
  });
}

void VictoryFeastPopup::InfoNextClicked() {
  // A press that comes within 0.3 s of the last one is dropped, so a double tap starts one slide
  // and not two.
  if (!canPlayerMakeAction) return;
  canPlayerMakeAction = false;
  // Activated before it moves. It still stands outside the clip, so nothing of it shows yet.
  infoSecondPage->SetActive(true);
  After(kPageSlideDelay, [this] {
    // Both pages cover the same distance in the same time at an even pace, so their edges stay
    // together all the way.
    Tween(*infoFirstPage).MoveX(-infoPagesDistance, kPageSlideSeconds).Ease(Ease::Linear);
    Tween(*infoSecondPage).MoveX(0, kPageSlideSeconds).Ease(Ease::Linear);
  });
  After(kGuardSeconds, [this] { canPlayerMakeAction = true; });
}

void VictoryFeastPopup::InfoClose() {
  if (!canPlayerMakeAction) return;
  // What InfoButPressed hid comes back before the pages shrink, so that the popup is already there
  // behind them.
  if (!endWindow_) victoryFeastNormalWindow->SetActive(true);
  goBG->SetActive(true);
  canPlayerMakeAction = false;
  After(kGuardSeconds, [this] { canPlayerMakeAction = true; });
  After(kInfoCloseDelay, [this] {
    Sounds().Play("Popup");
    Tween(*infoPopup)
        .Scale(kInfoShrunk, kInfoShrinkSeconds)
        .Delay(kInfoShrinkDelay)
        .Ease(Ease::InBack)
        .OnComplete([this] {
          // Back to full size before the pages are moved, because the distance was measured at
          // that size. The pages return to their places, so the next opening can slide them again.
          infoPopup->SetLocalScale(1);
          infoPopup->SetActive(false);
          Tween(*infoFirstPage).MoveX(0, kPageResetSeconds);
          Tween(*infoSecondPage).MoveX(infoPagesDistance, kPageResetSeconds);
          infoSecondPage->SetActive(false);
        });
  });
}

FireworkFestivalPopup& FireworkFestivalPopup::Build(Node& parent) {
  VictoryFeastPopup& inner =
      VictoryFeastPopup::Build(parent, VictoryFeastPopup::kVictoryFeast, /*withClock=*/false);
  inner.GetNode().name = "FireworkFestivalPopup";
  // The wrapper sits on the inner popup's own node, so activating or hiding that node affects
  // both. It shares the info button too.
  auto& popup = inner.GetNode().Add<FireworkFestivalPopup>();
  popup.popup = inner;
  popup.infoButton = inner.infoButton;
  inner.infoEvent_ = "fw_festival_event_info_popup";
  return popup;
}

// Filling and the end window are left to the inner popup, so a change to either there takes effect
// here as well.
void FireworkFestivalPopup::Init() { popup->Init(); }

void FireworkFestivalPopup::InitEndWindows(int level) { popup->InitEndWindow(level); }

}  // namespace mv
