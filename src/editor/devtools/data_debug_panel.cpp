/*
 * Lays a grid of text labels over the board and refreshes their numbers. Update retries until the
 * level is loaded and the board has tile views, then sets up once and shows values from that same
 * tick on. PlaceOverBoard must run before Initialize, which reads this node's position as the
 * grid's centre. Labels and their details are added in pairs, so one tile index serves both lists.
 */
#include "editor/devtools/data_debug_panel.h"

#include <fmt/format.h>

#include <optional>

#include "battle/hero/hero_attacks.h"
#include "board/records/tile_data.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "engine/text/text.h"
#include "foundation/display_point_details.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"
#include "platform/platform.h"
#include "play/game_scene_controller.h"

namespace mv::devtools {
namespace {

using BasicMatch3::TileValueOwner;

constexpr float kFontSize = 26;
/// Of a label, in pixels: a little less than a tile, so that neighbours never touch.
constexpr Vec2 kLabelBox{116, 40};
/// Over the drops and their lights, under the HUD and its popups.
constexpr Sorting kLabelSorting{Layer::DiscoLights, 10000};
constexpr TextStyle kLabelStyle = TextStyle::Outlined(Color{0.05f, 0.05f, 0.1f, 1}, 0.2f);

}  // namespace

bool DataDebugPanel::IsWanted() {
  return GeneralHelper::Instance().IsCheatsActive() && ThePlatform().settings.tileValueOverlay;
}

DataDebugPanel& DataDebugPanel::Create(Node& root, BasicMatch3::GameSceneController& gsc) {
  DataDebugPanel& panel = root.AddChild("DataDebugPanel").Add<DataDebugPanel>(gsc);
  panel.calculateOrangutan = ThePlatform().settings.tileValueOrangutan;
  return panel;
}

void DataDebugPanel::Initialize(const std::vector<BasicMatch3::TileData>& tiles, int rowCount,
                                int columnCount) {
  tiles_ = tiles;
  columnCount_ = columnCount;
  const Vec2 centre = GetNode().Position();
  // The centre of label 0. With 8 columns it lies 4.96 - 0.62 = 4.34 to the left of the middle,
  // and rows work the same way downwards.
  const Vec2 first =
      centre - Vec2(columnCount * kPitch / 2 - kPitch / 2, rowCount * kPitch / 2 - kPitch / 2);
  for (int i = 0; i < std::ssize(tiles); ++i) {
    // Tiles are numbered row by row: with 8 columns, tile 19 is row 2, column 3. An empty list
    // never reaches this division.
    const int row = i / columnCount, column = i - row * columnCount;
    Node& node = GetNode().AddChild(fmt::format("TileValue{}", i));
    node.SetPosition(first + Vec2(column, row) * kPitch);
    Text& text = node.Add<Text>("", kFontSize, kLabelStyle);
    text.sorting = kLabelSorting;
    text.worldBox = kLabelBox;
    // Longer numbers may shrink to half size, 13, to fit the box.
    text.format.Edit().autoSize = FontSizeRange{kFontSize / 2, kFontSize};
    texts_.emplace_back(text);
    displayPointDetails_.emplace_back(node.Add<DisplayPointDetails>());
  }
  isInitialized_ = true;
}

void DataDebugPanel::Update() {
  if (!isInitialized_) {
    if (!gsc_.IsLevelLoaded() || !gsc_.boardView || gsc_.boardView->tileViews.empty()) return;
    PlaceOverBoard();
    const BasicMatch3::LevelData& level = gsc_.GetViewModel().levelData;
    Initialize(level.tiles, level.rowCount, level.columnCount);
  }
  ShowValues();
}

// The labels' grid is centred on this node; the board lays its cells out from cell 0.
void DataDebugPanel::PlaceOverBoard() {
  const BasicMatch3::LevelData& level = gsc_.GetViewModel().levelData;
  const Vec2 first = gsc_.boardView->GetDropPositionByTileIndex(0);
  // Adds the same half extents that Initialize subtracts, which brings label 0 back onto tile 0
  // for any board size.
  GetNode().SetPosition(first + Vec2(level.columnCount * kPitch / 2 - kPitch / 2,
                                     level.rowCount * kPitch / 2 - kPitch / 2));
}

void DataDebugPanel::ShowValues() {
  // Looked up afresh on each call, so a change of hero shows at once. Without an owner the labels
  // are blanked, or the previous hero's numbers would stay.
  std::optional<TileValueOwner> owner = TileValueOwner::Orangutan;
  if (!calculateOrangutan)
    owner = BasicMatch3::FindTileOwnerValue(PlayerDataManager::Instance().GetSelectedCat().catType);
  // A hero who does not pick targets by value has none to show.
  if (!owner) return SetAll({});
  const BasicMatch3::TileValuation& values = gsc_.hero.values;
  for (int i = 0; i < std::ssize(texts_); ++i) {
    const std::string shown = std::to_string(values.CalculateCellValueByLookingAround(*owner, i));
    // Values are recomputed each time, but a label is touched only when its text differs.
    if (texts_[i]->GetText() != shown) texts_[i]->SetText(shown);
    displayPointDetails_[i]->points = currentTileValues;
  }
}

void DataDebugPanel::SetAll(const std::string& text) {
  for (const Ref<Text>& label : texts_) label->SetText(text);
}

}  // namespace mv::devtools
