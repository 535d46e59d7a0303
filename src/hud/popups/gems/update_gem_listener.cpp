/*
 * Writes the gem count into the Text on its own node: at once on start, and after each GemUpdated
 * notification at the peak of a pop.
 */
#include "hud/popups/gems/update_gem_listener.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

constexpr float kPopDelay = 0.4f;
constexpr float kPopScale = 1.35f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kSettleSeconds = 0.05f;

}  // namespace

void UpdateGemListener::OnStart() {
  NotificationCenter::Instance().AddObserver(
      *this, NotificationType::GemUpdated,
      [this](const Notification& news) { OnGemUpdated(news.Data<int>()); });
  ShowCount(PlayerDataManager::Instance().GetGemCount());
}

void UpdateGemListener::OnGemUpdated(int count) {
  // The old number stays during the delay and the swell. The new one appears 0.4 + 0.15 = 0.55 s
  // after the news.
  Tween(GetNode())
      .Scale(kPopScale, kSwellSeconds)
      .Delay(kPopDelay)
      .Ease(Ease::OutQuart)
      .OnComplete([this, count] {
        Tween(GetNode()).Scale(1, kSettleSeconds);
        ShowCount(count);
      });
}

void UpdateGemListener::ShowCount(int count) {
  GetNode().Require<Text>().SetText(std::to_string(count));
}

}  // namespace mv
