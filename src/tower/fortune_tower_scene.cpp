#include "tower/fortune_tower_scene.h"

#include "engine/ui/builders.h"
#include "foundation/localization/screens/tower_texts.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_deck_creator.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

/// Over the menu and its popups.
constexpr Sorting kTowerSorting{Layer::HUD, 20};
constexpr Sorting kPopupSorting{Layer::HUD, 30};
constexpr Vec2 kBackdropSize{1440, 2560};

// Where the cards lie, from the middle of the screen.
constexpr std::array<Vec2, 4> kCardPlaces{{{-165, 420}, {165, 420}, {-165, -40}, {165, -40}}};
constexpr std::array<Vec2, 3> kNotSelectedPlaces{{{-330, -330}, {0, -330}, {330, -330}}};
constexpr std::array<Vec2, 3> kAfterLosePlaces{{{-340, 180}, {0, 180}, {340, 180}}};
constexpr Vec2 kSelectedPlace{0, 230};
constexpr Place kClaimButton{Anchor::Bottom, {0, 390}, {420, 130}};

}  // namespace

void BuildFortuneTowerScene(Node& root) {
  Node& canvas =
      AddCanvas(root, std::string(FortunesTowerContoller::kCanvasName), kTowerSorting).GetNode();
  AddFill(canvas, "Backdrop", Color(0.16f, 0.1f, 0.24f, 1), {.size = kBackdropSize});

  Node& controllerNode = AddStretch(canvas, "FortunesTowerContoller").GetNode();
  auto& controller = controllerNode.Add<FortunesTowerContoller>();
  controller.posCardSpawn = kCardPlaces;
  controller.posCards = kCardPlaces;
  controller.posNotSelectedCards = kNotSelectedPlaces;
  controller.posAfterLose = kAfterLosePlaces;
  controller.posSelectedCard = kSelectedPlace;
  controller.cardPrefab = &FortunesTowerCardPrefab::Build;
  controller.fortuneTowerDeckCreator = controllerNode.Add<FortuneTowerDeckCreator>();
  controller.fortuneTowerCounter = FortuneTowerCounter::Build(controllerNode);
  controller.fortuneTowerRewardsController = FortuneTowerRewardsController::Build(controllerNode);
  MVButton& claim = AddStyledButton(controllerNode, "ClaimButton", ButtonColor::Green,
                                    "tofSceneRewardsExitToClaim", kClaimButton);
  claim.onClick.Add(controller, [&controller] { controller.ClaimClicked(); });
  controller.spawnedCardsCont = AddStretch(controllerNode, "SpawnedCards").GetNode();
  controller.flyingAdsText =
      AddLabel(controllerNode, "FlyingAdsText", "", {Anchor::Center, {0, -600}, {900, 100}}, 44);
  controller.flyingAdsText->GetNode().SetActive(false);

  FortuneTowerLoseScreen& lose = FortuneTowerLoseScreen::Build(canvas);
  controller.fortuneTowerLoseScreen = lose;
  controller.trash = lose.trash;
  lose.fortunesTowerContoller = controller;

  FortuneTowerWinScreen& win = FortuneTowerWinScreen::Build(canvas);
  controller.ftwsRef = win;
  win.ftcRef = controller;
  win.ftlsRef = lose;
  win.rewardsRef = controller.fortuneTowerRewardsController;
  win.floorContainer = controller.fortuneTowerCounter->GetNode();

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  layer.Add<Canvas>(kPopupSorting);
  PopupHost::Of(layer).SetLayer(layer);
  controller.bankPopupRef = layer;

  canvas.Add<LanguageFortuneTowerScene>();
}

}  // namespace mv
