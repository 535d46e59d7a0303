#include "app/tower_claim_preview_scene.h"

#include <array>
#include <span>

#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

/// One good pick of the run: its card and its stickers.
struct Pick {
  CardType card;
  int stickers;
};

/// Seven kinds, so the strip scrolls; the lives pick completes three items from five held.
constexpr std::array kPicks{
    Pick{CardType::Lives30Min, 30},    Pick{CardType::Gem100, 25}, Pick{CardType::BoosterDisco, 12},
    Pick{CardType::Lives2Hour, 4},     Pick{CardType::Gem500, 45}, Pick{CardType::BoosterPaw, 18},
    Pick{CardType::BoosterTriple, 31},
};
constexpr float kPickGap = 1.4f;

class TowerClaimPreview : public Component {
 public:
  enum class Mode { Strip, Floor23, Floor50 };

  /// What the tower's claim button does while the player chooses: the claim popup, whose own
  /// claim button opens the claim screen.
  static void AskToClaim() {
    FortunesTowerContoller* tower = FortunesTowerContoller::Current();
    if (!tower || !tower->canClickCard) return;
    tower->canClickCard = false;
    tower->fortuneTowerLoseScreen->InitExit();
  }

  void Open(Mode mode) {
    if (TheWorld().FindScene(scenes::kFortuneTower)) TheWorld().UnloadScene(scenes::kFortuneTower);
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.SetCardCount(CardType::Lives30Min, 5);
    player.SetCardCount(CardType::BoosterDisco, 22);
    // The tower starts in the next tick; its first deal waits 0.7 s, before which its floor is
    // set here.
    After(0.1f, [this, mode] {
      TheWorld().LoadScene(scenes::kFortuneTower, LoadMode::Additive);
      After(0.2f, [this, mode] { SetUp(mode); });
    });
  }

 private:
  void SetUp(Mode mode) {
    FortunesTowerContoller* tower = FortunesTowerContoller::Current();
    if (!tower) return;
    switch (mode) {
      case Mode::Strip:
        // The picks fly in one after another, as a run brings them.
        for (std::size_t i = 0; i < kPicks.size(); ++i) {
          After(1 + kPickGap * static_cast<float>(i), [pick = kPicks[i]] { Credit(pick, 0.5f); });
        }
        return;
      case Mode::Floor23:
        // Climbed as a run climbs, so that the counter shows the block of floors 21 to 25.
        while (tower->fortuneTowerCounter->floor < 22) tower->fortuneTowerCounter->NextFloor();
        break;
      case Mode::Floor50:
        // The counter shows the top floor as a climb leaves it; the tower then deals no more.
        tower->fortuneTowerCounter->floor = FortunesTowerContoller::kFloors - 1;
        tower->fortuneTowerCounter->NextFloor();
        break;
    }
    for (const Pick& pick : kPicks) Credit(pick, 0);
  }

  /// What the run does with a good pick: the slot comes and the stickers follow.
  static void Credit(const Pick& pick, float creditAfter) {
    FortunesTowerContoller* tower = FortunesTowerContoller::Current();
    if (!tower) return;
    FortuneTowerRewardsController& strip = *tower->fortuneTowerRewardsController;
    strip.SlideContainerAndFlyCard(pick.card);
    const auto earn = [pick] {
      FortunesTowerContoller* now = FortunesTowerContoller::Current();
      if (!now) return;
      if (FortuneTowerEarnedCard* slot = now->fortuneTowerRewardsController->SlotOf(pick.card)) {
        slot->Earn(pick.stickers);
      }
    };
    if (creditAfter <= 0) {
      earn();
    } else {
      strip.After(creditAfter, earn);
    }
  }
};

}  // namespace

void BuildTowerClaimPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  auto& preview = canvas.Add<TowerClaimPreview>();
  struct Entry {
    const char* name;
    TowerClaimPreview::Mode mode;
  };
  static constexpr std::array kEntries{
      Entry{"Strip", TowerClaimPreview::Mode::Strip},
      Entry{"Floor23", TowerClaimPreview::Mode::Floor23},
      Entry{"Floor50", TowerClaimPreview::Mode::Floor50},
  };
  RowLayout& bar = AddRow(canvas, "Modes", {Anchor::Top, {0, -40}, {900, 90}, {0.5f, 1}}, 10);
  // Over the tower, which covers the whole screen.
  bar.GetNode().Add<Canvas>(Sorting{Layer::Tutorial, 60});
  for (const Entry& entry : kEntries) {
    MVButton& button = AddStyledButton(bar, entry.name, ButtonColor::Blue, "", {.size = {210, 84}});
    button.GetNode().Find("Label")->Require<Text>().SetText(entry.name);
    const TowerClaimPreview::Mode mode = entry.mode;
    button.onClick.Add(preview, [&preview, mode] { preview.Open(mode); });
  }
  MVButton& claim = AddStyledButton(bar, "AskToClaim", ButtonColor::Green, "", {.size = {210, 84}});
  claim.GetNode().Find("Label")->Require<Text>().SetText("Claim?");
  claim.onClick.Add(preview, [] { TowerClaimPreview::AskToClaim(); });
}

}  // namespace mv
