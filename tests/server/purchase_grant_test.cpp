// The stand-in store's receipts and their grant, on SQLite and on PostgreSQL.

#include <gtest/gtest.h>

#include "server/api/economy.h"
#include "server/api/product_table.h"
#include "server/api/routes.h"
#include "server/api/time_text.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

// These tests buy and redeem over the server's own routes: a receipt comes from the store route
// and is handed to the GrantPurchase function. Holdings then reads back through the API what the
// account has. A test takes Holdings before and after a grant and compares the two, either field
// by field against the product table or whole, to show that nothing moved. Where an end of
// unlimited lives is checked, the clock is set before the grant, since the end is counted from it.
class Purchases : public ServerTest {
 protected:
  // The receipt belongs to the player whose ticket asks for it and to this product; a grant for
  // anyone or anything else is refused.
  std::string Receipt(const Player& player, std::string_view product) {
    return Connect()
        .Call(std::string(api::kStoreReceipt.path), {{"product", product}},
              player.ticket)["receipt"]
        .get<std::string>();
  }
  // The request id is the caller's to choose, so that a test can send the same request twice or
  // present one receipt under two ids. The reply is returned for a refusal too, which lets callers
  // read its code.
  Json Grant(const Player& player, const std::string& receipt, std::string_view product,
             const std::string& requestId, std::string_view table = "bank", int expected = 200) {
    return Connect().Function(player, "GrantPurchase",
                              {{"receipt", receipt}, {"product", product}, {"minutesTable", table}},
                              requestId, expected);
  }
  // Gathers gems, lives, boosters by item id and the end of unlimited lives into one object, so
  // that a single equality covers them all.
  Json Holdings(const Player& player) {
    Json inventory =
        Connect().Call(std::string(api::kInventory.path), Json::object(), player.ticket);
    Json held = {{"GM", inventory["currencies"]["GM"]}, {"LF", inventory["currencies"]["LF"]}};
    for (const Json& item : inventory["items"]) {
      if (item["itemClass"] == "booster")
        held[item["itemId"].get<std::string>()] = item["remainingUses"];
    }
    held["end"] = LifeEnd(player);
    return held;
  }
  // The end is decimal text in milliseconds, or empty when the account has no such key, as before
  // any unlimited lives.
  std::string LifeEnd(const Player& player) {
    const Json data = Connect().Call(std::string(api::kReadOnlyUserData.path),
                                     {{"keys", {"UnlimitedLifeEnd"}}}, player.ticket)["data"];
    return data.contains("UnlimitedLifeEnd") ? data["UnlimitedLifeEnd"].get<std::string>() : "";
  }
  void SetClock(const std::string& time) {
    Connect().Call(std::string(api::kSetClock.path), {{"time", time}});
  }
  // Dereferenced without a check, so the text must be one that ParseIsoUtc accepts. The result is
  // in milliseconds.
  static std::int64_t At(const std::string& time) { return *api::ParseIsoUtc(time); }
};

