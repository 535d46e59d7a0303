#include "tower/fortune_tower_win_screen.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/safe_area.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {

FortuneTowerWinScreen& FortuneTowerWinScreen::Build(Node& parent) {
  Node& node = AddStretch(parent, "FortuneTowerWinScreen").GetNode();
  auto& screen = node.Add<FortuneTowerWinScreen>();
  screen.imgFade = AddFill(node, "ImgFade", kBlack.WithAlpha(0));
  screen.imgFade->GetNode().SetActive(false);
  screen.textWellDone =
      AddLabel(node, "TextWellDone", "", {Anchor::Top, {0, -300}, {800, 120}}, 80);
  screen.textWellDone->GetNode().SetActive(false);
  screen.textTapToContinue =
      AddLabel(node, "TextTapToContinue", "", {Anchor::Bottom, {0, 300}, {800, 80}}, 48);
  screen.textTapToContinue->GetNode().SetActive(false);
  screen.textClaim = AddLabel(node, "TextClaim", "", {Anchor::Bottom, {0, 300}, {800, 80}}, 48);
  screen.textClaim->GetNode().SetActive(false);
  Node& skip = AddBlocker(node, "SkipBut").GetNode();
  skip.Add<Button>().onClick.Add(screen, [&screen] { screen.SkipTapped(); });
  skip.SetActive(false);
  screen.skipBut = skip;
  Node& boss =
      AddBlocker(node, "BossSkipButton", {Anchor::TopRight, {-100, -200}, {160, 100}}).GetNode();
  boss.Add<Button>().onClick.Add(screen, [&screen] { screen.CompletelySkipPressed(); });
  boss.SetActive(false);
  screen.bossSkipButton = boss;
  for (int i = 0; i < kMarkers; ++i) {
    screen.refPoints.push_back(
        node.AddChild("Marker" + std::to_string(i), {-400 + 100.0f * i, -300}));
  }
  // TODO(tower): the screen's cat, bubble, markers' pictures and effects.
  return screen;
}

void FortuneTowerWinScreen::OnStart() { GetNode().SetLocalScale(ScreenFitScale()); }

void FortuneTowerWinScreen::InitWin() {
  if (winInitted) return;
  winInitted = true;
  GiveItems();
}

void FortuneTowerWinScreen::InitWin50Floors() {
  if (winInitted) return;
  winInitted = true;
  GiveItems();
}

void FortuneTowerWinScreen::GiveItems() {
  if (ftcRef) ftcRef->GiveRewards();
  skipBut->SetActive(true);
  StartGiftAnim();
}

void FortuneTowerWinScreen::StartGiftAnim() {
  remainingEarnedItemsCount = 0;
  currentCard = nullptr;
  // TODO(tower): present the shown slots one after another.
}

void FortuneTowerWinScreen::ItemEarned() { ++earnedCount; }

void FortuneTowerWinScreen::PlayFireWorks(int /*count*/) {
  // TODO(tower): the claim screen's fireworks.
}

void FortuneTowerWinScreen::SkipTapped() {
  if (remainingEarnedItemsCount == 0 && ftcRef) {
    After(0.3f, [this] { ftcRef->ExitScene(); });
  }
}

void FortuneTowerWinScreen::CompletelySkipPressed() {
  if (!canCompletylySkip) return;
  canCompletylySkip = false;
  if (ftcRef) ftcRef->ExitScene();
}

}  // namespace mv
