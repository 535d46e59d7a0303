// The developers' overlay of a level's board: over each tile, what it is worth as a target to the
// selected hero, or to an orangutan, recomputed every frame. A level carries it only while
// developer mode is on and settings.json's `tileValueOverlay` asks for it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mv {
class Node;
class Text;
struct DisplayPointDetails;
}  // namespace mv

namespace mv::BasicMatch3 {
class GameSceneController;
struct TileData;
}  // namespace mv::BasicMatch3

namespace mv::devtools {

class DataDebugPanel : public Component {
 public:
  /// Of the labels, as of the board's tiles.
  static constexpr float kPitch = 1.24f;

  explicit DataDebugPanel(BasicMatch3::GameSceneController& gsc) : gsc_(gsc) {}

  /// Hung on the level's scene, `calculateOrangutan` as the settings say. It lays out its labels
  /// once the level's board stands.
  static DataDebugPanel& Create(Node& root, BasicMatch3::GameSceneController& gsc);
  /// Whether the settings and developer mode ask for the overlay now.
  static bool IsWanted();

  /// One label a tile, `kPitch` apart, the grid centred on this node and row 0 at the bottom.
  void Initialize(const std::vector<BasicMatch3::TileData>& tiles, int rowCount, int columnCount);
  bool IsInitialized() const { return isInitialized_; }

  void Update() override;

  /// The labels, by tile index.
  const std::vector<Ref<Text>>& Texts() const { return texts_; }

  /// The values for the orangutan, whichever hero is chosen.
  bool calculateOrangutan = false;
  /// What each label lists as the details of its value. Nothing fills it while a level runs.
  std::vector<std::string> currentTileValues;

 private:
  void PlaceOverBoard();
  void ShowValues();
  void SetAll(const std::string& text);

  BasicMatch3::GameSceneController& gsc_;
  std::vector<BasicMatch3::TileData> tiles_;
  std::vector<Ref<Text>> texts_;
  std::vector<Ref<DisplayPointDetails>> displayPointDetails_;
  int columnCount_ = 0;
  bool isInitialized_ = false;
};

}  // namespace mv::devtools
