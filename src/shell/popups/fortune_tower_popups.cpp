/*
 * Builds two popups, an entry popup and a two-page info popup, and registers a builder for each
 * with the host. Neither keeps state of its own: the builders store the nodes and texts that
 * change later in the event controller's fields, and the buttons call back into that controller.
 * Work done on those fields therefore has to come after the matching builder has run. The small
 * Add functions each build one section of the entry popup.
 */
#include "shell/popups/fortune_tower_popups.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

using MVPopup::PopupType;

// The entry popup, top to bottom: the tower, its three rules and the super jackpots, the gems the
// player has, the video entry or the time to the next one, and the gem entry.
constexpr Vec2 kEntryFrame{960, 1560};
constexpr Place kInfoButton{Anchor::TopLeft, {70, -60}, {120, 120}};
constexpr Place kTower{Anchor::Top, {0, 0}, {450, 450}, {0.5f, 1}};
// From here the sections stack downwards: rules from 455 to 685, jackpots from 690 to 760, the gem
// well from 775 to 885 and the video area from 910 to 1130. A taller section pushes into the next
// unless those below are moved too.
constexpr Place kRules{Anchor::Top, {0, -455}, {820, 230}, {0.5f, 1}};
constexpr float kRulesSize = 54;
constexpr Place kJackpots{Anchor::Top, {0, -690}, {820, 70}, {0.5f, 1}};
constexpr float kJackpotsSize = 44;
constexpr Place kGemWell{Anchor::Top, {0, -775}, {400, 110}, {0.5f, 1}};
constexpr Place kGemIcon{Anchor::Left, {14, 0}, {96, 90}, {0, 0.5f}};
constexpr Place kGemCount{Anchor::Left, {120, 0}, {170, 90}, {0, 0.5f}};
constexpr float kGemCountSize = 64;
constexpr Place kGemPlus{Anchor::Right, {-8, 0}, {96, 96}, {1, 0.5f}};
constexpr Place kVideoArea{Anchor::Top, {0, -910}, {828, 220}, {0.5f, 1}};
// The button's 150 and the caption's 70 fill the area's height of 220 exactly.
constexpr Place kVideoButton{Anchor::Top, {0, 0}, {560, 150}, {0.5f, 1}};
constexpr Place kVideoCaption{Anchor::Bottom, {0, 0}, {828, 70}, {0.5f, 0}};
constexpr float kVideoCaptionSize = 40;
constexpr Place kNextFreePill{Anchor::Center, {0, 0}, {700, 110}};
constexpr Padding kNextFreeMargins{24, 24, 8, 10};
constexpr float kNextFreeSize = 48;
/// Inside the cream, clear of the rim, as every popup's answers lie.
constexpr Place kGemEntry{Anchor::Bottom, {0, 105}, {560, 160}};
// The caption ends short of the price's gem (which starts 210 from the button's right).
constexpr Vec2 kGemEntryLabelMin{30, 12}, kGemEntryLabelMax{-220, -12};
// Being 170 wide and ending 40 from the right, the price starts 210 from that edge. The caption
// stops at 220, so 10 stay free between them.
constexpr Place kGemEntryPrice{Anchor::Right, {-40, 0}, {170, 90}, {1, 0.5f}};
constexpr Place kGemEntryPriceIcon{Anchor::Left, {0, 0}, {80, 76}, {0, 0.5f}};
constexpr Place kGemEntryPriceText{Anchor::Left, {84, 0}, {90, 80}, {0, 0.5f}};
constexpr float kGemEntryPriceSize = 58;
// Placed relative to the root's bottom edge and 170 below it, away from the entry buttons.
constexpr Place kNote{Anchor::Bottom, {0, -170}, {940, 180}};
constexpr float kNoteSize = 58;

// The info popup: two pages side by side in a clipped window, the second one page to the right.
constexpr Vec2 kInfoFrame{940, 1360};
// More than the info frame's width of 940, so the second page rests beyond the window and does not
// peek in at its edge.
constexpr float kPageWidth = 1080;
constexpr Place kStory{Anchor::Top, {0, -120}, {780, 800}, {0.5f, 1}};
constexpr float kStorySize = 52;
constexpr Place kPageTitle{Anchor::Top, {0, -10}, {780, 90}, {0.5f, 1}};
constexpr float kPageTitleSize = 62;
constexpr Place kRuleList{Anchor::Top, {0, -120}, {780, 860}, {0.5f, 1}};
// Six rules of this height take 792 of the list's 860, before any gaps. A longer list needs
// smaller rows or more room.
constexpr Vec2 kRuleSize{780, 132};
constexpr float kRuleTextSize = 42;
constexpr Place kPageButton{Anchor::Bottom, {0, 50}, {420, 140}};

