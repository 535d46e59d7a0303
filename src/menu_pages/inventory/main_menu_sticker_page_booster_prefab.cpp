/*
 * Shows one booster either as a count or as a grey picture under a lock. Build creates the parts
 * for both states and remembers the picture's layout; Init reads the player's level and the
 * booster's record, then switches between the states. Init can run again at any time, since it
 * sets size, position, material and visibility afresh on each call.
 */
#include "menu_pages/inventory/main_menu_sticker_page_booster_prefab.h"

#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/booster_pictures.h"

namespace mv {
namespace {

constexpr Vec2 kSize{200, 200};
constexpr Place kPlate{Anchor::Center, {0, 0}, {196, 196}};
constexpr Place kPicture{Anchor::Center, {0, 8}, {150, 150}};
constexpr Place kCountBase{Anchor::BottomRight, {-18, 18}, {76, 76}};
// The same corner as the count badge, as the two are never shown together after Init.
constexpr Place kLock{Anchor::BottomRight, {-18, 18}, {76, 76}};
constexpr float kCountSize = 36;
/// The paw stands a little higher once it is unlocked.
constexpr float kUnlockedPawY = 30;

/// The locked picture's size, where the type has one of its own.
std::optional<Vec2> LockedSizeOf(BoosterType type) {
  switch (type) {
    case BoosterType::Paw:
      return Vec2{132, 132};
    case BoosterType::Triple:
      return Vec2{175, 175};
    case BoosterType::Double:
      return Vec2{167, 167};
    default:
      return std::nullopt;
  }
}

}  // namespace

MainMenuStickerPageBoosterPrefab& MainMenuStickerPageBoosterPrefab::Build(NodeArg parent,
                                                                          BoosterType type) {
  Node& node = AddRect(parent, "Booster" + std::string(ToString(type)), {.size = kSize}).GetNode();
  auto& item = node.Add<MainMenuStickerPageBoosterPrefab>();
  item.boosterType = type;
  AddImage(node, "Plate", "ui/round_wood", kPlate);
  item.imgBooster = AddImage(node, "Picture", BoosterPicture(type), kPicture);
  item.imgBooster->preserveAspect = true;
  // Kept because Init overwrites the picture's size and position and needs the originals to
  // restore them.
  item.laidOutSize_ = kPicture.size;
  item.laidOutPosition_ = kPicture.position;
  item.imgTextBase = AddImage(node, "CountBase", "boosters/badge_count", kCountBase);
  item.textBoosterCount = AddLabel(*item.imgTextBase, "Count", "", Place::Stretch(Padding::All(10)),
                                   kCountSize, TextStyles::kOnDark);
  item.imgLock = AddImage(node, "Lock", "boosters/lock", kLock);
  return item;
}

void MainMenuStickerPageBoosterPrefab::Init() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  playerLevel = player.GetPlayerLevel(/*checkRandom=*/false);
  const BoosterItemData* record = player.GetBoosterDataByType(boosterType);
  // A booster without a record gets unlock level 0, so a player at level 0 or above sees it
  // unlocked with a count of 0.
  boosterUnlockLevel = record ? record->unlockLevel : 0;

  RectTransform& picture = RectOf(*imgBooster);
  // IsLocked compares the two levels stored just above, so both must be fresh before this call.
  const bool locked = IsLocked();
  // A locked paw shrinks from 150 to 132, while a locked type without its own size stays at 150.
  picture.SetSize(locked ? LockedSizeOf(boosterType).value_or(laidOutSize_) : laidOutSize_);
  imgBooster->GetNode().SetLocalPosition(laidOutPosition_);
  imgBooster->material = locked ? Material{.kind = Material::Kind::Grey} : Material{};
  imgLock->GetNode().SetActive(locked);
  imgTextBase->GetNode().SetActive(!locked);
  textBoosterCount->GetNode().SetActive(!locked);
  // The old count text may stay behind, as its label is now hidden and is rewritten on unlocking.
  if (locked) return;
  textBoosterCount->SetText(std::to_string(record ? record->count : 0));
  if (boosterType == BoosterType::Paw) {
    // Only y changes, from the laid-out 8 to 30; the reset above puts it back if the paw is drawn
    // locked again.
    imgBooster->GetNode().SetLocalPosition({laidOutPosition_.x, kUnlockedPawY});
  }
}

}  // namespace mv
