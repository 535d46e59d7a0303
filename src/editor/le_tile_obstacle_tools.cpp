// The obstacle and layer tools.
// TODO(editor): the tools; until then a click changes no cell.
#include "editor/le_tile_data.h"

namespace mv::editor {

void LE_TileData::NotSpreadableLeftClick() {}
void LE_TileData::NotSpreadableRightClick() {}
void LE_TileData::OwlNestLeftClick() {}
void LE_TileData::OwlNestRightClick() {}
void LE_TileData::GrassLeftClick() {}
void LE_TileData::GrassRightClick() {}
void LE_TileData::SealedPackLeftClick() {}
void LE_TileData::SealedPackRightClick() {}
void LE_TileData::IceLeftClick() {}
void LE_TileData::IceRightClick() {}
void LE_TileData::IvyLeftClick() {}
void LE_TileData::IvyRightClick() {}
void LE_TileData::ResinLeftClick() {}
void LE_TileData::ResinRightClick() {}
void LE_TileData::PortalLeftClick() {}
void LE_TileData::ButterFlyLeftClick() {}
void LE_TileData::ButterFlyRightClick() {}
void LE_TileData::LeafLeftClick() {}
void LE_TileData::LeafRightClick() {}
void LE_TileData::ObsBirdLeftClick() {}
void LE_TileData::ObsBirdRightClick() {}
void LE_TileData::ObsCannonLeftClick() {}
void LE_TileData::ObsCannonRightClick() {}
void LE_TileData::ObsChineseFireworkLeftClick() {}
void LE_TileData::ObsChineseFireworkRightClick() {}
void LE_TileData::ObsMoleLeftClick() {}
void LE_TileData::ObsMoleRightClick() {}
void LE_TileData::ObsStoneLeftClick() {}
void LE_TileData::ObsStoneRightClick() {}
void LE_TileData::ObsOrangeBasketLeftClick() {}
void LE_TileData::ObsOrangeBasketRightClick() {}
void LE_TileData::ObsCoconutLeftClick() {}
void LE_TileData::ObsCoconutRightClick() {}
void LE_TileData::ObsOrangLeftClick() {}
void LE_TileData::ObsOrangRightClick() {}

}  // namespace mv::editor
