// Lives between friends: the daily lists of who sent and who asked, and what the player did
// today, as the lives popup's gift panel shows and changes them. The server keeps who sent and
// who asked; the game keeps the day's own actions, emptied once on each new local date of the
// account, a date that the server keeps with them. Every change goes to the server through
// `DailyGiftAction`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/records/account.h"
#include "foundation/singleton.h"

namespace mv {

struct WaitingAnswer;

/// One row of the gift panel: its caption and up to four friends' pictures, the last of which
/// may carry a badge counting the friends not shown.
struct GiftRow {
  std::string caption;
  std::vector<std::string> friendIds;
  std::string badge;
};

class FacebookGiftManager : public Singleton<FacebookGiftManager> {
 public:
  static constexpr int kDailyGiftRevision = 96;
  static constexpr int kMostPictures = 4;
  /// Accepting fills lives up to this many, whatever the stored most is.
  static constexpr int kAcceptUpTo = 5;

  DailyLists _dailyLists;

  /// Reads the lists from the server, empties the day's lists on a new day, and with
  /// `setupAfter` builds the panel again.
  void PopulateLists(bool setupAfter);
  void DailyListSuccess(const std::optional<std::string>& stored, bool setupAfter);
  /// The gift action's parameters: the lists as they stand, the action and its friends.
  std::string GiftActionParameters(const std::optional<std::vector<std::string>>& userList,
                                   const std::string& actionType) const;
  /// Empties the three day lists here and on the server, as today's.
  void ClearLists();
  /// Drops the ids that are no friend of the player, keeping each once, where it first stood.
  void TrimDailyList();
  /// Trims, then tells the panel to draw itself again.
  void SetupLifePanel();

  GiftRow AskersRow() const;
  GiftRow SendersRow() const;
  /// The senders' row's button: accept while friends sent lives, else ask.
  bool IsAccepting() const { return !_dailyLists.giftSenders.empty(); }
  /// While lives are missing that no accept on its way brings already.
  bool CanAccept() const;
  /// Friends who may be asked today: neither asked nor accepted from today.
  std::vector<std::string> AskCandidates() const;
  /// Friends who may be sent a life today.
  std::vector<std::string> SendCandidates() const;

  /// Names to the server as many senders as lives are missing up to five, less those on their
  /// way. The call is kept until the server answers it, also across a restart. The answer names
  /// the senders whose lives the server took, no more than it counts missing then: those lives
  /// are given, and the others wait again. A refusal gives none and reloads the lists. `done`
  /// hears whether this first sending was answered; with nothing to take it hears false at once.
  void AcceptLives(std::function<void(bool given)> done = {});
  /// Sends a life to every friend who asked.
  void AnswerAskers(std::function<void()> done = {});
  void Ask(const std::vector<std::string>& friendIds, std::function<void()> done = {});
  void Send(const std::vector<std::string>& friendIds, std::function<void()> done = {});

  /// The lists changed, or the friends did: the panel draws itself again.
  Signal<> panelChanged;

  /// Hears the answers to the accepts, those resent after a restart too; the game makes the
  /// manager as it starts, before any login resends them.
  void OnCreate() override;

 private:
  /// An accept's answer: the lives of the senders the server took, or on a refusal none.
  void HearAccept(const WaitingAnswer& answer);
  /// Senders an accept named and the server left: they wait as before.
  void GiveBack(const std::vector<std::string>& named, const std::vector<std::string>& redeemed);
  /// The lives that the accepts still waiting for their answers may bring, one a sender named.
  int LivesOnTheirWay() const;
  /// To five, less the lives on their way.
  int MissingLives() const;
  void UpdatePlayfabLists(std::function<void(bool)> success,
                          const std::optional<std::vector<std::string>>& userList,
                          const std::string& actionType);
  /// The day lists are emptied once on each new local date of the account's lists.
  void ResetIfNewDay();
  std::string NameOf(const std::string& id) const;
  GiftRow Row(const std::vector<std::string>& ids, std::string_view none, std::string_view single,
              std::string_view many) const;
};

}  // namespace mv