// Follows two references from the popup controller, so both must be set by the time a popup is
// built. They need not be set at registration, since the builders call this when they run.
MainMenuEventController& Events(MainMenuPopupController& controller) {
  return *controller.mmscRef->mmecRef;
}

// The count label is created blank and handed to the event controller, which has to put the number
// in.
void AddGemWell(RectTransform& body, MainMenuEventController& events) {
  Image& well = AddPanel(body, "Gems", "ui/well_dark", kGemWell);
  AddImage(well, "Icon", "ui/gem", kGemIcon);
  Text& count = AddLabel(well, "GemCount", {}, kGemCount, kGemCountSize, TextStyles::kOnDark);
  // Left-aligned, so the number starts beside the gem icon however many digits it has.
  count.format.Edit().alignment = TextAlignment::Left;
  events.gemCount = count;
  OnClickBeforeItsPress(AddRoundButton(well, "GemButton", ButtonColor::Green, "ui/plus", kGemPlus),
                        events, [&events] { events.GemClicked(); });
}

// Builds two versions of the same area, one with the video button and one with the wait for the
// next free entry. They share one place and would overlap, so whoever switches one on must switch
// the other off.
void AddVideoEntry(RectTransform& body, MainMenuEventController& events) {
  RectTransform& on = AddRect(body, "AdsOn", kVideoArea);
  OnClickBeforeItsPress(AddStyledButton(on, "PlayWithAds", ButtonColor::Blue, tower::kTextFreeEntry,
                                        kVideoButton, {.picture = "menu_hud/video"}),
                        events, [&events] { events.FortuneTowerPlayWithAdsClicked(); });
  AddLocalizedLabel(on, "WatchAVideo", tower::kTextPopupWatchVideo, kVideoCaption,
                    kVideoCaptionSize, TextStyles::kOnCream);
  events.objAdsOn = on.GetNode();

  RectTransform& off = AddRect(body, "AdsOff", kVideoArea);
  Image& pill = AddImage(off, "NextFreeEntry", "menu_hud/counter", kNextFreePill);
  // The words are looked up once, at build time, and the label is kept by the controller so that
  // it can be rewritten.
  events.textNextFreeEntry =
      AddLabel(pill, "NextFreeEntryText", Localized(tower::kTextPopupNextFreeEntry),
               Place::Stretch(kNextFreeMargins), kNextFreeSize, TextStyles::kOnDark);
  events.objAdsOff = off.GetNode();
  // Starts with the video on offer; the controller holds both nodes and can swap them.
  off.GetNode().SetActive(false);
}

// The green button carries its caption on the left and the price with its gem on the right.
void AddGemEntry(RectTransform& body, MainMenuEventController& events) {
  MVButton& play = AddStyledButton(body, "PlayWithGems", ButtonColor::Green,
                                   tower::kTextPopupPlayNow, kGemEntry);
  // Only the caption's offsets depend on finding the label; without it the price and the click are
  // still set up.
  if (Node* label = play.GetNode().Find("Label")) {
    // The caption keeps to the left of the price.
    label->Require<RectTransform>().SetOffsets(kGemEntryLabelMin, kGemEntryLabelMax);
  }
  RectTransform& price = AddRect(play, "Price", kGemEntryPrice);
  AddImage(price, "Icon", "ui/gem", kGemEntryPriceIcon);
  // The amount is read from the event controller's own constant, so a change there shows here as
  // well.
  AddLabel(price, "Amount", std::to_string(MainMenuEventController::kTowerEntryPrice),
           kGemEntryPriceText, kGemEntryPriceSize, TextStyles::kOnGreen)
      .format.Edit()
      .alignment = TextAlignment::Left;
  OnClickBeforeItsPress(play, events, [&events] { events.FortuneTowerYesClicked(); });
}

