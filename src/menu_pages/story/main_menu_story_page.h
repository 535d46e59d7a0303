// The story page, the last page of the main menu: the chapters from top to bottom as cards, the
// reading view that opens a chapter's picture and text over the whole screen, and the chapter
// chest, which the menu opens once when the player reaches the first level of a chapter.
//
// The page also decides the menu's backdrop: the current chapter's picture.
#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "menu_pages/story/story_chapters.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/model/chest_rewards.h"
#include "shell/main_menu/main_menu_pages.h"

namespace mv {

class CanvasGroup;
class ChestRewardEx;
class Image;
class MainMenuHideHud;
class MainMenuStoryPageOneStory;
class MVButton;
class NestedChildScrollRectStoryPage;
class PageHost;
class Text;

class MainMenuStoryPage : public Component, public ChapterChestStage {
 public:
  /// The chapter chest comes only from this level on.
  static constexpr int kFirstChestLevel = 4;
  static constexpr int kStoryPage = PageIndex(MenuPage::Story);
  static constexpr int kPlayPage = PageIndex(MenuPage::Play);
  /// The node that the chest screens look the page up by.
  static constexpr std::string_view kNodeName = "AllStories";

  /// Fills `page`. The scene then sets the references below.
  static MainMenuStoryPage& Build(RectTransform& page);

  /// The chapter step of the start-up queue: at the first level of a chapter, once an install,
  /// starts the chapter's chest and answers true.
  bool IsChapterCompleted();
  /// The pages have left the story: the list goes back to the current chapter.
  void PageChanged();
  void ShowStoryClicked(int chapterNumber);
  /// The close button: the view closes on the real clock.
  void CloseStoryClicked();
  /// The back key: the same, on the game's clock.
  void CloseStory();
  /// Makes the page's rectangle the bounding box of its children's.
  void CheckForChanges();

  void ChestDropped() override;
  void FadeAllStories() override;
  void RevealAllStories() override;
  void ChapterChestClosed() override;

  void OnStart() override;

  bool IsReading() const { return reading_; }

  /// Of the page's chapters, the one whose picture is the menu's backdrop; 0 when none is reached.
  int currentStoryIndex = 1;
  int playerLevel = 0;
  std::vector<MainMenuStoryPageOneStorySO> storySOs;
  std::vector<Ref<MainMenuStoryPageOneStory>> stories;

  Ref<Image> backGroundImage;
  Ref<NestedChildScrollRectStoryPage> scrollRect;
  Ref<PageHost> hssRef;
  Ref<MainMenuHideHud> mmhhRef;
  Ref<ChestRewardEx> crRef;

  // The reading view.
  Ref<Node> mask;
  Ref<Image> currentImageObj;
  Ref<Text> storyText;
  Ref<Text> storyTitle;
  Ref<Image> storyTextImage;
  /// What finishes the reading as a page of the book: the frame around the dark panel, the title
  /// on its ribbon and the chapter's card picture above. It fades in with the text.
  Ref<CanvasGroup> storyFinish;
  Ref<Image> storyIllustration;
  Ref<MVButton> closeButton;
  Ref<Node> disableClick;
  int clickedIndex = 0;

  // The chapter chest.
  Ref<Image> storyFade;
  std::array<Ref<Node>, 3> movePathRefs;
  std::array<Vec2, 3> movePath{};
  int aniamtedStoryIndex = 0;

 private:
  void BuildCards();
  void CenterOnCurrentChapter();
  /// Steps the list a frame at a time until the current chapter's card stands at `target`.
  Routine Slide(float target, float step, int maxSteps);
  void StartSlide(bool isNewChapter);
  float CardHeight(const MainMenuStoryPageOneStory& card) const;
  void StartChestSequence(int chapter);
  void SetPageSwiping(bool on);
  enum class CloseClock { Real, Game };
  void CloseReading(CloseClock clock);

  ChestRewardM3Scene chapterDrawer_;
  bool reading_ = false;
  bool closing_ = false;
  /// The menu's page as last reported.
  std::int64_t leftStoryOnTick_ = -1;
  TweenHandle recentre_;
  /// The picture's window on its way open; a reading closed before it is open shows no text.
  TweenHandle opening_;
  /// The faded cards are still under the chest screen, and none may be read meanwhile.
  bool chestRunning_ = false;
};

}  // namespace mv
