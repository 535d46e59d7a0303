// The game's lookups in the product table that the bank and its reward screens use. The table
// itself, which the server's grant reads too, is `api::kProducts`.
#pragma once

#include <array>
#include <string_view>

#include "foundation/records/booster.h"
#include "server/api/product_table.h"

namespace mv {

using api::MVPurchaseProducts;

/// The boosters of `api::kProductBoosterIds`, in its order.
inline constexpr std::array kProductBoosters{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                                             BoosterType::HammerLevel3, BoosterType::Paw,
                                             BoosterType::Disco,        BoosterType::Triple,
                                             BoosterType::Double};
static_assert(kProductBoosters.size() == api::kProductBoosterIds.size());

/// `BundlePack1` for an unknown id. Takes a whole store id or its suffix.
MVPurchaseProducts GetProductFromProductID(std::string_view productID);
/// 0 for a value that is no product.
int GetGemCountFromProductType(MVPurchaseProducts product);
/// The largest of its booster counts; 0 for a product without boosters.
int GetBoosterCountFromProductType(MVPurchaseProducts product);
int GetFreeLifeMinutesFromProductType(MVPurchaseProducts product);

}  // namespace mv
