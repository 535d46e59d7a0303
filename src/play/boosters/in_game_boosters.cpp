// InGameBoosters: the bar's handlers, and what all boosters share.

#include "play/boosters/in_game_boosters.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/tile_view.h"
#include "engine/render/sprite.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/popups/hud_popup_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBuyGuardSeconds = 1.3f;
// The hammer and the paw share the Animation layer with the two drops that a paw swap carries at
// orders 1 and 2, and 50 keeps the pictures above both.
constexpr Sorting kBoosterSorting{Layer::Animation, 50};

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// The node starts inactive and is switched on only while its booster plays. The paw's swap, for
// one, shows the node at its start and hides it at its end, so a single picture serves each use.
Sprite& AddHidden(Node& parent, std::string name, std::string_view picture) {
  Node& node = parent.AddChild(std::move(name));
  Sprite& sprite = node.Add<Sprite>(picture);
  sprite.sorting = kBoosterSorting;
  node.SetActive(false);
  return sprite;
}

}  // namespace

InGameBoosters::InGameBoosters(GameSceneController& controller) : LevelPart(controller) {}

void InGameBoosters::Initialize() {
  effects.Initialize(*gsc.canvas);
  Node& board = Board().GetNode();
  hammer_ = AddHidden(board, "Hammer", "boosters/hammer_1");
  paw_ = AddHidden(board, "Paw", "boosters/paw");

  BoosterHandlers handlers;
  handlers.OnBoosterActivated.Set(*this, [this](BoosterType type, HudBoosterButton& button) {
    OnBoosterActivated(type, button);
  });
  handlers.OnBoosterDeactivated.Set(*this, [this](BoosterType type, HudBoosterButton& button) {
    OnBoosterDeactivated(type, button);
  });
  handlers.OnBuyBoosterPopupActivated.Set(
      *this, [this](BoosterType type) { OnBuyBoosterPopupActivated(type); });
  // The bar takes the handlers as one bundle, so all three must be set before this call.
  Hud().bottomBar->Initialize(handlers);
}

// A search that runs to the end means the booster is not locked, so an empty list leaves each type
// active.
bool InGameBoosters::IsBoosterActiveForThisLevel(BoosterType type) const {
  return std::ranges::find(Model().levelData.lockedPreGameBoosters, type) ==
         Model().levelData.lockedPreGameBoosters.end();
}

void InGameBoosters::OnBoosterActivated(BoosterType type, HudBoosterButton& button) {
  // A press is dropped while the rules refuse a move, and the old aim stays as it was.
  if (!Rules().CanMakeMove()) return;
  // Only one is aimed at a time: the one that was aimed goes back to the bar.
  if (HudBoosterButton* aimed = Hud().activeBoosterButton.Get(); aimed && aimed != &button) {
    aimed->SetIsSelected(false);
    aimed->RenderState();
    aimed->ResetParent();
  }
  // The old button is found through activeBoosterButton, so it has to be put back before the new
  // one is made active.
  Hud().ActivateBoosterView(button, type);
  for (int tile = 0; tile < Model().TileCount(); ++tile) {
    // An index may have no tile view, and such a tile is passed over.
    if (TileView* view = Board().GetTileViewByTileIndex(tile)) view->EnableMaskingForGenerators();
  }
}

void InGameBoosters::OnBoosterDeactivated(BoosterType /*type*/, HudBoosterButton& /*button*/) {
  if (!Rules().CanMakeMove()) return;
  Hud().DeactivateBoosterView();
}

void InGameBoosters::OnBuyBoosterPopupActivated(BoosterType type) {
  // Reads the flag and closes it in one step: the first press passes, and a second one within the
  // guard time returns here. The guard closes even if no button of this type is found below.
  if (!std::exchange(canShowBuy_, false)) return;
  After(kBuyGuardSeconds, [this] { canShowBuy_ = true; });
  const HudBottomBar& bar = *Hud().bottomBar;
  const auto button =
      std::ranges::find(bar.boosterButtons, type, [](const auto& b) { return b->type; });
  if (button == bar.boosterButtons.end()) return;
  Hud().popupController->ShowBuyBoosterPopup(type, **button);
}

void InGameBoosters::SpendActiveBooster(CardType card) {
  HudController& hud = Hud();
  // Copied first, because the calls below still need the type while the use and the deactivation
  // go on.
  const BoosterType type = hud.activeBoosterType;
  // Asked before UseBooster takes one away. A free booster is entered in the log as a purchase of
  // one at cost 0.
  if (Player().IsFreeBooster(type)) {
    gsc.dbm.CreateBuyBoosterDataLog(/*cost=*/0, card, Player().GetPlayerLevel(false),
                                    Player().GetTotalPaynemt(), 1);
  }
  boosterUsageList.push_back(static_cast<int>(card));
  Player().UseBooster(type);
  BrontelEventManager::Instance().isInGameBoosterUsed = true;
  // Without an aimed button the use is still listed and charged; only the button's update and the
  // deactivation are left out.
  if (HudBoosterButton* button = hud.activeBoosterButton.Get()) {
    button->OnBoosterUsed();
    OnBoosterDeactivated(type, *button);
  }
}

}  // namespace mv::BasicMatch3
