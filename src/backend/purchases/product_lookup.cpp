/*
 * Answers questions about a product by finding its row in the product table, with a fixed fallback
 * when no row matches.
 */
#include "backend/purchases/product_lookup.h"

#include <algorithm>

namespace mv {

MVPurchaseProducts GetProductFromProductID(std::string_view productID) {
  const api::Product* row = api::ProductNamed(productID);
  // An unknown id can't be told from a real `BundlePack1` here; use `api::ProductNamed` where that
  // matters.
  return row ? row->product : MVPurchaseProducts::BundlePack1;
}

int GetGemCountFromProductType(MVPurchaseProducts product) {
  const api::Product* row = api::ProductOf(product);
  return row ? row->gems : 0;
}

int GetBoosterCountFromProductType(MVPurchaseProducts product) {
  const api::Product* row = api::ProductOf(product);
  return row ? std::ranges::max(row->boosters) : 0;
}

int GetFreeLifeMinutesFromProductType(MVPurchaseProducts product) {
  const api::Product* row = api::ProductOf(product);
  return row ? row->unlimitedMinutes : 0;
}

}  // namespace mv
