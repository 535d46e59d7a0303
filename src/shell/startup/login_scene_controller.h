// The start-up: it wakes the game's managers on the first pass of a run, loads the player's
// record, logs in to the game server (or plays on offline on what the device keeps), reads the
// profile, brings the content bundles down, and shows it all on a loading bar with a hint under
// it. A new player is asked for consent; then Play leads into the first level, or into the main
// menu that was loaded underneath meanwhile.
//
// `BuildLoginScene` makes the scene's parts and binds them to the fields below.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mv {

class BundleStatusInfo;
class CanvasGroup;
class GDPRPopup;
class InternetNeededPopup;
class LoadingPopup;
class PopupHost;
class StartupProgress;
class StartupQuitPopup;
class Text;
class UpdateRequiredPopup;
struct SceneLoad;

class LoginSceneController : public Component {
 public:
  /// Seconds from the start to the login.
  static constexpr float kLoginDelay = 0.06f;
  /// Seconds from the last answer of the login sequence to the bar's end.
  static constexpr float kSettleSeconds = 2;
  /// Seconds that the profile reads may take after the login, as long as the login may take.
  static constexpr float kReadsTimeout = 11;
  /// The back key rests this long after each use.
  static constexpr float kBackKeyRest = 0.7f;
  static constexpr std::string_view kConsentKey = "gdpr_consent_confirmed";

  // The scene's parts.
  Ref<StartupProgress> progress;
  Ref<Text> hintText;
  Ref<Node> buttonPanel, playButton;
  Ref<GDPRPopup> gdprPopup;
  Ref<InternetNeededPopup> internetPopup;
  Ref<UpdateRequiredPopup> updatePopup;
  Ref<StartupQuitPopup> quitPopup;
  Ref<CanvasGroup> transitionPanel;
  Ref<PopupHost> popups;
  /// The social network's connect button beside Play, for an account not linked yet.
  Ref<Node> fbButton;
  Ref<Node> canvas;
  /// The editor configuration: no login; the bar fills as soon as the start has settled, and Play
  /// opens the level editor.
  bool isLevelEditor = false;
  int currentGemForAccountLinking = 0, currentLevelForAccountLinking = 0;
  int otherAccountGem = 0, otherAccountLevel = 0;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  // What the scene's buttons do.

  /// Play.
  void ShowMainScene();
  void GrantConsent();
  void ShowTerms() const;
  void ShowPrivacy() const;
  /// The internet-needed popup's button: forgets the account server's credentials, asks again
  /// whether the internet is there, and starts the login over.
  void TryAgain();

  /// The social network's button: logs in, then links that login to this account.
  void ConnectToFB();
  void OnFacebookLoggedIn(bool loggedIn);
  /// Back from the social login's own screens, or from any pause: the button is accepted again.
  void OnResumed() { canClickFbLogin_ = true; }
  void OpenFacebookLoginResultPanel(bool isSuccess);
  void CloseFacebookLoginResultPanel();
  /// Offered to a signed-in account that is not linked, where the network is.
  static bool IsFbButtonOffered();
  /// The back key, here and over the quit popup: it opens or closes the popup once Play is up, and
  /// rests a moment after each press.
  void BackKeyPressed();
  void ToggleQuitPopup();
  void HideQuitPopup();
  void QuitGame();

  /// The bar has filled: consent for a new player, and then the Play button.
  void AnimateButtons();
  /// The login found this version too old to play: no Play button is shown.
  void ActivateUpdateRequiredPopup();
  /// Forgets the account server's credentials and starts the login over.
  void ResetCredentials();

  /// The bar's target before the bundles' share is taken into account.
  float MaxValue() const { return maxValue_; }
  /// The bar has filled and the Play button has come up.
  bool CanClickPlay() const { return canClickPlay_ && playButtonShown_; }
  /// The hints that may be shown in this start, in the order they come.
  const std::vector<int>& LoadingHints() const { return loadingHints_; }
  /// The main menu has been asked to load underneath.
  bool IsMainMenuPreloading() const { return ao_ != nullptr; }

 private:
  /// Play lights up as it is pressed.
  void FlashPlayButton();
  void StartGame();
  void RegisterObservers();
  void RemoveObservers();
  void ShowLoadingHint();

  Routine StartLoginProcess();
  void OfflineMode();
  void OnPlayfabLoginSuccess();
  void OnPlayfabLoginError();
  void OnPlayfabInventorySuccess(int data);
  /// A profile read failed, or did not come in time: the game goes on as after a failed login.
  void GoOnWithoutProfile();
  void OnBundleStatusUpdated(const BundleStatusInfo& status);
  /// After a while, the sequence is over and the bar may fill.
  void CompleteLater();

  Routine LoadMainMenuAsync();
  Routine LoadAnotherScene();

  float maxValue_ = 0;
  bool canRunProgress_ = false;
  bool isBundleUpdateStarted_ = false;
  bool boostersSuccess_ = false, cardsSuccess_ = false;
  /// The sequence has decided how it ends; later answers change nothing.
  bool completing_ = false;
  bool canClickPlay_ = true;
  bool playButtonShown_ = false;
  bool playPressed_ = false;
  bool canPressBackButton_ = false;
  bool canQuitButtonsPressed_ = true;
  bool quitPopupActive_ = false;
  std::vector<int> loadingHints_;
  std::deque<std::string> previousHints_;
  std::shared_ptr<SceneLoad> ao_;
  bool isMenuPreloadAsked_ = false;
  bool fbButtonClicked_ = false;
  bool canClickFbLogin_ = true;
  Ref<LoadingPopup> fbLoading_;

  void FacebookLinked();
  void FacebookLinkFailed(int code);
  void CloseFbLoading();
};

}  // namespace mv
