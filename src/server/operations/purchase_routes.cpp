// The stand-in store's receipts and the grant that pays them out. A receipt is issued for one
// account and one product, and its grant is kept with it, so that it pays once for as long as
// the receipt is kept, whatever becomes of the request ids.

#include "server/operations/purchase_routes.h"

#include <algorithm>

#include "server/api/economy.h"
#include "server/api/product_table.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr std::string_view kUnlimitedLifeEndKey = "UnlimitedLifeEnd";
constexpr std::size_t kMostReceiptBytes = 64;

[[noreturn]] void Refuse(const std::string& message) {
  throw ApiError(api::ErrorCode::kInvalidArgument, message);
}

const api::Product& CheckedProduct(const std::string& suffix) {
  const api::Product* product = api::ProductNamed(suffix);
  if (!product || suffix.starts_with(api::kStoreIdPrefix)) {
    Refuse("there is no product " + suffix);
  }
  return *product;
}

api::StoreReceipt IssueReceipt(Call& call, const api::StoreReceiptRequest& in) {
  const api::Product& product = CheckedProduct(in.product);
  Limit(call, Limited::kReceipts);
  api::StoreReceipt receipt{"r-" + RandomHex(16), std::string(product.suffix)};
  call.tx.Run(
      "INSERT INTO receipts (receipt, player_id, product, created_ms) VALUES (?1, ?2, ?3, ?4)",
      {receipt.receipt, call.Own().Id(), receipt.product, call.now});
  return receipt;
}

api::PurchaseGrant Pay(Account& account, const api::Product& product, api::MinutesTable table,
                       std::string receipt) {
  api::PurchaseGrant grant{.receipt = std::move(receipt), .product = std::string(product.suffix)};
  grant.gems = product.gems;
  const std::int64_t gems = account.Balance(api::kGems);
  account.SetBalance(api::kGems, std::min<std::int64_t>(gems + product.gems, api::kMostBalance));
  for (std::size_t i = 0; i < product.boosters.size(); ++i) {
    const int count = product.boosters[i];
    if (count == 0) continue;
    const std::string_view id = api::kProductBoosterIds[i];
    account.SetUses(id, api::kBoosterClass, account.Uses(id) + count);
    grant.boosters.push_back({count, std::string(id)});
  }
  grant.unlimitedMinutes = api::UnlimitedMinutesOf(product, table);
  if (grant.unlimitedMinutes > 0) {
    // Minutes bought while unlimited lives run are added to their end.
    const std::int64_t from = std::max(account.Now(), UnlimitedLifeEnd(account));
    KeepLaterUnlimitedLifeEnd(account, from + grant.unlimitedMinutes * 60'000LL);
    account.SetBalance(api::kLives, api::kUnlimitedLivesMarker);
  }
  grant.unlimitedLifeEnd = UnlimitedLifeEnd(account);
  return grant;
}

}  // namespace

std::int64_t UnlimitedLifeEnd(Account& account) {
  const std::optional<std::string> text = account.Data(kUnlimitedLifeEndKey);
  if (!text) return 0;
  try {
    return std::stoll(*text);
  } catch (const std::exception&) {
    return 0;
  }
}

std::int64_t KeepLaterUnlimitedLifeEnd(Account& account, std::int64_t end) {
  const std::int64_t stored = UnlimitedLifeEnd(account);
  if (end <= stored) return stored;
  account.SetData(kUnlimitedLifeEndKey, std::to_string(end));
  return end;
}

bool UnlimitedLivesOver(Account& account) {
  // A marker with no period recorded here stays as it was sent.
  return account.Balance(api::kLives) < 0 && account.Data(kUnlimitedLifeEndKey) &&
         UnlimitedLifeEnd(account) <= account.Now();
}

void EndUnlimitedLivesIfOver(Account& account) {
  if (UnlimitedLivesOver(account)) account.SetBalance(api::kLives, api::kMostLives);
}

api::PurchaseGrant GrantPurchase(Call& call, const api::PurchaseParameters& in) {
  if (in.receipt.empty() || in.receipt.size() > kMostReceiptBytes) {
    Refuse("receipt must hold 1 to 64 bytes");
  }
  const api::Product& product = CheckedProduct(in.product);
  const std::optional<api::MinutesTable> table = api::MinutesTableNamed(in.minutesTable);
  if (!table) Refuse("minutesTable must be bank or popup");
  // The table is the client's word for the screen it sold on, so it can claim only what that
  // screen sells: an offer's product always pays its own row.
  if (*table == api::MinutesTable::kBankPopup && !api::IsSoldInBankPopup(product)) {
    Refuse("the bank popup does not sell " + in.product);
  }
  Account& account = call.Own();
  const std::optional<Row> row =
      call.tx.One("SELECT player_id, product, grant_reply FROM receipts WHERE receipt = ?1" +
                      std::string(call.tx.RowLock()),
                  {in.receipt});
  // Another account's receipt is refused as an unknown one, so that receipts cannot be probed.
  // The receipt is never quoted back, so that an answer in a log does not give it away.
  if (!row || row->Text(0) != account.Id()) Refuse("there is no such receipt");
  if (row->Text(1) != product.suffix) {
    Refuse("the receipt is for " + row->Text(1) + ", not " + in.product);
  }
  if (!row->IsNull(2)) {
    return ReadArguments<api::PurchaseGrant>(ParseJsonText(row->Text(2), "grant"), "grant");
  }
  const api::PurchaseGrant grant = Pay(account, product, *table, in.receipt);
  call.tx.Run("UPDATE receipts SET grant_reply = ?2, granted_ms = ?3 WHERE receipt = ?1",
              {in.receipt, api::WriteRecord(grant).dump(), call.now});
  return grant;
}

void AddStoreRoutes(Service& service) { Bind(service, api::kStoreReceipt, IssueReceipt); }

}  // namespace mv::server
