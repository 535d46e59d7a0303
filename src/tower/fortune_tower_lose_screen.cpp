#include "tower/fortune_tower_lose_screen.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/safe_area.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {

FortuneTowerLoseScreen& FortuneTowerLoseScreen::Build(Node& parent) {
  Node& node = AddStretch(parent, "FortuneTowerLoseScreen").GetNode();
  auto& screen = node.Add<FortuneTowerLoseScreen>();
  screen.canvasGroup = node.Add<CanvasGroup>();
  screen.imgLoseFade = AddFill(node, "ImgLoseFade", kBlack.WithAlpha(0.8f));
  screen.loseScrenOnly = AddStretch(node, "LoseScreenOnly").GetNode();
  screen.textOfferPrice = AddLabel(*screen.loseScrenOnly, "TextOfferPrice", "",
                                   {Anchor::Center, {0, -500}, {300, 90}}, 64);
  screen.gemCount =
      AddLabel(*screen.loseScrenOnly, "GemCount", "", {Anchor::Top, {0, -160}, {300, 90}}, 56);
  screen.catAndBubble = node.AddChild("CatAndBubble");
  screen.cat = screen.catAndBubble->AddChild("Cat");
  screen.bubble = screen.catAndBubble->AddChild("Bubble");
  screen.textCatBubbleLose = AddLabel(*screen.bubble, "TextCatBubbleLose", "", {}, 40);
  screen.textCatBubbleExit = AddLabel(*screen.bubble, "TextCatBubbleExit", "", {}, 40);
  screen.exitPopup = AddRect(node, "ExitPopup", {Anchor::Center, {0, 0}, {900, 900}}).GetNode();
  screen.textExitMain = AddLabel(*screen.exitPopup, "TextExitMain", "", {}, 48);
  screen.exitPopup->SetActive(false);
  screen.trash = node.AddChild("Trash");
  screen.imgFadeForBank = AddFill(parent, "ImgFadeForBank", kBlack.WithAlpha(0.8f));
  screen.imgFadeForBank->GetNode().SetActive(false);
  node.SetActive(false);
  // TODO(tower): the screen's layout, its buttons and the cat.
  return screen;
}

Vec2 FortuneTowerLoseScreen::HandleScale() { return Vec2(ScreenFitScale()); }

void FortuneTowerLoseScreen::OnStart() { GetNode().SetLocalScale(HandleScale()); }

void FortuneTowerLoseScreen::Init() {
  giveUpCount = 0;
  imgLoseFade->GetNode().SetActive(true);
  GetNode().SetActive(true);
  // TODO(tower): lose mode's texts, fades and cat.
}

void FortuneTowerLoseScreen::CheckAds() {
  // TODO(tower): ask "GetFortuneTowerTime" whether a video play-on is allowed today.
}

void FortuneTowerLoseScreen::InitExit() {
  GetNode().SetActive(true);
  exitPopup->SetActive(true);
  // TODO(tower): the claim confirmation's cat, bubble and texts.
}

void FortuneTowerLoseScreen::ExitStayed() {
  exitPopup->SetActive(false);
  GetNode().SetActive(false);
  if (fortunesTowerContoller) fortunesTowerContoller->canClickCard = true;
}

void FortuneTowerLoseScreen::ExitClaimed() {
  exitPopup->SetActive(false);
  // TODO(tower): the claim screen's entrance.
}

void FortuneTowerLoseScreen::GiveUpClicked() {
  if (giveUpCount != 0) {
    if (fortunesTowerContoller) fortunesTowerContoller->ExitScene();
    return;
  }
  giveUpCount = 1;
}

void FortuneTowerLoseScreen::DissolveRatCard() {
  // TODO(tower): the rat card's dissolve.
}

void FortuneTowerLoseScreen::Close() { GetNode().SetActive(false); }

std::string FortuneTowerLoseScreen::ExitBubbleText(int /*floor*/) {
  return {};  // TODO(tower): the cat's words on the claim popup.
}

std::string FortuneTowerLoseScreen::ExitMainText(int /*floor*/) {
  return {};  // TODO(tower): the claim popup's main text.
}

}  // namespace mv
