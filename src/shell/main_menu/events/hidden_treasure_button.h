// The hidden treasure's button on the main menu: the chest as far as it is filled, and the time
// left on the server's clock, whole days while a day or more is left, then ticking down to
// 00:00:00. A tap opens the treasure's popup.
#pragma once

#include "engine/scene/node.h"
#include "foundation/records/game_event.h"
#include "foundation/time/date_time.h"

namespace mv {

class Image;
class Text;

class HiddenTreasureButton : public Component {
 public:
  static constexpr std::string_view kNodeName = "HiddenTreasureButton";
  /// Set to 0 once the button was tapped, after which it no longer draws attention.
  static constexpr std::string_view kFlagKey = "HiddenTreasureButtonAnim";

  /// At the end of `column`, for the running treasure.
  static HiddenTreasureButton& Create(Node& column, const MVGameEvent& running);
  /// The picture of the chest for that stage and progress.
  static std::string_view ChestPicture(int level, int progress);

  void OnStart() override;
  void Update() override;

  Ref<Image> icon;
  Ref<Text> timer;
  DateTime endTime{};

 private:
  void Tapped();
};

}  // namespace mv
