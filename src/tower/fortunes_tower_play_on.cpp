// The play-on after a rat card: for gems through the server, or for a video once a server day.

#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {

void FortunesTowerContoller::LosePlayWithGemClicked() {
  // TODO(tower): charge the play-on through "PlayerSpendsGem".
}

void FortunesTowerContoller::OpenBank() {
  // TODO(tower): the gem bank on the tower's canvas.
}

void FortunesTowerContoller::ShowBankWithConnectionError() {
  // TODO(tower): the gem bank when an offline play-on is short of gems.
}

void FortunesTowerContoller::FortuneTowerBankClosed() {
  // TODO(tower): back to the lose screen.
}

void FortunesTowerContoller::LoseVideoWatchClicked() {
  // TODO(tower): ask the main menu for the play-on video.
}

void FortunesTowerContoller::LoseVideoWatched() {
  // TODO(tower): the video play-on.
}

void FortunesTowerContoller::LoseVideoNoInternetConnection() {
  // TODO(tower): the notice that a video needs the internet.
}

void FortunesTowerContoller::SpitCardsAfterLose() {
  // TODO(tower): deal the three remaining cards again.
  canClickCard = true;
}

}  // namespace mv
