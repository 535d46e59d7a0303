/*
 * Loads the chapter table by its field names, and finds the chapter that a player's level falls
 * in.
 */
#include "menu_pages/story/story_chapters.h"

#include "foundation/stored_record.h"

namespace mv {

void MainMenuStoryPageOneStorySO::Fields(JsonFields& field) {
  field("title", title);
  field("chapterNumber", chapterNumber);
  field("minLevel", minLevel);
  field("maxLevel", maxLevel);
  field("thumbnail", thumbnail);
  field("backgroundStringKey", backgroundStringKey);
  field("storyText", storyText);
}

void StoryChapterTable::Fields(JsonFields& field) { field("chapters", chapters); }

const std::vector<MainMenuStoryPageOneStorySO>& StoryChapters() {
  return Table<StoryChapterTable>("StoryChapters").chapters;
}

int CurrentChapter(const std::vector<MainMenuStoryPageOneStorySO>& chapters, int playerLevel) {
  int current = 0;
  for (const MainMenuStoryPageOneStorySO& chapter : chapters) {
    // No early exit: the last match wins, so chapters must stand in rising order. With starts at
    // 1, 4 and 10, level 7 gives chapter 2.
    if (chapter.minLevel <= playerLevel) current = chapter.chapterNumber;
  }
  return current;
}

std::string ChapterChestKey(int chapter) {
  return "Chapter" + std::to_string(chapter) + "ChestCompleted";
}

}  // namespace mv
