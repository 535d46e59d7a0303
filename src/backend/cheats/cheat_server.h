// Developer mode's changes to what the player holds, made so that they outlast a restart and a
// login: the server's test operations set each value first, and only once the server has answered
// does the device take it, as one transaction of the developers' own, made after the changes the
// device still owes the server have gone, so that no older change lands after it. Where the server
// offers no test operations, cannot be reached or refuses the value, nothing changes and the
// answer says why.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/booster.h"
#include "foundation/records/card.h"
#include "foundation/singleton.h"

namespace mv {

/// What became of a cheat.
struct CheatAnswer {
  bool done = false;
  /// Why not, as one line the panel shows as a notice; empty when done.
  std::string why;
};
using CheatDone = std::function<void(const CheatAnswer&)>;

class CheatServer : public Singleton<CheatServer> {
 public:
  /// The player's level, 1 to the last level; any other value is refused before anything is
  /// sent. Lowering it works too: the server takes the value as it stands.
  void SetLevel(int level, const Referable& owner, CheatDone done);
  /// The gem count becomes `gems` (0 or more).
  void SetGems(int gems, const Referable& owner, CheatDone done);
  /// `gems` more (or fewer) than the device holds now; the balance is worked out first.
  void AddGems(int gems, const Referable& owner, CheatDone done);
  /// Each booster's count becomes its value, in the order given.
  void SetBoosters(std::vector<std::pair<BoosterType, int>> counts, const Referable& owner,
                   CheatDone done);
  /// Each card's sticker count becomes its value, in the order given.
  void SetCardCounts(std::vector<std::pair<CardType, int>> counts, const Referable& owner,
                     CheatDone done);
  /// Each hero cat's card level becomes its value; the cat card types 1 to 9 only.
  void SetCardLevels(std::vector<std::pair<CardType, int>> levels, const Referable& owner,
                     CheatDone done);
  /// The contents of the shop's product row `row` (0 to 5 the bundle packs, 6 to 11 the gem
  /// packs) given without payment: the new balances go to the server first.
  void GrantShopRow(int row, const Referable& owner, CheatDone done);
  /// The server's account starts afresh (inventory cleared, gems 0, level 1); the device's own
  /// reset follows in `done`.
  void ResetAccount(const Referable& owner, CheatDone done);

  /// A cheat waits for the one before it, so that the balance it works out holds that one's.
  bool IsBusy() const { return busy_ || !queue_.empty(); }

  /// One server call of a cheat: a test function, its parameters, and what the device takes
  /// once it has been answered.
  struct Call {
    std::string function;
    std::string parametersJson;
    std::function<void()> apply;
  };
  /// What a cheat sends, worked out when its turn comes. The calls go one after the other; the
  /// first that fails ends the cheat, and the device keeps only what the server took before it.
  struct Plan {
    /// When set, nothing is sent and the cheat is refused with it.
    std::string refusal;
    std::vector<Call> calls;
    /// In place of the calls' own, once every call has been answered.
    std::function<void()> applyAll;
    /// When a call fails: puts back what the plan set before sending.
    std::function<void()> undo;
  };

 private:
  struct Job {
    std::function<Plan()> plan;
    Handle owner;
    CheatDone done;
  };

  void Queue(std::function<Plan()> plan, const Referable& owner, CheatDone done);
  void Next();
  Routine Perform(Job job);

  std::deque<Job> queue_;
  bool busy_ = false;
};

}  // namespace mv
