#include "tower/fortune_tower_scene.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/screens/tower_texts.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_deck_creator.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

/// Over the menu and its popups.
constexpr Sorting kTowerSorting{Layer::HUD, 20};
constexpr Sorting kPopupSorting{Layer::HUD, 30};
/// Over the tower's loading popups, at 20 of the same layer.
constexpr Sorting kNoticeSorting{Layer::Tutorial, 21};
constexpr Vec2 kBackdropSize{1440, 2560};

// Where the cards lie, from the middle of the screen: a row over the table, the picked card in
// the middle after a pick with the other three in a row below it, and the three left after a
// play-on in a row where the four lay.
constexpr std::array<Vec2, 4> kCardPlaces{{{-390, 330}, {-130, 330}, {130, 330}, {390, 330}}};
constexpr std::array<Vec2, 3> kNotSelectedPlaces{{{-330, -190}, {0, -190}, {330, -190}}};
constexpr std::array<Vec2, 3> kAfterLosePlaces{{{-300, 330}, {0, 330}, {300, 330}}};
constexpr Vec2 kSelectedPlace{0, 300};
constexpr Place kTable{Anchor::Center, {0, 170}, {1100, 260}};
constexpr Place kClaimButton{Anchor::Center, {0, -440}, {440, 130}};
/// Between the lose screen's rat card and its caption, clear of its buttons and of the host cat.
constexpr Place kFlyingAdsText{Anchor::Center, {0, 0}, {900, 130}};
constexpr float kFlyingAdsTextSize = 44;

}  // namespace

void BuildFortuneTowerScene(Node& root) {
  Node& canvas =
      AddCanvas(root, std::string(FortunesTowerContoller::kCanvasName), kTowerSorting).GetNode();
  AddFill(canvas, "Night", Color::Hex(0x1c1226));
  // Drawn for the tallest and the widest screens, it is cut, never stretched.
  AddImage(canvas, "Backdrop", tower::kBackdrop, {.size = kBackdropSize});

  Node& controllerNode = AddStretch(AddSafeArea(canvas), "FortunesTowerContoller").GetNode();
  auto& controller = controllerNode.Add<FortunesTowerContoller>();
  controller.posCardSpawn = kCardPlaces;
  controller.posCards = kCardPlaces;
  controller.posNotSelectedCards = kNotSelectedPlaces;
  controller.posAfterLose = kAfterLosePlaces;
  controller.posSelectedCard = kSelectedPlace;
  controller.cardPrefab = &FortunesTowerCardPrefab::Build;
  controller.fortuneTowerDeckCreator = controllerNode.Add<FortuneTowerDeckCreator>();
  controller.fortuneTowerCounter = FortuneTowerCounter::Build(controllerNode);
  AddImage(controllerNode, "Table", tower::kTable, kTable);
  MVButton& claim = AddStyledButton(controllerNode, "ClaimButton", ButtonColor::Green,
                                    tower::kTextRewardsExitToClaim, kClaimButton);
  // A sentence in most languages: on two lines it reads at a size that one line would not allow.
  claim.GetNode().Find("Label")->Require<Text>().format.Edit().wordWrap = true;
  // The claim refuses a tap while a button's press plays, its own included.
  OnClickBeforeItsPress(claim, controller, [&controller] { controller.ClaimClicked(); });
  controller.spawnedCardsCont = AddStretch(controllerNode, "SpawnedCards").GetNode();
  // Over the cards: the picked card's picture flies from its face into the strip.
  controller.fortuneTowerRewardsController = FortuneTowerRewardsController::Build(controllerNode);

  FortuneTowerLoseScreen& lose = FortuneTowerLoseScreen::Build(canvas);
  controller.fortuneTowerLoseScreen = lose;
  controller.trash = lose.trash;
  lose.fortunesTowerContoller = controller;
  lose.claimButtonGroup = claim.GetNode().GetOrAdd<CanvasGroup>();
  // The notice answers a tap on the lose screen's video button, so it is read over that screen.
  controller.flyingAdsText =
      AddParagraph(canvas, "FlyingAdsText", "", kFlyingAdsText, kFlyingAdsTextSize,
                   TextStyle::Outlined(Color::Hex(0x2a1636)));
  // Over the loading popup of the video's request too, which it answers.
  controller.flyingAdsText->GetNode().GetOrAdd<Canvas>().OverrideSorting(kNoticeSorting);
  controller.flyingAdsText->GetNode().SetActive(false);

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