// Puts the entry popup together and fills the controller's fields before returning the root.
// Running it again would point those fields at the newer popup.
Node& BuildEntryPopup(Node& layer, MainMenuPopupController& controller) {
  MainMenuEventController& events = Events(controller);
  const PopupFrame frame =
      AddPopupFrame(layer, "FortuneTowerPopup", kEntryFrame, tower::kTextPopupTitle);
  frame.root.Add<CanvasGroup>();
  // The lambdas here hold the event controller by reference, so it has to be alive whenever one of
  // these buttons is clicked.
  OnClickBeforeItsPress(frame.close, events, [&events] { events.FortuneTowerNoClicked(); });
  OnClickBeforeItsPress(
      AddRoundButton(frame.root, "InfoButton", ButtonColor::Blue, "events/fest/info", kInfoButton),
      events, [&events] { events.FortuneTowerInfoOpen(); });

  AddImage(frame.body, "Tower", tower::kEntryPopupTower, kTower);
  AddLocalizedParagraph(frame.body, "Rules", tower::kTextPopupRules, kRules, kRulesSize,
                        TextStyles::kOnCream);
  AddLocalizedLabel(frame.body, "SuperJackpots", tower::kTextPopupSuperJackpotLevels, kJackpots,
                    kJackpotsSize, TextStyles::kOnCream);
  AddGemWell(frame.body, events);
  AddVideoEntry(frame.body, events);
  AddGemEntry(frame.body, events);

  Text& note = AddParagraph(frame.root, "FlyingAdsText", {}, kNote, kNoteSize, TextStyles::kOnDark);
  // Hidden twice over, by zero opacity and by being inactive, and it has no words yet. To show it,
  // the controller must set its text, activate it and raise its opacity.
  note.color.Edit().a = 0;
  note.GetNode().SetActive(false);
  events.towerFlyingAdsText = note;
  events.fortuneTowerPopup = frame.root;
  return frame.root;
}

// Builds both pages at once, side by side, and hands them to the controller. Nothing here moves
// them: the next button just calls the controller, while the cross and the second page's okay both
// close the popup.
Node& BuildInfoPopup(Node& layer, MainMenuPopupController& controller) {
  MainMenuEventController& events = Events(controller);
  const PopupFrame frame =
      AddPopupFrame(layer, "FortuneTowerInfoPopup", kInfoFrame, tower::kTextPopupTitle);
  frame.root.Add<CanvasGroup>();
  OnClickBeforeItsPress(frame.close, events, [&events] { events.FortuneTowerInfoClose(); });
  // Clips the pages to the body; without it the second page would be visible beside the frame.
  frame.body.GetNode().Add<RectClip>();

  RectTransform& story = AddStretch(frame.body, "Page1");
  AddLocalizedLabel(story, "StoryTitle", tower::kTextInfoTitleStory, kPageTitle, kPageTitleSize,
                    TextStyles::kOnCream);
  AddLocalizedParagraph(story, "Story", tower::kTextInfoStory, kStory, kStorySize,
                        TextStyles::kOnCream);
  OnClickBeforeItsPress(
      AddStyledButton(story, "Next", ButtonColor::Green, tower::kTextInfoNext, kPageButton), events,
      [&events] { events.FortuneTowerInfoNextClicked(); });

  RectTransform& rules = AddStretch(frame.body, "Page2");
  // Shifts the whole page, so its title, rules and button keep the same places within it as on the
  // first page.
  rules.GetNode().SetLocalPosition({kPageWidth, 0});
  AddLocalizedLabel(rules, "RulesTitle", tower::kTextInfoTitleRules, kPageTitle, kPageTitleSize,
                    TextStyles::kOnCream);
  ColumnLayout& list = AddColumn(rules, "Rules", kRuleList, 8);
  // Makes one paragraph for each key in the array, so adding a rule needs no change here. Node
  // names count from 1: index 0 becomes "Rule1".
  for (std::size_t i = 0; i < tower::kTextInfoRules.size(); ++i) {
    AddLocalizedParagraph(list, fmt::format("Rule{}", i + 1), tower::kTextInfoRules[i],
                          {.size = kRuleSize}, kRuleTextSize, TextStyles::kOnCream);
  }
  OnClickBeforeItsPress(
      AddStyledButton(rules, "Okay", ButtonColor::Green, "tofInfoPopupOkayButton", kPageButton),
      events, [&events] { events.FortuneTowerInfoClose(); });

  // Both pages are handed over, so the controller can move them together.
  events.fortuneTowerInfo1stPage = story.GetNode();
  events.fortuneTowerInfo2ndPage = rules.GetNode();
  events.fortuneTowerInfoPopup = frame.root;
  return frame.root;
}

}  // namespace

// Each builder keeps its own copy of the Ref and finds the event controller only when it runs. No
// style is passed, so both popups get the host's default one.
void RegisterFortuneTowerPopups(PopupHost& host, MainMenuPopupController& controller) {
  const Ref<MainMenuPopupController> owner(controller);
  host.Register(PopupType::FortuneTowerPopup,
                [owner](Node& layer) -> Node& { return BuildEntryPopup(layer, *owner); });
  host.Register(PopupType::FortuneTowerInfoPopup,
                [owner](Node& layer) -> Node& { return BuildInfoPopup(layer, *owner); });
}

}  // namespace mv