TEST_P(Purchases, EveryProductPaysExactlyItsRowOncePerReceipt) {
  // An account for each product, from one address, is past what it may make in a minute.
  RestartServer({"--test-operations", "--limit-accounts-per-address", "0"});
  SetClock("2026-03-01T10:00:00Z");
  for (const api::Product& product : api::kProducts) {
    // A fresh account for each row keeps the unlimited lives of one product from running on into
    // the next.
    const Player player = NewPlayer();
    const Json before = Holdings(player);
    const std::string receipt = Receipt(player, product.suffix);
    const Json grant = Grant(player, receipt, product.suffix, "g1");
    const Json after = Holdings(player);
    EXPECT_EQ(after["GM"].get<int>() - before["GM"].get<int>(), product.gems) << product.suffix;
    EXPECT_EQ(grant["gems"], product.gems) << product.suffix;
    for (std::size_t i = 0; i < product.boosters.size(); ++i) {
      // Ids and amounts are paired by position. Both holdings must list each of these ids, as a
      // const Json may not be indexed by a key it lacks.
      const std::string id(api::kProductBoosterIds[i]);
      EXPECT_EQ(after[id].get<int>() - before[id].get<int>(), product.boosters[i])
          << product.suffix << " " << id;
    }
    EXPECT_EQ(grant["unlimitedMinutes"], product.unlimitedMinutes) << product.suffix;
    if (product.unlimitedMinutes > 0) {
      EXPECT_EQ(after["LF"], api::kUnlimitedLivesMarker) << product.suffix;
      const std::int64_t end = std::stoll(after["end"].get<std::string>());
      // The clock is set once, before the loop, so the five seconds of slack cover all it has
      // moved on by over the products so far. A row of 30 minutes must end from 10:30:00 up to,
      // but not including, 10:30:05.
      EXPECT_GE(end, At("2026-03-01T10:00:00Z") + product.unlimitedMinutes * 60'000LL);
      EXPECT_LT(end, At("2026-03-01T10:00:05Z") + product.unlimitedMinutes * 60'000LL);
      EXPECT_EQ(grant["unlimitedLifeEnd"], end) << product.suffix;
    } else {
      EXPECT_EQ(after["LF"], before["LF"]) << product.suffix;
    }

    // The same request again, and the same receipt under another request id.
    EXPECT_EQ(Grant(player, receipt, product.suffix, "g1"), grant) << product.suffix;
    // Under g2 only the receipt can lead back to the first grant. Whole replies are compared, so
    // an end counted anew would show as well.
    EXPECT_EQ(Grant(player, receipt, product.suffix, "g2"), grant) << product.suffix;
    EXPECT_EQ(Holdings(player), after) << product.suffix << " paid twice";
  }
}

TEST_P(Purchases, OnlyThisAccountsUnusedReceiptForThisProductIsPaid) {
  const Player buyer = NewPlayer();
  const Player other = NewPlayer();
  const std::string receipt = Receipt(buyer, "bundlepack1");
  const Json untouched = Holdings(buyer);
  const Json otherBefore = Holdings(other);
  struct Case {
    std::string name;
    // A reference to buyer or other, both of which outlive the array.
    const Player& player;
    std::string receipt;
    std::string product;
    std::string table;
  };
  const Case refused[] = {
      {"another account's receipt", other, receipt, "bundlepack1", "bank"},
      {"another product", buyer, receipt, "bundlepack6", "bank"},
      {"a receipt never issued", buyer, "r-made-up", "bundlepack1", "bank"},
      {"an unknown product", buyer, receipt, "gempack9", "bank"},
      {"a whole store id", buyer, receipt, "com.tollvine.mistvale.bundlepack1", "bank"},
      {"a table of the game's own making", buyer, receipt, "bundlepack1", "12h"},
  };
  int id = 0;
  for (const Case& c : refused) {
    // Each refusal has a request id of its own, bad1 to bad6, so none can pass as a repeat of the
    // one before.
    Grant(c.player, c.receipt, c.product, "bad" + std::to_string(++id), c.table, 400);
    EXPECT_EQ(Holdings(buyer), untouched) << c.name;
    // Both accounts are checked, since a receipt in the wrong hands could pay either its owner or
    // its bearer.
    EXPECT_EQ(Holdings(other), otherBefore) << c.name;
  }
  Connect().Call(std::string(api::kStoreReceipt.path), {{"product", "diamonds"}}, buyer.ticket,
                 400);
  // The refusals spent nothing of the receipt.
  EXPECT_EQ(Grant(buyer, receipt, "bundlepack1", "good")["gems"], 150);
}

TEST_P(Purchases, TheBankPopupsMinutesTablePaysOnlyWhatTheBankPopupSells) {
  SetClock("2026-03-01T10:00:00Z");
  struct Case {
    std::string product;
    std::string table;
    /// -1: refused, and the receipt is then paid as the bank pays it.
    int minutes;
  };
  const Case cases[] = {
      {"bundlepack1", "popup", 30},
      {"gempack2", "popup", 60},
      {"bundlepack5", "popup", 360},
      {"bundlepack6", "popup", 720},
      {"gempack6", "popup", 720},
      {"kitty1", "popup", -1},
      {"adventurerpack1", "popup", -1},
      {"adventurerpack3", "popup", -1},
      {"internationalcatdayoffer", "popup", -1},
      {"halloween1", "popup", -1},
      {"blackfriday", "popup", -1},
      {"kitty1", "bank", 0},
      {"blackfriday", "bank", 1440},
  };
  for (const Case& c : cases) {
    const Player player = NewPlayer();
    const std::string receipt = Receipt(player, c.product);
    // Zero is a payment too: kitty1 from the bank is granted with no minutes, and only -1 stands
    // for a refusal.
    if (c.minutes >= 0) {
      EXPECT_EQ(Grant(player, receipt, c.product, "g", c.table)["unlimitedMinutes"], c.minutes)
          << c.product << " in " << c.table;
      continue;
    }
    EXPECT_EQ(Grant(player, receipt, c.product, "g", c.table, 400)["code"], "InvalidArgument")
        << c.product;
    // The refused receipt is still unspent, so a new request with the default bank table pays it:
    // blackfriday, refused under popup, then gives 1440.
    EXPECT_EQ(Grant(player, receipt, c.product, "h")["unlimitedMinutes"],
              api::ProductNamed(c.product)->unlimitedMinutes)
        << c.product << " paid as the bank pays it";
  }
}

TEST_P(Purchases, BoughtMinutesAddToRunningUnlimitedLivesAndNoSnapshotShortensThem) {
  SetClock("2026-03-01T10:00:00Z");
  const Player player = NewPlayer();
  Grant(player, Receipt(player, "bundlepack1"), "bundlepack1", "g1");
  const Json second = Grant(player, Receipt(player, "bundlepack2"), "bundlepack2", "g2");
  // The two packs must add up to ninety minutes, 10:00 to 11:30; a second grant that counted from
  // now instead of from the running end would fall short.
  const std::int64_t end = second["unlimitedLifeEnd"].get<std::int64_t>();
  EXPECT_GE(end, At("2026-03-01T11:30:00Z"));
  EXPECT_LT(end, At("2026-03-01T11:30:05Z"));

  // A snapshot taken before the grant reached the game: lives counted, no unlimited end.
  const Json stale = {{"life", 4},
                      {"starCount", 0},
                      {"events", "{}"},
                      {"ppId", 0},
                      {"cards", "{}"},
                      {"lang", "en"},
                      {"unlimitedLife", "{\"lastTick\":\"old\",\"unlimitedMinutes\":0}"}};
  const auto push = [&](Json parameters, const std::string& requestId) {
    Connect().Function(player, "SyncLifeRemote", parameters, requestId);
  };
  push(stale, "s1");
  // The play count carries a life count as well, a second way by which an old 4 could replace the
  // marker.
  Connect().Function(player, "SyncPlayCount", {{"playCount", 3}, {"life", 4}}, "s2");
  Json held = Holdings(player);
  EXPECT_EQ(held["LF"], api::kUnlimitedLivesMarker);
  EXPECT_EQ(held["end"], std::to_string(end));

  // Claims unlimited lives that end a minute too early; the later end on the server has to win.
  Json shorter = stale;
  shorter["life"] = api::kUnlimitedLivesMarker;
  shorter["unlimitedLifeEnd"] = end - 60'000;
  push(shorter, "s3");
  EXPECT_EQ(Holdings(player)["end"], std::to_string(end));

  // A later end is accepted, so the stored end moves forward but not back.
  Json longer = shorter;
  longer["unlimitedLifeEnd"] = end + 60'000;
  push(longer, "s4");
  EXPECT_EQ(Holdings(player)["end"], std::to_string(end + 60'000));

  // Once they have run out, the game's own count stands again.
  SetClock("2026-03-01T13:00:00Z");
  // 13:00 is past even the lengthened end of about 11:31, so the snapshot that s1 could not apply
  // now sets the lives to 4.
  push(stale, "s5");
  held = Holdings(player);
  EXPECT_EQ(held["LF"], 4);
}

MISTVALE_ON_BOTH_STORAGES(Purchases);

}  // namespace
}  // namespace mv::server::testing
