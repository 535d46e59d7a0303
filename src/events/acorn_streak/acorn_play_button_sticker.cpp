/*
 * The picture is built hidden and tilted. OnStart sets a timer, and when it fires Decide reads the
 * streak from the player's data and either puts in the matching picture and shows it or keeps it
 * hidden.
 */
#include "events/acorn_streak/acorn_play_button_sticker.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

constexpr Place kSticker{Anchor::TopRight, {4, 4}, Vec2(92)};
/// It leans, as a sticker slapped on in a hurry does.
constexpr float kTilt = -12;

}  // namespace

AcornPlayButtonSticker& AcornPlayButtonSticker::Create(Node& playButton) {
  Node& node = AddRect(playButton, "AcornSticker", kSticker).GetNode();
  return node.Add<AcornPlayButtonSticker>();
}

void AcornPlayButtonSticker::OnCreate() {
  acornImg = AddImage(*this, "Acorns", acorns.front(), Place::Stretch());
  acornImg->GetNode().SetLocalRotation(kTilt);
  acornImg->GetNode().SetActive(false);
}

void AcornPlayButtonSticker::OnStart() {
  After(kDecideAfter, [this] { Decide(); });
}

void AcornPlayButtonSticker::Decide() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int streak = player.IsGameEventActive(MVEventType::Streak)
                         ? player.GetGameEventByType(MVEventType::Streak).currentProgress
                         : 0;
  const bool shows = streak >= 1;
  // The pictures begin at a streak of one, so a streak of 2 takes entry 1. A longer streak is held
  // at the last entry: 5 becomes 3, and 3 - 1 = 2.
  if (shows) acornImg->SetPicture(acorns.at(std::min<int>(streak, acorns.size()) - 1));
  acornImg->GetNode().SetActive(shows);
}

}  // namespace mv
