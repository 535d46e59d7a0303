#include "app/hidden_treasure_preview_scene.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr int kDayAndAHalf = 36 * 60 * 60;

// Unlike the developers' event operations, which run an event for three days from its start, this
// one takes the treasure's stage, gems and time left from preferences, for the popup's end and its
// clock.
class HiddenTreasurePreview : public Component {
 public:
  void OnStart() override {
    const Preferences& prefs = Prefs();
    const MVGameEvent treasure{
        .eventType = MVEventType::HiddenTreasure,
        .startTime = MVTimeManager::Instance().GetServerTime(),
        .endTime = MVTimeManager::Instance().GetServerTime() +
                   std::chrono::seconds(prefs.GetInt("previewTreasureSeconds", kDayAndAHalf)),
        .currentProgress = prefs.GetInt("previewTreasureProgress"),
        .progressCaps = {50, 150, 250},
        .currentLevel = prefs.GetInt("previewTreasureLevel"),
    };
    std::vector<MVGameEvent>& running = PlayerDataManager::Instance().currentEvent;
    std::erase_if(running, [](const MVGameEvent& event) {
      return event.eventType == MVEventType::HiddenTreasure;
    });
    running.push_back(treasure);
    TimedEvents::Instance().hiddenTreasure.canShowHiddenTreasure =
        prefs.GetInt("previewTreasureStart") == 1;
    TheWorld().LoadScene(scenes::kMainMenu);
  }
};

}  // namespace

void BuildHiddenTreasurePreviewScene(Node& root) { root.Add<HiddenTreasurePreview>(); }

}  // namespace mv
