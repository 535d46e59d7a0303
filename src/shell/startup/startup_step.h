// The start-up, as far as the game has one: over the loading curtain it starts the content
// bundles and the login, reads the player's profile from the server and sends what was changed
// offline, shows the bundles' progress on the loading bar, and the popups for a failed download
// and for a version too old to play. Once the bar has filled, `onDone` runs.
//
//   StartupStep::Create(root, canvas, curtain).onDone.Set(root, [&root] { ... });
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

class BundleStatusInfo;
class LoadingScene;
class PopupHost;
class StartupProgress;
class UpdateRequiredPopup;

// TODO(shell): the start-up scene takes this over, with its hints, the consent popup, the
// internet-needed popup and the Play button.
class StartupStep : public Component {
 public:
  /// Seconds from the start to the login.
  static constexpr float kLoginDelay = 0.06f;
  /// Seconds from the last answer of the login sequence to a whole bar.
  static constexpr float kSettleSeconds = 2;
  /// Seconds that the profile reads may take before the start-up goes on without them.
  static constexpr float kReadsTimeout = 11;

  /// On `root`, with the bar on `curtain` and the popups over `canvas`.
  static StartupStep& Create(Node& root, Node& canvas, LoadingScene& curtain);

  void OnStart() override;
  void Update() override;

  /// The bar's target before the bundles' share is taken into account.
  float MaxValue() const { return maxValue_; }

  /// Runs once, when the bar has filled and no update is required.
  Delegate<> onDone;

  Ref<StartupProgress> progress;
  Ref<UpdateRequiredPopup> updatePopup;
  PopupHost* popups = nullptr;

 private:
  Routine StartLoginProcess();
  void OfflineMode();
  void OnLoginSuccess();
  void OnLoginError();
  void OnInventorySuccess(int data);
  void OnBundleStatusUpdated(const BundleStatusInfo& status);
  void RemoveObservers();
  /// After a while, the sequence is over and the bar may fill.
  void CompleteLater();

  float maxValue_ = 0;
  bool boostersSuccess_ = false;
  bool cardsSuccess_ = false;
  bool completing_ = false;
  bool downloadSeen_ = false;
  bool filled_ = false;
};

}  // namespace mv
