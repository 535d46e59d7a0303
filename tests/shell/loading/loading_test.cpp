/*
 * Drives the loading curtain, its artwork and the loading popup through steps of game time, and
 * checks what the player could see and tap at each. The curtain is played in and out over a button
 * whose clicks tell whether it still covers the menu. The artwork is reached through a curtain or
 * built on a holder of its own, and its choice of picture is followed across several showings.
 */
#include "shell/loading/loading_artwork.h"
#include "shell/loading/loading_popup.h"
#include "shell/loading/loading_scene.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Loading = UiTest;

LoadingScreenSelectRandomPanel& ArtworkOf(const LoadingScene& curtain) {
  return *curtain.GetNode().GetInChildren<LoadingScreenSelectRandomPanel>();
}

TEST_F(Loading, TheCurtainIsOpaqueBeforeTheSceneChangesAndGoneAfterItsOutro) {
  LoadingScene& curtain = LoadingScene::Create(canvas.GetNode());
  Button& button = AddButton(canvas, "Play", {}, Place::Stretch());
  // A reference to the running count, so the later checks see taps made after this line.
  const int& clicks = Count(button.onClick);
  curtain.PlayIntro();
  Tap(button);
  RunFor(0.9f);
  EXPECT_EQ(ArtworkOf(curtain).GetNode().Require<CanvasGroup>().alpha, 1);
  EXPECT_EQ(clicks, 0);

  curtain.PlayOutro();
  // With the tweens killed the curtain must still go: it is active 62 ticks into the outro and
  // lets the tap through after 64.
  KillAllTweens();
  Tick(62);
  EXPECT_TRUE(curtain.GetNode().IsActiveSelf());
  Tick(2);
  Tap(button);
  EXPECT_EQ(clicks, 1);

  // An intro begins 30 ticks into this outro, and the end that the outro had pending must not hide
  // the curtain.
  curtain.PlayOutro();
  Tick(30);
  curtain.PlayIntro();
  RunFor(2);
  EXPECT_TRUE(curtain.GetNode().IsActiveSelf()) << "the outro was overtaken";
}

TEST_F(Loading, EachJourneyHasItsOwnPictureFromSceneToScene) {
  LoadingScene& leaving = LoadingScene::Create(canvas.GetNode());
  LoadingScene& arriving = LoadingScene::Create(canvas.GetNode());
  ArtworkOf(leaving).SelectIndex(4);
  std::vector<int> shown;
  for (int journey = 0; journey < 60; ++journey) {
    leaving.PlayIntro();
    arriving.PlayIdle();
    shown.push_back(ArtworkOf(leaving).ShownIndex());
    EXPECT_TRUE(ArtworkOf(arriving).panels[shown.back()]->IsActiveInHierarchy());
    leaving.GetNode().SetActive(false);
    arriving.GetNode().SetActive(false);
    // A journey takes longer than the moment for which a shown panel stays chosen.
    RunFor(0.2f);
  }
  EXPECT_EQ(shown.front(), 4);
  // Sixty journeys must between them show every picture at least once.
  EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), kLoadingArtworkSets);
}

TEST_F(Loading, AShownPanelStaysChosenForATenthOfASecondAndThenTheNextShowingChoosesAgain) {
  Node& holder = AddRect(canvas, "Holder").GetNode();
  holder.SetActive(false);
  LoadingScreenSelectRandomPanel& artwork = LoadingScreenSelectRandomPanel::Create(holder);
  for (const int preset : {3, LoadingScreenSelectRandomPanel::kRandom}) {
    artwork.SelectIndex(preset);
    holder.SetActive(true);
    const int shown = artwork.ShownIndex();
    if (preset >= 0) {
      EXPECT_EQ(shown, preset);
    }
    EXPECT_EQ(artwork.RandomIndex(), shown) << "the choice is let go as the panel is shown";
    // 0.08 s is inside the tenth of a second and 0.08 + 0.04 = 0.12 s is past it, which brackets
    // the moment the choice is let go.
    RunFor(0.08f);
    EXPECT_EQ(artwork.RandomIndex(), shown);
    RunFor(0.04f);
    EXPECT_EQ(artwork.RandomIndex(), LoadingScreenSelectRandomPanel::kRandom);
    EXPECT_TRUE(artwork.panels[shown]->IsActiveSelf());
    holder.SetActive(false);
  }
}

TEST_F(Loading, ThePopupNeverOutstaysItsThirteenSeconds) {
  const Ref<LoadingPopup> forgotten = LoadingPopup::Show(canvas.GetNode());
  const Ref<LoadingPopup> bare = LoadingPopup::Show(canvas.GetNode());
  const Ref<LoadingPopup> hidden = LoadingPopup::Show(canvas.GetNode());
  Tick();
  bare->SetBGDarkness(0.2f, /*disableImg=*/true);
  hidden->GetNode().SetActive(false);
  hidden->KillObj();
  // 12.9 s is just inside the limit and 13.1 s just past it.
  RunFor(12.9f);
  EXPECT_TRUE(forgotten && bare && !hidden);
  RunFor(0.2f);
  EXPECT_FALSE(forgotten || bare);
}

}  // namespace
}  // namespace mv
