// The game-wide odds and ends that have no manager of their own: the back key, the safe area, the
// cats' abilities, the star tuning, the cheats flag and the legal pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "foundation/records/card.h"
#include "foundation/singleton.h"

namespace mv {

struct StarOptimizationData;

class GeneralHelper : public Singleton<GeneralHelper> {
 public:
  static constexpr std::string_view kCheatsActiveKey = "cheatsActive";
  /// The names by which `GetActiveCanvas` knows these two.
  static constexpr std::string_view kFortuneTowerCanvas = "CanvasFortuneTower";
  static constexpr std::string_view kHelpDeskCanvas = "CanvasHelpDesk";

  /// The campaign's last level.
  int maxLevel = 960;
  /// In screen pixels; kept by the safe-area fitters for the screens that scale themselves.
  float safeAreaHeight = 0;
  bool isFortuneTowerScreenActive = false;
  /// Set for the rest of the run once the level editor has opened: a won level returns to it.
  bool isLevelEditor = false;
  /// The hero cat, 1 to 9, that the editor offers for its next test-play.
  int levelEditorCatPlay = 1;
  /// Raised while a main-menu screen animates, and lowered, with the second raised, as it ends.
  /// The game draws every tick whatever they say; they are kept for the screens that set them.
  bool setMainMenuFpsMax = false, setMainMenuFpsBackToMin = false;

  void OnCreate() override;
  void Update() override;

  // The back key: back_button.cpp. It reads the key; the popup host of the newest scene keeps the
  // stack of back actions and says what the key does.

  /// Cleared by the main menu's screens while a popup of theirs must not lead to quitting.
  bool canBackButtonPressed = true;
  Delegate<> quitPopupAction;

  /// These act on the newest scene's host: see `PopupHost`.
  void AddNewBackButtonAction(const Referable& owner, Callback action, std::string_view name = {});
  void RemoveBackButtonAction(const Referable& owner, std::string_view name = {});
  void ClearBackButtonStack();
  void BackButtonPressed();
  bool CanBackButtonAction() const;
  void CheckQuitAction() const;

  // The screen.

  /// The insets, in screen pixels.
  float GetSafeAreaBottomHeight() const;
  float GetSafeAreaTopHeight() const;
  /// Narrower than 9:16.
  bool IsTallScreen() const;
  /// The canvas that popups go on, or null.
  Node* GetActiveCanvas() const;

  // The cats' abilities, at the level of the player's card: cat_abilities.cpp.

  /// In the present language; empty for a locked cat.
  std::string GetCatAbilityString(CatType cat) const;
  /// 0 for a locked cat.
  int GetCatAbilityInteger(CatType cat) const;

  // Stars come easier after poor results, and harder after good ones: star_tuning.cpp.

  /// The capacity for the second and third star of the level just won. It is `star1Cap` where
  /// there is nothing to tune, and 0 to give all three stars.
  int GetStarCapacities(int star1Cap) const;
  void UpdateLastStars(int starCount);
  /// The rule behind `GetStarCapacities`, for five results given newest first: "32213".
  static int TuneStarCapacity(std::string_view lastStars, const StarOptimizationData& row,
                              int untuned);

  // The rest.

  /// While cheats are on, their panels show and no analytics are sent.
  void ActivateCheats();
  void DeActivateCheats();
  bool IsCheatsActive() const { return cheatActive_; }
  /// Told of the flag on every switch, and of it off as each run of the game starts, from the
  /// main thread: the game's own server offers its test operations while it is on. One hook for
  /// the whole program; an empty one stops the telling.
  static void SetCheatsHook(std::function<void(bool)> hook);
  /// The name is this installation's word for developer mode. With no word set, none is.
  static bool IsCheatWord(std::string_view name);

  /// Unix time, in seconds.
  static std::int64_t GetTimeStamp();

  void ShowPrivacy() const;
  void ShowTerms() const;
  /// What the legal pages' addresses end with in the player's language.
  std::string GetSuffixOfURL() const;

 private:
  bool cheatActive_ = false;
};

}  // namespace mv
