// Real-money purchases: the stand-in store's receipts, their grant, and the end of unlimited
// lives that grants and the lives snapshots share.
#pragma once

#include <cstdint>

#include "server/api/functions.h"
#include "server/json_routes.h"

namespace mv::server {

/// Pays out a receipt of this account for its product, once: a second call for the same receipt
/// answers the first grant and pays nothing more. A receipt of another account, of another
/// product or never issued is refused.
api::PurchaseGrant GrantPurchase(Call& call, const api::PurchaseParameters& in);

/// When the account's granted or pushed unlimited lives end, in UTC milliseconds; 0 for never.
std::int64_t UnlimitedLifeEnd(Account& account);
/// Keeps the later of the stored end and `end`, and answers the one kept.
std::int64_t KeepLaterUnlimitedLifeEnd(Account& account, std::int64_t end);
/// The account still holds the unlimited marker, and the recorded end has passed.
bool UnlimitedLivesOver(Account& account);
/// Unlimited lives whose recorded end has passed leave a full set of lives, not their marker.
void EndUnlimitedLivesIfOver(Account& account);

}  // namespace mv::server
