// Steps that the placement tools and the obstacle tools of a cell share: the reset before placing,
// finding and removing the block a cell belongs to, removing one element's visuals, and naming the
// main obstacle.
#pragma once

#include <span>
#include <string_view>

#include "editor/le_tile_data.h"

namespace mv::editor {

/// The common reset before placing something (`SetObstacleFlagsFalse`), with the resin's marker
/// following its flag.
void ResetObstacles(LE_TileData& cell, bool deleteIce);

/// The head of the orangutan, coconut tree or basket whose block holds `cell`, the cell itself
/// if it is a head, or null when it belongs to no whole block.
LE_TileData* BlockHeadOf(const LE_TileData& cell);

/// Takes off the whole block that `cell` belongs to, as the element's own right click on its head
/// does, so that no cell is left marked with the block and no head. Nothing if it belongs to none.
void RemoveBlockOf(LE_TileData& cell);

/// Removes, at the end of the tick, the element visuals of the cell made from these templates.
void ClearVisualsOf(const LE_TileData& cell, std::span<const TileChild> family);

/// After one obstacle of a cell went, the obstacle type names what is left: the ivy over a stone
/// or a drop, a single-cell obstacle, else the ice that held it, else nothing.
ObstacleType RemainingObstacle(const LE_TileData& cell);

/// "BirdCage", as the cell's label writes an obstacle type.
std::string_view ObstacleName(ObstacleType type);

}  // namespace mv::editor
