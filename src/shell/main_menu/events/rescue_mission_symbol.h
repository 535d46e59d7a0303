// The rescue mission's button on the main menu, with the time left until the mission ends on the
// server's clock: whole days while a day or more is left, then the ticking clock, which stops at
// 00:00:00. A tap opens the mission's panel.
#pragma once

#include <chrono>
#include <string>

#include "engine/scene/node.h"
#include "foundation/records/game_event.h"

namespace mv {

class Text;

class RescueMissionSymbol : public Component {
 public:
  static constexpr std::string_view kNodeName = "RescueMissionButton";
  static constexpr std::string_view kFlagKey = "rescueMissionButtonAnimation";

  /// The builder of the menu's row for the mission: at the end of `column`, while it has steps to
  /// go.
  static void AddTo(Node& column, const MVGameEvent& running);

  /// "2 days" while a whole day or more is left, else "05:00:00", and "00:00:00" past the end.
  static std::string Caption(std::chrono::seconds left);

  void OnStart() override;
  void Update() override;

  Ref<Text> timer;
  DateTime endTime;

 private:
  std::string caption_;
};

}  // namespace mv
