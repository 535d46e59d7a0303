// The story's chapters: the levels each covers, its title and text, and its pictures. They ship
// as the table content/tables/StoryChapters.json, in chapter order.
#pragma once

#include <string>
#include <vector>

#include "engine/content/json.h"

namespace mv {

/// One chapter.
struct MainMenuStoryPageOneStorySO {
  /// The text key of its title.
  std::string title;
  /// From 1; chapter n is the n-th of the table.
  int chapterNumber = 0;
  int minLevel = 0;
  /// The story page makes the last chapter reach the last level of the game.
  int maxLevel = 0;
  /// The card's picture.
  std::string thumbnail;
  /// The full-screen picture, behind the menu while it is the current chapter and behind its text.
  std::string backgroundStringKey;
  /// The text key of its story.
  std::string storyText;

  void Fields(JsonFields& field);
};

struct StoryChapterTable {
  std::vector<MainMenuStoryPageOneStorySO> chapters;

  void Fields(JsonFields& field);
};

/// The shipped table, read once.
const std::vector<MainMenuStoryPageOneStorySO>& StoryChapters();

/// The number of the last chapter that starts at or below `playerLevel`; 0 when none does.
int CurrentChapter(const std::vector<MainMenuStoryPageOneStorySO>& chapters, int playerLevel);

/// Present once the chest of chapter `chapter` has been given on this install.
std::string ChapterChestKey(int chapter);

}  // namespace mv
