/*
 * Builds the menu's bottom tab bar and animates it to match the page on show. A tap on a tab only
 * asks the page host for that page; the look follows when ClickHandler is called with the page's
 * index, which the scene's controller does on each page change, so taps and swipes end in the same
 * place. OnStart computes the slot positions that ClickHandler moves the tabs between, then
 * selects the play tab. The level number on the play tab and the caption of a side tab take turns,
 * depending on which kind is selected.
 */
#include "shell/main_menu/main_menu_tab_bar.h"

#include "engine/ui/builders.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/widgets/buttons.h"
#include "shell/main_menu/main_menu_pages.h"

namespace mv {
namespace {

// Six slots for five tabs: those right of the selected one move a slot further, which leaves it
// the room that it grows into.
constexpr float kFirstSlot = -440;
// Half a step left of the resting slots, so selected point a + 1 lies midway between resting slots
// a and a + 1: for a = 1, -528 + 2 * 176 = -176, between -264 and -88.
constexpr float kFirstSelectedSlot = -528;
constexpr float kSlotStep = 176;

constexpr float kBarHeight = 250;
constexpr float kTabHeight = 150;
constexpr Vec2 kTabSize{150, 150};
constexpr Vec2 kPlateSize{150, 60};

constexpr float kMoveSeconds = 0.2f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kRestScale = 1.08f;
constexpr float kSideScale = 1.3f;
constexpr Vec2 kPlayLift{0, 25};
constexpr Vec2 kPlayPlateDrop{0, -70};
constexpr Vec2 kSideLift{0, 40};
constexpr Vec2 kSidePlateDrop{0, -50};
constexpr Vec2 kRestPlateDrop{0, -95};
constexpr Vec2 kCaptionLift{0, 20};
constexpr Vec2 kCaptionWords{0, -125};

// A value without a case of its own falls through to the normal picture as well.
std::string_view PlayPicture(LevelType type) {
  switch (type) {
    case LevelType::Hard:
      return "menu/tab_play_hard";
    case LevelType::SuperHard:
      return "menu/tab_play_superhard";
    case LevelType::Normal:
      break;
  }
  return "menu/tab_play_normal";
}

// Fades the node out and back in. `midway`, if given, runs between the two fades, while the node
// is invisible, so a change made there is not seen as a jump.
void Flash(const Object& owner, Node& node, Callback midway = {}) {
  CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
  const Ref<CanvasGroup> faded = group;
  group.Fade(owner, 0, kFlashSeconds).OnComplete([&owner, faded, midway] {
    if (midway) midway();
    faded->Fade(owner, 1, kFlashSeconds);
  });
}

}  // namespace

MainMenuTabBar& MainMenuTabBar::Build(Node& parent, PageHost& pages) {
  Image& panel = AddPanel(parent, "BottomBar", "menu/bottom_bar",
                          {Anchor::BottomEdge, {0, 0}, {0, kBarHeight}, {0.5f, 0}});
  auto& bar = panel.GetNode().Add<MainMenuTabBar>();
  RectTransform& tabs = AddRect(panel, "Tabs", {Anchor::Bottom, {0, kTabHeight}});
  bar.glow = AddImage(tabs, "Glow", "ui/glow", {.size = {300, 300}});
  const std::span<const MenuPageRow> rows = MenuPageRows();
  for (int i = 0; i < kTabCount; ++i) {
    const std::string name(rows[i].tab);
    Image& plate = AddImage(tabs, name + "Plate", "menu/tab_plate", {.size = kPlateSize});
    bar.buttonsh[i] = plate.GetNode();
    MVButton& button = AddButton<MVButton>(tabs, name, rows[i].icon, {.size = kTabSize});
    // The index is captured by value, since the loop variable is gone by the time of a tap.
    button.onClick.Add(bar, [&bar, i, pages = Ref<PageHost>(pages)] {
      // The play tab on its own page is Play; the scene's controller listens for that.
      if (i == kPlayTab && pages->Selected() == kPlayTab) return;
      pages->Select(i);
    });
    bar.buttons[i] = button;
  }
  // Over the button's plate and a little past its ends, two lines high for the bonus level's name.
  bar.textPlay = AddParagraph(*bar.buttons[kPlayTab], "LevelNumber", "",
                              {Anchor::Center, {0, -38}, {156, 56}}, 40, TextStyles::kOnDark);
  // The caption's place is its slot; its words sit under the lifted tab, on the plate.
  RectTransform& caption = AddRect(tabs, "Caption", {.size = {300, 70}});
  bar.buttonText = AddLabel(caption, "CaptionText", "", {Anchor::Center, kCaptionWords, {300, 70}},
                            46, TextStyles::kOnDark);
  return bar;
}

// The order matters: the captions and both sets of points must be filled before ClickHandler reads
// them at the end.
void MainMenuTabBar::OnStart() {
  LanguageUpdated();
  // The resting height is read before ClickHandler lifts any tab; read later, it could include a
  // lift.
  const float y0 = buttons[0]->GetNode().LocalPosition().y;
  // Runs to kTabCount inclusive, because a tab right of the selected one uses slot i + 1, one past
  // the last tab's index.
  for (int k = 0; k <= kTabCount; ++k) {
    referencePoints_[k] = {kFirstSlot + kSlotStep * k, y0};
    referencePointsSelected_[k] = {kFirstSelectedSlot + kSlotStep * k, y0};
  }
  selectedButton = buttons[kPlayTab];
  // Gives the play tab its selected size at once on the first start, instead of letting it grow
  // from the built size.
  if (std::exchange(firstTime_, false)) {
    buttons[kPlayTab]->GetNode().SetLocalScale(kPlayScale);
    buttonsh[kPlayTab]->SetLocalScale(kPlayScale);
    glow->GetNode().SetActive(false);
    buttonText->GetNode().SetActive(false);
  }
  // With stars still to fly, the star bar writes the number once they have landed.
  if (PlayerDataManager::Instance().GetShowStarProgress() == 0) WriteLevelNumber();
  ClickHandler(kPlayTab, false);
}

void MainMenuTabBar::LanguageUpdated() {
  const LocalizationManager& texts = LocalizationManager::Instance();
  const std::span<const MenuPageRow> rows = MenuPageRows();
  for (int i = 0; i < kTabCount; ++i) {
    // A page without a caption key gets an empty name and skips the text lookup.
    buttonNames[i] = rows[i].caption.empty() ? "" : texts.GetString(rows[i].caption);
  }
}

// While random levels are active, a localized name stands in for the number, whatever `level` is.
std::string MainMenuTabBar::LevelNumberText(int level) {
  return PlayerDataManager::Instance().IsRandomLevelsActive()
             ? LocalizationManager::Instance().GetString("Level_Type_Random")
             : std::to_string(level);
}

void MainMenuTabBar::WriteLevelNumber() {
  textPlay->SetText(LevelNumberText(PlayerDataManager::Instance().GetPlayerLevel(false)));
}

// Redraws the bar for page `a` without changing the page. Calling it again for the same page is
// useful: the controller does so once a level record has set the level type, which refreshes the
// play picture. An index out of range, or a bar whose buttons are not set, is ignored.
void MainMenuTabBar::ClickHandler(int a, bool /*isSwipe*/) {
  if (a < 0 || a >= kTabCount || !buttons[0]) return;
  for (int i = 0; i < kTabCount; ++i) {
    // Moves left over from the previous selection are stopped first, or a quick change of page
    // would have them pull against the new ones.
    KillTweensOf(buttons[i]->GetNode());
    KillTweensOf(*buttonsh[i]);
    Tween(buttons[i]->GetNode()).Scale(kRestScale, kMoveSeconds);
    Tween(*buttonsh[i]).Scale(kRestScale, kMoveSeconds);
  }
  selectedButton = buttons[a];
  Image& playIcon = buttons[kPlayTab]->GetNode().Require<Image>();
  for (int i = 0; i < kTabCount; ++i) {
    Node& button = buttons[i]->GetNode();
    Node& plate = *buttonsh[i];
    if (i == a && a == kPlayTab) {
      Tween(button).Scale(kPlayScale, kMoveSeconds);
      Tween(plate).Scale(kPlayScale, kMoveSeconds);
      // Point 3 is the middle of the bar: -528 + 3 * 176 = 0.
      Tween(button).MoveLocal(referencePointsSelected_[3] + kPlayLift, kMoveSeconds);
      Tween(plate).MoveLocal(referencePointsSelected_[3] + kPlayPlateDrop, kMoveSeconds);
      buttonText->GetNode().SetActive(false);
      glow->GetNode().SetActive(false);
      playIcon.SetPicture(PlayPicture(PlayerDataManager::Instance().GetLevelType()));
      textPlay->GetNode().SetActive(true);
    } else if (i == a) {
      // Away from the play page the tab shows neither level number nor level type, only the plain
      // picture.
      textPlay->GetNode().SetActive(false);
      playIcon.SetPicture("menu/tab_play_pass");
      Tween(button).Scale(kSideScale, kMoveSeconds);
      Tween(plate).Scale(kSideScale, kMoveSeconds);
      const Vec2 slot = referencePointsSelected_[a + 1];
      Tween(button).MoveLocal(slot + kSideLift, kMoveSeconds);
      Tween(plate).MoveLocal(slot + kSidePlateDrop, kMoveSeconds);
      glow->GetNode().SetActive(true);
      glow->GetNode().SetLocalPosition(slot + kSideLift);
      buttonText->GetNode().SetActive(true);
      Flash(*this, glow->GetNode());
      // The old caption fades out where it was; words and place change together while it is
      // hidden.
      Flash(*this, buttonText->GetNode(), [this, a, slot] {
        buttonText->SetText(buttonNames[a]);
        // Moves the caption's parent rather than the label, which keeps its own offset: the words
        // end at 20 - 125 = -105 from the slot's height.
        buttonText->GetNode().Parent()->SetLocalPosition(slot + kCaptionLift);
      });
    } else {
      // With a = 1, tab 0 stays at -440 and tabs 2, 3 and 4 take slots 3, 4 and 5 at 88, 264 and
      // 440, leaving -264 to -88 for the selected tab.
      const Vec2 slot = referencePoints_[i < a ? i : i + 1];
      Tween(button).MoveLocal(slot, kMoveSeconds);
      Tween(plate).MoveLocal(slot + kRestPlateDrop, kMoveSeconds);
    }
  }
}

}  // namespace mv
