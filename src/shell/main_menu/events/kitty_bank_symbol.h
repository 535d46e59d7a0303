// The kitty bank's button on the main menu, with the time left until the bank closes on the
// server's clock: whole days while a day or more is left, and hours, minutes and seconds, ticking,
// in the last day, which stop at 00:00:00. It shows while a bank runs with 0 to 2100 gems, goes
// once the bank has been bought, and opens the bank's popup.
#pragma once

#include <chrono>
#include <string>

#include "engine/scene/node.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/records/game_event.h"

namespace mv {

class Text;

class KittyBankSymbol : public Component {
 public:
  static constexpr std::string_view kNodeName = "KittyBankSymbol";
  /// The preference that holds 1 while the symbol calls for attention.
  static constexpr std::string_view kAttentionKey = KittyBankEvent::kSymbolAttentionKey;

  /// At the end of `column`, for the running bank; switched off unless its gems show it.
  static KittyBankSymbol& Create(Node& column, const MVGameEvent& running);
  /// Switches off the symbol of the scene that `anywhere` is in, if it has one.
  static void SwitchOff(Node& anywhere);

  /// What the countdown reads with `left` to go.
  static std::string Caption(std::chrono::seconds left);

  /// Starts the countdown's check on the next tick; the argument is not used.
  void CheckRemainingTimeForKitty(int index = 0);
  /// Picks between the days and the ticking clock.
  void WaitAndCheckKitty();
  void OnStart() override;
  void Update() override;

  Ref<Text> textKittySymbolTime, textKittySymbolTimeDays;
  TimeSpan kittyRemainingTime{};
  DateTime kittyEndTime;
  bool _canTimerUpdate = false;
};

}  // namespace mv
