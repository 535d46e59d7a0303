// One cell of the board, holes included. It shows the floor, and passes on the hits of the rockets
// and blasts that enter it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "board/records/board_types.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace mv {
class Sprite;
}

namespace mv::BasicMatch3 {

class BoardView;
class PowerUpGenerator;
class TileView;
struct TileData;

/// A trigger shape hits tiles only if the name of its node contains one of these.
inline constexpr std::string_view kRocketTriggerName = "Firework2ForCollision";
inline constexpr std::string_view kBlastTriggerName = "AreaExploderForCollision";

using CollisionHandler = std::function<void(TileView& tile, Node& other)>;

class TileView : public Component {
 public:
  /// A new, inactive child of `parent`. An `Empty` one shows no floor.
  static TileView& Build(Node& parent, TileType type);

  /// The record must last as long as the view is on the board.
  void SetData(TileData& data);
  TileData& Data() const { return *data_; }
  /// Every other tile is a shade lighter.
  void SetChequered(bool isLight);

  /// Makes the tile deaf to triggers for a moment, as it is after each one it accepts.
  void SetLastLockTime();
  void ClearReservation();
  /// Edges count as inside.
  bool ContainsPoint(Vec2 point) const;

  void EnableMaskingForGenerators();
  void DisableMaskingForGenerators();
  void HighlightForPaw();
  void RemoveHighlightForPaw();

  void OnEnable() override { lastLockTime_.reset(); }

  int tileIndex = 0;
  TileType tileType = TileType::Empty;
  Ref<BoardView> boardView;
  CollisionHandler collisionHandler;

  Ref<Sprite> spriteRenderer;
  /// The highlight, on a node of its own that is hidden while unused. Holes have none.
  Ref<Sprite> bgRenderer;
  /// Holds this cell's pieces of the board's outline.
  Ref<Node> cornerContainer;
  Ref<PowerUpGenerator> powerUpGenerator;
  Ref<Node> owlEggSeat;
  Ref<Node> owlEggParticles;

 private:
  void OnTriggerEnter(Node& other);

  TileData* data_ = nullptr;
  std::optional<Moment> lastLockTime_;
};

}  // namespace mv::BasicMatch3
