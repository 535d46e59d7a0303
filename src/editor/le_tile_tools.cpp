// The mouse over a cell and the placement and removal tools.
// TODO(editor): the tools; until then a click changes no cell.
#include "editor/le_tile_data.h"

namespace mv::editor {

void LE_TileData::Update() {}
void LE_TileData::CheckForMouseAction() {}
void LE_TileData::MultiClickLeft() {}
void LE_TileData::MultiClickRight() {}
void LE_TileData::ToggleMouseActionControl(bool isCheckingMouseAction) {
  _isCheckingMouseAction = isCheckingMouseAction;
}
void LE_TileData::TileLeftClick() {}
void LE_TileData::TileRightClick() {}
void LE_TileData::TileDeleteLeftClick() {}
void LE_TileData::TileDeleteRightClick() {}
void LE_TileData::DropRedLeftClick() {}
void LE_TileData::DropRedRightClick() {}
void LE_TileData::DropYellowLeftClick() {}
void LE_TileData::DropYellowRightClick() {}
void LE_TileData::DropPurpleLeftClick() {}
void LE_TileData::DropPurpleRightClick() {}
void LE_TileData::DropBlueLeftClick() {}
void LE_TileData::DropBlueRightClick() {}
void LE_TileData::DropTurquoiseLeftClick() {}
void LE_TileData::DropTurquoiseRightClick() {}
void LE_TileData::DropGreenLeftClick() {}
void LE_TileData::DropGreenRightClick() {}
void LE_TileData::DropRandomLeftClick() {}
void LE_TileData::DropRandomRightClick() {}
void LE_TileData::DropRandomSameLeftClick() {}
void LE_TileData::DropRandomSameRightClick() {}
void LE_TileData::DropSingleFireworkLeftClick() {}
void LE_TileData::DropSingleFireworkRightClick() {}
void LE_TileData::DropDoubleFireworkHorizontalLeftClick() {}
void LE_TileData::DropDoubleFireworkHorizontalRightClick() {}
void LE_TileData::DropDoubleFireworkVerticalLeftClick() {}
void LE_TileData::DropDoubleFireworkVerticalRightClick() {}
void LE_TileData::DropTripleFireworkLeftClick() {}
void LE_TileData::DropTripleFireworkRightClick() {}
void LE_TileData::DropDiscoBallLeftClick() {}
void LE_TileData::DropDiscoBallRightClick() {}
void LE_TileData::OwlEggLeftClick() {}
void LE_TileData::OwlEggRightClick() {}
void LE_TileData::FlowerLeftClick() {}
void LE_TileData::FlowerRightClick() {}
void LE_TileData::DropFireflyLeftClick() {}
void LE_TileData::DropFireflyRightClick() {}
void LE_TileData::DropCheeseLeftClick() {}
void LE_TileData::DropCheeseRightClick() {}
void LE_TileData::SpawnerLeftClick() {}
void LE_TileData::SpawnerSpecialLeftClick() {}
void LE_TileData::SpawnerPatternLeftClick() {}
void LE_TileData::SpawnerRightClick() {}
void LE_TileData::SpawnerSpecialRightClick() {}
void LE_TileData::SpawnerPatternRightClick() {}
void LE_TileData::GeneratorLeftClick() {}
void LE_TileData::GeneratorRightClick() {}
void LE_TileData::CheeseMouseCheeseLocLeftClick() {}
void LE_TileData::CheeseMouseCheeseLocRightClick() {}
void LE_TileData::LeafMouseCanThrowLeftClick() {}
void LE_TileData::LeafMouseCanThrowRightClick() {}
void LE_TileData::ResinMouseCanThrowLeftClick() {}
void LE_TileData::ResinMouseCanThrowRightClick() {}
void LE_TileData::IvyMouseCanThrowLeftClick() {}
void LE_TileData::IvyMouseCanThrowRightClick() {}
void LE_TileData::StoneMouseCanThrowLeftClick() {}
void LE_TileData::StoneMouseCanThrowRightClick() {}

}  // namespace mv::editor
