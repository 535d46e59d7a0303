// The choice between this device's account and another that holds the identity being linked:
// both accounts' gems and levels side by side, and a button under each. The start-up scene and
// the menu both register it with their popup host.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class PopupHost;
class Text;

class AccountSelectPopup : public Component {
 public:
  static void Register(PopupHost& host);
  /// Shows the four numbers, and says whether it could; `onChosen` hears the player's choice as
  /// the popup closes, just before the link's machinery has it, true to keep this device's account.
  static bool Show(PopupHost& host, const Referable& owner, int currGem, int currLevel,
                   int otherGem, int otherLevel, std::function<void(bool localSelected)> onChosen);

  void SetData(int currGem, int currLevel, int otherGem, int otherLevel);
  /// Closes, then hands the choice on by the kind of the link that the player started last
  /// (`SocialAuth::CurrentSocialConnection`).
  void SelectAccount(bool localSelected);

  Ref<Text> localGemCount, remoteGemCount, localLevel, remoteLevel;

 private:
  Ref<PopupHost> host_;
};

}  // namespace mv
