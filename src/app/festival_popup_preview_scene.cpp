/*
 * Puts the popup on a canvas of its own and lets its buttons flip it between two states. If no
 * feast is active, one is first added to the player's current events, before the popup is built
 * and initialised, and a component on the root takes it out again when the scene goes. A second
 * component holds the popup and the flag that says which state is on show.
 */
#include "app/festival_popup_preview_scene.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "events/model/timed_events.h"
#include "events/victory_feast/victory_feast_popup.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"

namespace mv {
namespace {

constexpr int kFeastLevel = 1;
constexpr int kFeastProgress = 75;

/// Takes away, with the scene, the fest that the scene put in place.
class LentFest : public Component {
 public:
  // Erases by type, so a feast of the player's own would go too; attach this only when the scene
  // added the feast itself.
  void OnDestroy() override {
    std::erase_if(PlayerDataManager::Instance().currentEvent, [](const MVGameEvent& event) {
      return event.eventType == VictoryFeastEvent::kType;
    });
  }
};

/// Turns the popup between its normal window and the end window of a fest whose three chests are
/// won.
class FestivalPreview : public Component {
 public:
  Ref<FireworkFestivalPopup> shown;
  bool atEnd = false;

  // The flag flips before it is read, so from false the first click gives the end window and the
  // second runs `Init` again.
  void Turn() {
    atEnd = !atEnd;
    if (atEnd) {
      shown->InitEndWindows(VictoryFeastEvent::kStages);
    } else {
      shown->Init();
    }
  }
};

}  // namespace

void BuildFestivalPopupPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});

  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!player.IsGameEventActive(VictoryFeastEvent::kType)) {
    const DateTime now = MVTimeManager::Instance().GetServerTime();
    // A progress of 75 lies between the caps 50 and 150: past the first chest, on the way to the
    // second, which fits level 1 counted from zero.
    player.currentEvent.push_back({.eventType = VictoryFeastEvent::kType,
                                   .startTime = now,
                                   .endTime = now + std::chrono::hours(30),
                                   .currentProgress = kFeastProgress,
                                   .progressCaps = {50, 150, 300},
                                   .currentLevel = kFeastLevel});
    TimedEvents::Instance().victoryFeast.feastOrFireworkKind = VictoryFeastEvent::kVictoryFeast;
    root.Add<LentFest>();
  }
  FireworkFestivalPopup& popup = FireworkFestivalPopup::Build(canvas);
  popup.GetNode().SetActive(true);
  popup.Init();
  auto& preview = root.Add<FestivalPreview>();
  preview.shown = popup;
  for (MVButton* button : {popup.popup->closeButton.Get(), popup.popup->playButton.Get(),
                           popup.popup->greenButton.Get()}) {
    if (button) button->onClick.Add(preview, [&preview] { preview.Turn(); });
  }
}

}  // namespace mv
