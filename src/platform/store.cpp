/*
 * Turns store behaviours into names and back through one table, which the JSON transfer uses in
 * both directions, and names the JSON fields of a purchase.
 */
#include "platform/store.h"

#include <array>
#include <utility>

#include "engine/content/json.h"

namespace mv {
namespace {

constexpr std::array<std::pair<StoreSupply, std::string_view>, 5> kNames{{
    {StoreSupply::Dialog, "dialog"},
    {StoreSupply::Buys, "buys"},
    {StoreSupply::Cancels, "cancels"},
    {StoreSupply::Fails, "fails"},
    {StoreSupply::Silent, "silent"},
}};

}  // namespace

std::string_view NameOf(StoreSupply supply) {
  for (const auto& [each, name] : kNames) {
    if (each == supply) return name;
  }
  // Reached only by a value without a row in kNames: a new enumerator left out there would be
  // written as "dialog" and read back as Dialog.
  return "dialog";
}

std::optional<StoreSupply> StoreSupplyNamed(std::string_view name) {
  for (const auto& [supply, each] : kNames) {
    if (each == name) return supply;
  }
  return std::nullopt;
}

void Transfer(JsonFields& json, StoreSupply& supply) {
  std::string name(NameOf(supply));
  json.Scalar(name);
  // When writing, the name has already gone out and supply stays as it is.
  if (!json.IsReading()) return;
  const std::optional<StoreSupply> named = StoreSupplyNamed(name);
  if (!named) json.Fail("expected dialog, buys, cancels, fails or silent");
  supply = *named;
}

void StorePurchase::Fields(JsonFields& field) {
  field("receipt", receipt);
  field("product", product);
}

}  // namespace mv
