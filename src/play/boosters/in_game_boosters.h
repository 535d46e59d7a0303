// The hammers and the paw: what the booster bar's buttons set going, and how each booster lands.
// None of them costs a move. A booster is spent as it is used, before anything it hits is hit.
#pragma once

#include <optional>
#include <vector>

#include "board/detection/swap_data.h"
#include "board_view/view_lists.h"
#include "foundation/records/booster.h"
#include "play/boosters/booster_effects.h"
#include "play/level_part.h"

namespace mv {
class Sprite;
}  // namespace mv

namespace mv::BasicMatch3 {

class CrossHammerEffectArea;
class DropView;
class HudBoosterButton;
class TileView;

class InGameBoosters : public LevelPart {
 public:
  explicit InGameBoosters(GameSceneController& controller);

  /// Once the board stands: fills the HUD's booster bar, and builds the hammer and the paw.
  void Initialize();

  // The bar's handlers.

  /// False for a booster that the level's record locks.
  bool IsBoosterActiveForThisLevel(BoosterType type) const;
  void OnBoosterActivated(BoosterType type, HudBoosterButton& button);
  /// Also after a use, on the button that was aimed.
  void OnBoosterDeactivated(BoosterType type, HudBoosterButton& button);
  /// Opens the purchase popup, at most once in 1.3 s.
  void OnBuyBoosterPopupActivated(BoosterType type);

  // Using them.

  /// On the tile under the pointer, with the hammer that the HUD has selected.
  void TryToUseHammerBoosters();
  /// A fresh press with the paw. True if the press was taken without starting a swap.
  bool TryToStartSwappingByPaw();
  /// Highlights the neighbours of the tile that the paw may pull its drop to.
  void SelectTilesForPaw(int tileIndex);
  /// The rules have accepted a pair of tiles for the paw.
  void SwapByPawDelegate(const SwapData& swapData);

  /// The card type of each booster used in this level, in order.
  std::vector<int> boosterUsageList;

  BoosterEffects effects{gsc};

 private:
  /// One use of a hammer. Its steps run later and read it.
  struct HammerUse {
    int tileIndex = 0;
    Ref<TileView> clickedTileView;
    Ref<DropView> dropView;
    TileViews highlightedTiles;
    int maxColumnCount = 0;
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    int clickedRow = 0, clickedColumn = 0;
  };

  bool IsIllegalHammerTarget(int tile) const;
  HammerUse BeginHammer(int tile, BoosterType type);
  void SpendActiveBooster(CardType card);
  void SwingHammer(const HammerUse& use, BoosterType type);
  void UseBasicHammer(HammerUse use);
  void UseCrossHammer(HammerUse use);
  void UseHeavyHammer(HammerUse use);
  void EndHammer(const HammerUse& use);
  void ReturnEffectAreas();
  CrossHammerEffectArea& CreateCrossHammerEffectArea(const TileView& tileView);
  /// What a hammer does to one tile. `drop` is what stood there as it was aimed.
  void HitTile(int tile, DropView* drop, bool isBasic);
  void FirePowerUp(int tile, DropView* drop);
  std::vector<int> CrossTiles(const HammerUse& use) const;

  bool IsPawTarget(int tile) const;
  void RemovePawHighlights();
  void ResolvePawSwap(SwapData swapData, Ref<DropView> first, Ref<DropView> second);

  std::vector<Ref<CrossHammerEffectArea>> crossHammerEffectAreas_;
  TileViews pawableTiles_;
  Ref<Sprite> hammer_;
  Ref<Sprite> paw_;
  bool canShowBuy_ = true;
};

}  // namespace mv::BasicMatch3
