// The obstacle settings panels.
// TODO(editor): the panels; until then they stamp nothing onto the cells.
#include "editor/le_bird_cage_settings.h"
#include "editor/le_cannon.h"
#include "editor/le_generator_settings.h"
#include "editor/le_grass_settings.h"
#include "editor/le_ice_settings.h"
#include "editor/le_ivy_settings.h"
#include "editor/le_orange_basket.h"
#include "editor/le_orangutan_data.h"
#include "editor/le_portal.h"
#include "editor/le_seal_pack.h"
#include "editor/le_zone_data.h"

namespace mv::editor {

void LE_GrassSettings::SetGrassData(int /*level*/) {}
void LE_GrassSettings::InitializeGrassData(LE_TileData& /*tile*/) {}
void LE_IceSettings::SetIceData(int /*level*/) {}
void LE_IceSettings::InitializeIceData(LE_TileData& /*tile*/) {}
void LE_IvySettings::SetIvyData(int /*level*/) {}
void LE_IvySettings::InitializeIvyData(LE_TileData& /*tile*/) {}
void LE_SealPack::SetSealPackData(int /*kind*/) {}
void LE_SealPack::InitializeSealPackData(LE_TileData& /*tile*/) {}
void LE_GeneratorSettings::InitializeGeneratorData(LE_TileData& /*tile*/) {}
void LE_Portal::InitializePortalData(LE_TileData& /*tile*/) {}
void LE_Cannon::InitializeCannonData(LE_TileData& /*tile*/) {}
void LE_OrangeBasket::InitializeOrangeBasketData(LE_TileData& /*tile*/) {}
void LE_OrangutanData::InitializeOrangutanData(LE_TileData& /*tile*/) {}
void LE_ZoneData::Load(int /*Qx1*/, int /*Qx2*/, int /*Qy1*/, int /*Qy2*/, int /*Qmc*/) {}

}  // namespace mv::editor
