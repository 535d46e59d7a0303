/*
 * Runs one administrator command against the opened database and returns the process's exit
 * status: 0 when done, 1 on failure. `command[0]` picks the action and the later entries are its
 * arguments; results go to standard output, errors to standard error.
 */
#include <cstdio>

#include "server/accounts/account.h"
#include "server/accounts/social_accounts.h"
#include "server/api/economy.h"
#include "server/clock.h"
#include "server/programs.h"
#include "server/storage/database.h"

namespace mv::server {

int Administer(const AdminOptions& options) {
  try {
    const std::unique_ptr<Database> database = Database::Open(options.database);
    const std::vector<std::string>& command = options.command;
    if (command[0] == "set-title-data") {
      database->Write([&](Transaction& tx) {
        tx.Run(
            "INSERT INTO title_data (key, value) VALUES (?1, ?2)"
            " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
            {command[1], command[2]});
      });
      std::printf("title data %s set\n", command[1].c_str());
      return 0;
    }
    // A count that is not a number makes `stoi` throw, which ends in the catch below with status
    // 1.
    if (command[0] == "add-sample-friends") {
      std::vector<std::string> made;
      database->Write([&](Transaction& tx) {
        made = AddSampleFriends(tx, std::stoi(command[1]), ServerClock::RealNow());
      });
      for (const std::string& id : made) std::printf("sample friend %s added\n", id.c_str());
      return 0;
    }
    // Any other command word ends up here, with a player id and an amount; a negative amount
    // lowers the balance.
    const std::int64_t gems = std::stoll(command[2]);
    std::int64_t balance = 0;
    bool found = false;
    database->Write([&](Transaction& tx) {
      Account account(tx, command[1], ServerClock::RealNow());
      found = account.Lock();
      // Leaves only the lambda, with nothing changed; `found` carries the outcome out to the
      // message below.
      if (!found) return;
      balance = account.Balance(api::kGiftedGems) + gems;
      account.SetBalance(api::kGiftedGems, balance);
    });
    if (!found) {
      std::fprintf(stderr, "mistvale-server admin: there is no player %s\n", command[1].c_str());
      return 1;
    }
    std::printf("player %s has %lld gems to be given\n", command[1].c_str(),
                static_cast<long long>(balance));
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "mistvale-server admin: %s\n", failure.what());
    return 1;
  }
}

}  // namespace mv::server
