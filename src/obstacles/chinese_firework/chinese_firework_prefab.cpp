/*
 * Shows one firework and keeps the state of its chain. Each member needs SetData first, then
 * AddNeighbors once all views exist, since HandleHit reads the levels of the whole chain. The hit
 * that lights the last unlit member sets every level to 0.
 */
#include "obstacles/chinese_firework/chinese_firework_prefab.h"

#include "board/records/level_data.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

/// A firework jumps the way its fuse points, so that is towards the middle of its zone.
float VerticalRotation(int column, const LevelData& level) {
  // Half the sum of a zone's first and last column is its middle. With a window of 9 starting at
  // column 9, that is (9 + 17) / 2 = 13, so columns 9 to 13 turn by -90 and 14 to 17 by 90.
  int firstPlusLast = level.columnCount;
  for (const MultiboardZoneData& zone : level.multiboard) {
    const int first = zone.startIndex % level.columnCount;
    const int last = first + kWindowSize - 1;
    firstPlusLast = first + last;
    if (column >= first && column <= last) break;
  }
  return column <= firstPlusLast / 2 ? -90 : 90;
}

}  // namespace

void ChineseFireworkPrefab::SetData(const ChineseFireworkData& data, const LevelData& levelData) {
  level = data.level;
  isHorizontal = data.isHorizontal;
  if (!isHorizontal)
    GetNode().SetRotation(VerticalRotation(tileIndex % levelData.columnCount, levelData));
  figure_ = GetNode().Add<Skeleton>("creatures/firecracker");
  figure_->sorting = {Layer::Drops, tileIndex};
  figure_->maskInteraction = MaskInteraction::VisibleInsideMask;
  fuse_ = AddQuietParticles(GetNode(), "chinese_firework/fuse");
  fuse_->maskInteraction = MaskInteraction::VisibleInsideMask;
}

void ChineseFireworkPrefab::AddNeighbors(const ObstacleViews<ChineseFireworkPrefab>& all,
                                         int columnCount) {
  const auto memberAt = [&](int tile) -> ChineseFireworkPrefab* {
    // Without this a row would run on into the next: with 9 columns, tiles 8 and 9 are neighbours
    // by number only.
    if (isHorizontal && tile / columnCount != tileIndex / columnCount) return nullptr;
    ChineseFireworkPrefab* other = all.At(tile);
    return other && other->isHorizontal == isHorizontal ? other : nullptr;
  };
  const int step = isHorizontal ? 1 : columnCount;
  // Walks back to the chain's first tile, then collects forwards, so all members get the same list
  // in the same order. A second call would add them all again.
  int tile = tileIndex;
  while (memberAt(tile - step)) tile -= step;
  for (; memberAt(tile); tile += step) neighbors.emplace_back(*memberAt(tile));
}

void ChineseFireworkPrefab::HandleHit() {
  if (isLocked || level == 0) return;
  isLocked = true;
  if (level == kUnlit) Sounds().Play("chinese_wick");
  level = kLit;
  figure_->Play("Firework_Lit");
  figure_->Queue("Burning", Loop::Yes);
  fuse_->Play();

  const auto isUnlit = [](const auto& member) { return member->level == kUnlit; };
  if (std::ranges::any_of(neighbors, isUnlit)) return;
  // In a chain of three unlit fireworks, two hits leave 1, 1, 2; the third makes it 1, 1, 1 and
  // then 0, 0, 0.
  for (const Ref<ChineseFireworkPrefab>& member : neighbors) member->level = 0;
}

void ChineseFireworkPrefab::PlayDestroyAnimation() {
  figure_->sorting = {Layer::Animation, kEffectOrder};
  figure_->maskInteraction = MaskInteraction::None;
  figure_->Play("Firework_Lit_Move");
  fuse_->Stop();
}

}  // namespace mv::BasicMatch3
