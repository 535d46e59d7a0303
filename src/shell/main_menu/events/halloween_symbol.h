// The seasonal offer's button on the main menu, with the time left until the offer ends on the
// server's clock: whole days while a day or more is left, and hours, minutes and seconds, ticking,
// in the last day. The menu's popup controller switches it on while the offer runs.
#pragma once

#include <chrono>
#include <string>

#include "engine/scene/node.h"
#include "foundation/time/date_time.h"

namespace mv {

class Text;

class HalloweenSymbol : public Component {
 public:
  static constexpr std::string_view kNodeName = "HalloweenSymbol";

  /// At the end of `column`, switched off; a tap on it runs `tapped`.
  static HalloweenSymbol& Create(Node& column, const Referable& owner, Callback tapped);

  /// What the button reads with `left` to go: "2 days", or "1 day", while a whole day or more is
  /// left, else "05:00:00" (the hours of the last day, then minutes and seconds).
  static std::string Caption(std::chrono::seconds left);

  /// Reads the end again and decides between days and the ticking clock, as the symbol starts
  /// and each time it is switched on.
  void OnEnable() override;
  void Update() override;

  Ref<Text> timer;
  /// On the server's clock.
  DateTime endTime;
  TimeSpan _remainingTime{};
  bool _canTimerUpdate = false;

 private:
  void Restart();
  TimeSpan Remaining() const;
};

}  // namespace mv
