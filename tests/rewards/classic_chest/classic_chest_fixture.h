// A classic chest screen on a test canvas, with rows as a grant leaves them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/model/chest_rewards.h"
#include "support/chest_rows.h"
#include "support/ui_fixture.h"

namespace mv {

/// Notes what the screen asks of the story page, and when.
class RecordingStage : public ChapterChestStage {
 public:
  struct Call {
    std::string name;
    float at;
  };
  void ChestDropped() override { Note("ChestDropped"); }
  void FadeAllStories() override { Note("FadeAllStories"); }
  void RevealAllStories() override { Note("RevealAllStories"); }
  void ChapterChestClosed() override { Note("ChapterChestClosed"); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.name);
    return names;
  }
  std::vector<Call> calls;

 private:
  void Note(std::string name) { calls.push_back({std::move(name), Time().Seconds()}); }
};

class ClassicChestTest : public UiTest {
 protected:
  /// A chapter's chest with these cards, waiting for its tap; on the canvas unless told where.
  ChestRewardAnim& OpenChapterChest(CardRows rows, Node* parent = nullptr) {
    drawer->noDupes = std::move(rows);
    ChestRewardAnim& screen = ChestRewardAnim::Build(parent ? *parent : canvas.GetNode());
    screen.chestType = ChestType::Chapter;
    screen.isChapterChest = true;
    screen.stage = &stage;
    screen.GetNode().SetActive(true);
    screen.InitM3(*drawer, QuestCategory::Solo, true);
    Tick();
    return screen;
  }

  /// Ticks until the game clock reaches `seconds` after `from`.
  void RunUntil(float from, float seconds) {
    while (Time().Seconds() < from + seconds - 1e-4f) Tick();
  }

  std::unique_ptr<ChestRewardM3Scene> drawer = std::make_unique<ChestRewardM3Scene>();
  RecordingStage stage;
};

}  // namespace mv
