#include "menu_pages/story/main_menu_story_page.h"

#include "engine/audio/sound_manager.h"
#include "foundation/general_helper.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/page_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/story/main_menu_story_page_one_story.h"
#include "menu_pages/story/nested_child_scroll_rect_story_page.h"
#include "platform/platform.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"

namespace mv {
namespace {

/// The list stands between the star bar and the tab bar.
constexpr Padding kListArea{.left = 0, .right = 0, .top = 380, .bottom = 270};
constexpr float kCardSpacing = 44;
constexpr Padding kListPadding{.left = 0, .right = 0, .top = 40, .bottom = 60};
constexpr float kBuildDelay = 0.1f;

// Where the current chapter's card comes to rest, as the height of its middle over the middle of
// the list: a little low on an ordinary visit, a little high for a chapter just reached.
constexpr float kScrollValue = -290;
constexpr float kScrollValue2 = 80;
constexpr float kSlideStep = 0.015f;
constexpr int kSlideSteps = 31;
constexpr float kChestSlideStep = 0.011f;
constexpr int kChestSlideSteps = 91;
constexpr float kRecentreAfter = 0.3f;

// The chapter chest's way down, from the chained chest on the card at rest.
constexpr std::array<Vec2, 3> kMovePath{
    Vec2{0, kScrollValue2 + MainMenuStoryPageOneStory::kChestOffset.y},
    Vec2{0, -260},
    Vec2{0, -520},
};
constexpr float kStoryFadeAlpha = 0.5f;
constexpr Sorting kStoryFadeSorting{Layer::Default, 1};
constexpr float kStoryFadeSeconds = 0.1f;
constexpr float kOthersFadeSeconds = 0.1f;
constexpr float kFadeAllAfter = 0.9f;
constexpr float kFadeAllSeconds = 0.05f;
constexpr float kChainBreakAfter = 0.1f;
constexpr float kColourfulAfter = 1.6f;
constexpr float kRevealFadeSeconds = 0.2f;
constexpr float kRevealCardsSeconds = 1;
constexpr float kNextAnimAfterClose = 0.1f;

// The reading view: a square window on the picture grows from the middle of the screen.
constexpr Vec2 kMaskClosed{10, 10};
constexpr Vec2 kMaskOpen{4000, 4000};
constexpr Vec2 kPictureSize{1440, 2560};
constexpr float kOpenSeconds = 0.4f;
constexpr float kTextFadeSeconds = 0.3f;
constexpr float kTextPanelAlpha = 0.6666667f;
constexpr float kOpenBlockSeconds = 0.5f;
constexpr float kCloseSeconds = 0.6f;
constexpr float kCloseBlockSeconds = 0.7f;
// The reading is a page of the book over the chapter's place: the story in a framed window of
// dark glass, its title on the popups' ribbon across the frame's top, and the chapter's card
// picture, framed in gold, standing on the ribbon.
constexpr Place kTextPanel{Anchor::Bottom, {0, 60}, {880, 880}, {0.5f, 0}};
constexpr float kFrameReach = 44;
constexpr float kRibbonY = 40;
constexpr float kRibbonWidth = 840;
constexpr Place kIllustration{Anchor::Top, {0, 110}, {820, 378}, {0.5f, 0}};
constexpr Padding kIllustrationMargins = Padding::All(14);
constexpr Padding kStoryTextMargins{.left = 60, .right = 60, .top = 130, .bottom = 50};
constexpr Place kClose{Anchor::TopRight, {-100, -240}, {140, 140}};
constexpr float kStoryTextSize = 50;
constexpr std::string_view kReadingBackAction = "StoryReading";

}  // namespace

MainMenuStoryPage& MainMenuStoryPage::Build(RectTransform& page) {
  Node& root = AddStretch(page, std::string(kNodeName)).GetNode();
  auto& story = root.Add<MainMenuStoryPage>();

  RectTransform& area = AddStretch(root, "ParentObj", kListArea);
  auto& list = AddScrollView<NestedChildScrollRectStoryPage>(area, "StoryList", Place::Stretch());
  ColumnLayout& column = list.content->GetNode().Add<ColumnLayout>(kCardSpacing);
  column.fit = Fit::Height;
  column.padding = kListPadding;
  story.scrollRect = list;

  Image& fade = AddImage(area, "StoryFade", "", Place::Stretch({.top = -600, .bottom = -600}));
  fade.color = kBlack.WithAlpha(0);
  // Over the whole menu, past the safe area that the pages are clipped to.
  fade.GetNode().Add<Canvas>(kStoryFadeSorting);
  fade.GetNode().SetActive(false);
  story.storyFade = fade;
  for (int i = 0; i < 3; ++i) {
    story.movePathRefs[i] =
        AddRect(area, "MovePath" + std::to_string(i), {Anchor::Center, kMovePath[i]}).GetNode();
  }

  RectTransform& mask = AddRect(root, "Mask", {.size = kMaskClosed});
  mask.GetNode().Add<RectClip>();
  mask.GetNode().SetActive(false);
  story.mask = mask.GetNode();
  story.storyTextImage = AddPanel(root, "StoryTextPanel", "ui/well_dark", kTextPanel);
  RectTransform& finish = AddStretch(*story.storyTextImage, "Finish");
  story.storyFinish = finish.GetNode().Add<CanvasGroup>();
  AddPanel(finish, "Frame", "story/reading_frame", Place::Stretch(-kFrameReach));
  Image& illustration = AddPanel(finish, "Illustration", "ui/panel_gold", kIllustration);
  story.storyIllustration =
      AddImage(illustration, "Picture", "", Place::Stretch(kIllustrationMargins));
  story.storyTitle = AddTitleRibbon(finish, "", Anchor::Top, {0, kRibbonY}, kRibbonWidth);
  story.storyTitle->GetNode().name = "StoryTitle";
  story.storyText =
      AddParagraph(*story.storyTextImage, "StoryText", "", Place::Stretch(kStoryTextMargins),
                   kStoryTextSize, TextStyles::kOnDark);
  story.closeButton = AddCloseButton(root, kClose);
  // The back key has a way of closing of its own, on the game's clock.
  story.closeButton->GetNode().Require<BackActionHelper>().Destroy();
  story.closeButton->GetNode().Add<CanvasGroup>();
  story.closeButton->onClick.Add(story, [&story] { story.CloseStoryClicked(); });
  for (Node* node : {&story.storyTextImage->GetNode(), &story.closeButton->GetNode()}) {
    node->SetActive(false);
  }
  story.disableClick = AddBlocker(root, "DisableClick").GetNode();
  story.disableClick->SetActive(false);

  auto& spawner = root.Add<ChestRewardEx>();
  spawner.stage = &story;
  spawner.crRef = story.chapterDrawer_;
  story.crRef = spawner;
  return story;
}

void MainMenuStoryPage::OnStart() {
  playerLevel = PlayerDataManager::Instance().GetPlayerLevel(false);
  storySOs = StoryChapters();
  if (const int current = CurrentChapter(storySOs, playerLevel)) {
    currentStoryIndex = current;
    if (backGroundImage) backGroundImage->SetPicture(storySOs[current - 1].backgroundStringKey);
  }
  hssRef->Hidden(kStoryPage).Add(*this, [this] {
    leftStoryOnTick_ = Time().tick;
    // A tab tapped while the reading opens takes the menu to another page: the reading and its
    // hidden bars must not stay behind, out of sight.
    CloseStory();
    PageChanged();
  });
  hssRef->Shown(kStoryPage).Add(*this, [this] {
    // A drag that the list hands back to the story passes the heroes' page within the tick: the
    // story was never left.
    if (leftStoryOnTick_ == Time().tick) recentre_.Kill();
  });
  After(kBuildDelay, [this] {
    if (stories.empty()) BuildCards();
  });
}

void MainMenuStoryPage::BuildCards() {
  if (!storySOs.empty()) storySOs.back().maxLevel = GeneralHelper::Instance().maxLevel;
  for (const MainMenuStoryPageOneStorySO& chapter : storySOs) {
    MainMenuStoryPageOneStory& card =
        MainMenuStoryPageOneStory::Build(*scrollRect->content, chapter);
    card.Init(playerLevel);
    card.showStoryClicked = [this](int n) { ShowStoryClicked(n); };
    stories.push_back(card);
  }
  scrollRect->content->GetNode().Require<ColumnLayout>().Rebuild();
  CenterOnCurrentChapter();
  storyTextImage->GetNode().SetActive(false);
  closeButton->GetNode().SetActive(false);
  const bool isNewChapter = std::ranges::any_of(
      storySOs, [this](const auto& chapter) { return chapter.minLevel == playerLevel; });
  StartSlide(isNewChapter);
}

void MainMenuStoryPage::CenterOnCurrentChapter() {
  if (stories.empty()) return;
  const int s = std::clamp(currentStoryIndex, 1, static_cast<int>(stories.size())) - 1;
  const float c = static_cast<float>(stories.size());
  scrollRect->SetVerticalPosition(1 - (static_cast<float>(s) + 1) / c);
}

void MainMenuStoryPage::StartSlide(bool isNewChapter) {
  StopRoutines();
  Run(Slide(isNewChapter ? kScrollValue2 : kScrollValue, kSlideStep, kSlideSteps));
}

float MainMenuStoryPage::CardHeight(const MainMenuStoryPageOneStory& card) const {
  return scrollRect->GetNode().WorldToLocal(card.GetNode().Position()).y;
}

// A card below its mark rises as the list moves on towards its end, and one above it sinks. The
// list stops at its ends, where a card near them cannot reach the mark, unless it is held free
// (under a chapter's chest), when it goes on past them.
Routine MainMenuStoryPage::Slide(float target, float step, int maxSteps) {
  if (stories.empty()) co_return;
  const Ref<MainMenuStoryPageOneStory> card =
      stories[std::clamp(currentStoryIndex, 1, static_cast<int>(stories.size())) - 1];
  int steps = 0;
  const auto stepTowards = [&](float direction) {
    const float position = scrollRect->NormalizedPosition().y;
    float next = position + direction * step;
    if (scrollRect->movement != ScrollMovement::Unrestricted) next = std::clamp(next, 0.f, 1.f);
    scrollRect->SetVerticalPosition(next);
    return next != position;
  };
  while (card && CardHeight(*card) < target && steps++ < maxSteps) {
    if (!stepTowards(-1)) co_return;
    co_await NextTick();
  }
  while (card && CardHeight(*card) > target && steps++ < maxSteps) {
    if (!stepTowards(1)) co_return;
    co_await NextTick();
  }
}

// Also if the player is back on the story by then.
void MainMenuStoryPage::PageChanged() {
  recentre_ = After(kRecentreAfter, [this] {
    CenterOnCurrentChapter();
    StartSlide(false);
  });
}

void MainMenuStoryPage::CheckForChanges() {
  std::optional<Rect> box;
  for (const auto& child : GetNode().Children()) {
    const auto* rect = child->Get<RectTransform>();
    if (!rect) continue;
    const Rect local = rect->LocalRect();
    const Vec2 scale = child->LocalScale(), at = child->LocalPosition();
    const Rect placed{at + local.min * scale, at + local.max * scale};
    box = box ? box->Union(placed) : placed;
  }
  if (box) RectOf(*this).SetSize(box->Size());
}

// The chapter chest.

bool MainMenuStoryPage::IsChapterCompleted() {
  if (stories.empty()) BuildCards();
  if (playerLevel < kFirstChestLevel) return false;
  // The chest's mark, its grant and its log entry reach the save together.
  const CommitHold whole(Prefs());
  for (const MainMenuStoryPageOneStorySO& chapter : storySOs) {
    if (chapter.minLevel != playerLevel) continue;
    const std::string key = ChapterChestKey(chapter.chapterNumber);
    const bool given = Prefs().HasKey(key);
    Prefs().SetInt(key, chapter.chapterNumber);
    if (given) continue;
    StartChestSequence(chapter.chapterNumber);
    return true;
  }
  return false;
}

void MainMenuStoryPage::StartChestSequence(int chapter) {
  chestRunning_ = true;
  scrollRect->movement = ScrollMovement::Unrestricted;
  mmhhRef->HideForChapterComplete(false);
  storyFade->GetNode().SetActive(true);
  Tween(*storyFade).Fade(kStoryFadeAlpha, kStoryFadeSeconds);
  if (chapter == storySOs.back().chapterNumber) {
    StopRoutines();
    Run(Slide(kScrollValue2, kChestSlideStep, kChestSlideSteps));
  }
  for (int i = 0; i < static_cast<int>(movePath.size()); ++i)
    movePath[i] = movePathRefs[i]->Position();
  aniamtedStoryIndex = chapter - 1;
  for (int i = 0; i < static_cast<int>(stories.size()); ++i) {
    MainMenuStoryPageOneStory& card = *stories[i];
    if (i != aniamtedStoryIndex) {
      card.FadeGroup(0, kOthersFadeSeconds);
      continue;
    }
    card.MakeGrey();
    card.HideReadButton();
  }
  crRef->InitChapterChest(movePath, chapter);
}

void MainMenuStoryPage::FadeAllStories() {
  for (int i = 0; i < static_cast<int>(stories.size()); ++i) {
    After(kFadeAllAfter, [card = stories[i]] {
      if (card) card->FadeGroup(0, kFadeAllSeconds);
    });
  }
}

void MainMenuStoryPage::ChestDropped() {
  After(kChainBreakAfter, [] { Sounds().Play("ChainBreak"); });
  After(kColourfulAfter, [this] { stories.at(aniamtedStoryIndex)->MakeColourful(); });
}

void MainMenuStoryPage::RevealAllStories() {
  chestRunning_ = false;
  Tween(*storyFade).Fade(0, kRevealFadeSeconds).OnComplete([this] {
    storyFade->GetNode().SetActive(false);
  });
  scrollRect->movement = ScrollMovement::Elastic;
  stories.at(aniamtedStoryIndex)->ShowReadButton();
  for (const Ref<MainMenuStoryPageOneStory>& card : stories)
    card->FadeGroup(1, kRevealCardsSeconds);
}

void MainMenuStoryPage::ChapterChestClosed() {
  mmhhRef->ShowForChapterComplete();
  hssRef->Select(kPlayPage);
  After(kNextAnimAfterClose, [] { MainMenuAnimationController::DecideNextAnim(); });
}

// The reading view.

void MainMenuStoryPage::SetPageSwiping(bool on) {
  hssRef->SetSwipeable(on);
  scrollRect->SetEnabled(on);
}

void MainMenuStoryPage::ShowStoryClicked(int chapterNumber) {
  if (reading_ || chestRunning_ || chapterNumber < 1 ||
      chapterNumber > static_cast<int>(storySOs.size()))
    return;
  // A card tapped as the page glides away would open its reading on a page out of sight.
  if (hssRef->Selected() != kStoryPage) return;
  reading_ = true;
  BlockClicks(*disableClick, ClickBlockReason::StoryReading, true, /*raise=*/true);
  clickedIndex = chapterNumber - 1;
  SetPageSwiping(false);
  mask->SetActive(true);
  mask->SetAsLastSibling();
  mmhhRef->HideForChapterComplete(false);

  const MainMenuStoryPageOneStorySO& chapter = storySOs[clickedIndex];
  currentImageObj =
      AddImage(*mask, "StoryPicture", chapter.backgroundStringKey, {.size = kPictureSize});
  // The cards stay where they were under it, and must not be tapped through it.
  currentImageObj->blocksTaps = true;
  auto& window = mask->Require<RectTransform>();
  window.SetSizeDelta(kMaskClosed);
  opening_ = window.TweenSizeDelta(*this, kMaskOpen, kOpenSeconds)
                 .OnComplete([this, key = chapter.storyText, title = chapter.title,
                              picture = chapter.thumbnail] {
                   BindText(*storyText, key);
                   BindText(*storyTitle, title);
                   storyIllustration->SetPicture(picture);
                   storyFinish->alpha = 0;
                   storyFinish->Fade(*this, 1, kTextFadeSeconds);
                   Image& panel = *storyTextImage;
                   panel.color = panel.color->WithAlpha(0);
                   storyText->color = storyText->color->WithAlpha(0);
                   storyTitle->color = storyTitle->color->WithAlpha(0);
                   for (Node* node : {&panel.GetNode(), &closeButton->GetNode()}) {
                     node->SetActive(true);
                     node->SetAsLastSibling();
                   }
                   disableClick->SetAsLastSibling();
                   Tween(panel).Fade(kTextPanelAlpha, kTextFadeSeconds);
                   Tween(*storyText).Fade(1, kTextFadeSeconds);
                   Tween(*storyTitle).Fade(1, kTextFadeSeconds);
                   auto& closeGroup = closeButton->GetNode().Require<CanvasGroup>();
                   closeGroup.alpha = 0;
                   closeGroup.Fade(*this, 1, kTextFadeSeconds);
                 });
  After(kOpenBlockSeconds,
        [this] { BlockClicks(*disableClick, ClickBlockReason::StoryReading, false); });
  GeneralHelper::Instance().AddNewBackButtonAction(
      *this, [this] { CloseStory(); }, kReadingBackAction);
}

void MainMenuStoryPage::CloseStoryClicked() { CloseReading(CloseClock::Real); }
void MainMenuStoryPage::CloseStory() { CloseReading(CloseClock::Game); }

// A picture is loaded as it is first drawn, and the renderer's atlas lets go of what is no longer
// drawn, so the copy's picture goes with the copy, whichever way the reading was closed.
void MainMenuStoryPage::CloseReading(CloseClock clock) {
  if (!reading_ || closing_) return;
  closing_ = true;
  GeneralHelper::Instance().RemoveBackButtonAction(*this, kReadingBackAction);
  BlockClicks(*disableClick, ClickBlockReason::StoryReading, true, /*raise=*/true);
  SetPageSwiping(true);
  opening_.Kill();
  storyTextImage->GetNode().SetActive(false);
  closeButton->GetNode().Require<CanvasGroup>().Fade(*this, 0, kTextFadeSeconds).OnComplete([this] {
    closeButton->GetNode().SetActive(false);
  });
  mask->Require<RectTransform>()
      .TweenSizeDelta(*this, kMaskClosed, kCloseSeconds)
      .Ease(Ease::Linear)
      .OnComplete([this] { mask->SetActive(false); });
  auto finished = After(kCloseBlockSeconds, [this] {
    BlockClicks(*disableClick, ClickBlockReason::StoryReading, false);
    if (currentImageObj) currentImageObj->GetNode().Destroy();
    reading_ = closing_ = false;
  });
  if (clock == CloseClock::Real) finished.RealTime();
  mmhhRef->Show();
}

}  // namespace mv
