/*
 * Fills the shared badge with the treasure's chest and gems, and opens the treasure's popup from
 * the level-enter popup. Create builds the family's parts, adds six hidden heaps and binds the
 * button. One of the two public Init methods then sets the button's visibility and passes the
 * events to Fill. The stage overrides turn a stage and its progress into the index of a heap.
 */
#include "events/hidden_treasure/hidden_treasure_badge.h"

#include <algorithm>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "events/hidden_treasure/hidden_treasure_popup.h"
#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_popup.h"

namespace mv {
namespace {

constexpr Vec2 kBadgeSize{460, 210};
constexpr std::array kGemIcons{"events/gems_green_top", "events/gems_red_top",
                               "events/gems_purple_top"};

}  // namespace

HiddenTreasureBadge& HiddenTreasureBadge::Create(Node& parent, Vec2 position) {
  Node& node =
      AddRect(parent, "HiddenTreasureBadge", {.position = position, .size = kBadgeSize}).GetNode();
  auto& badge = node.Add<HiddenTreasureBadge>();
  BuildFamily(badge);
  // The gems heap up in the chest, which stands empty until they come.
  AddImage(*badge.stage, "Chest", "events/treasure/empty", Place::Stretch());
  for (int i = 0; i < 6; ++i) {
    Node& gems = AddImage(*badge.stage, "ChestGems" + std::to_string(i + 1),
                          "events/treasure/stage" + std::to_string(i + 1), Place::Stretch())
                     .GetNode();
    gems.SetActive(false);
    badge.chestGems.at(i) = gems;
  }
  badge.transitionPS->SetAsLastSibling();
  badge.levelEnterButton->Require<Button>().onClick.Add(badge,
                                                        [&badge] { badge.ButtonClickHandler(); });
  return badge;
}

void HiddenTreasureBadge::Init(const MVGameEvent& oldEvent, const MVGameEvent& newEvent) {
  // Past level 2 there is no stage left to fill, so the badge stays as it was built.
  if (oldEvent.currentLevel > 2) return;
  Fill(oldEvent, newEvent, oldEvent);
}

void HiddenTreasureBadge::InitBadgeForLevelEnter() {
  const MVGameEvent& running =
      PlayerDataManager::Instance().GetGameEventByType(MVEventType::HiddenTreasure);
  levelEnterButton->SetActive(true);
  forPopup = true;
  Init(running, running);
}

void HiddenTreasureBadge::InitBadgeForSummary(const MVGameEvent& oldFeastEvent,
                                              const MVGameEvent& newFeastEvent) {
  levelEnterButton->SetActive(false);
  Init(oldFeastEvent, newFeastEvent);
}

void HiddenTreasureBadge::ButtonClickHandler() {
  // The tap does nothing until the owner has set levelEnterPopup.
  if (!levelEnterPopup) return;
  Node* parent = levelEnterPopup->GetNode().Parent();
  levelEnterPopup->HideLevelEnterForEventBadges();
  if (!parent) return;
  // Noted before Show, which fills _popup. Without it a later tap would add a second canvas to a
  // popup that already has one.
  const bool made = !_popup;
  // It brings the level-enter popup back as it closes.
  HiddenTreasurePopup& popup = HiddenTreasurePopup::Show(*parent, _popup);
  // Where the level-enter popup sorts on a canvas of its own, as the level's retry does over the
  // cover of the board, the treasure stands where it stood rather than under that cover.
  if (const Canvas* canvas = levelEnterPopup->GetNode().Get<Canvas>();
      made && canvas && canvas->OverridesSorting()) {
    popup.GetNode().Add<Canvas>(canvas->sorting);
  }
}

const char* HiddenTreasureBadge::ItemPicture(int eventLevel) const {
  return kGemIcons.at(std::clamp(eventLevel, 0, 2));
}

void HiddenTreasureBadge::ShowGems(int index) {
  // Earlier heaps are left on, so the gems pile up. The stored stage counts from one: index 3 is
  // stored as 4, and 0 means an empty chest.
  chestGems.at(index)->SetActive(true);
  shownStage_ = index + 1;
}

void HiddenTreasureBadge::ShowStageAtFilling(int stage, int progress) {
  // An untouched first stage has no heap; the formula below would give 2 * 0 - 1 = -1.
  if (stage == 0 && progress == 0) {
    shownStage_ = 0;
    return;
  }
  // With no progress yet, the heap of the stage won before is shown. Stage 1 gives index 1 at
  // progress 0 and index 2 as soon as it has any.
  ShowGems(progress > 0 ? 2 * stage : 2 * stage - 1);
}

void HiddenTreasureBadge::ShowStageStart(int stage) { ShowGems(2 * stage); }
void HiddenTreasureBadge::ShowStageComplete(int stage) { ShowGems(2 * stage + 1); }

}  // namespace mv
