// The pictures of the bank popups, named in one place.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace mv::bank_popup_art {

/// Bundle packs 1 to 6, then the picture of every other product.
inline constexpr std::array<std::string_view, 7> kLootPictures{
    "shop/pack1", "shop/pack2", "shop/pack3",   "shop/pack4",
    "shop/pack5", "shop/pack6", "shop/gem_pack"};

/// A bundle pack's own picture, the gem pack's for any other product.
constexpr std::string_view LootPictureOf(int productIndex) {
  return productIndex >= 0 && productIndex < 6 ? kLootPictures[productIndex] : kLootPictures[6];
}

inline constexpr std::string_view kBadgePlate = "bank_popup/badge_plate";
inline constexpr std::string_view kProductRow = "bank_popup/product_row";
inline constexpr std::string_view kGemHeap = "bank_popup/gem_heap";
inline constexpr Color kRewardDim{0.05f, 0.03f, 0.12f, 0.92f};

}  // namespace mv::bank_popup_art
