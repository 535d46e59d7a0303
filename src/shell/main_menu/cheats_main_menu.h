// The main menu's hidden developer menu: what switches developer mode on and off from the menu, the
// access code tapped on the menu's hot spots, the cheat button and the opening and closing of the
// panel of actions that developer tools hang on it (editor/devtools/menu_cheats_panel.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

class CanvasGroup;

class CheatsMainMenu : public Component {
 public:
  static constexpr int kHotSpotCount = 10;
  /// The access code's length; a code of any other shape switches nothing on.
  static constexpr std::size_t kCodeLength = 8;

  /// The part of the play page's valley that the hot spot of `digit` ("HotSpot3") lies on.
  static std::string_view HotSpotPart(int digit);

  /// The one of the scene that `node` belongs to, made on first use.
  static CheatsMainMenu& Of(Node& node);

  /// Exactly eight decimal digits.
  static bool IsAccessCode(std::string_view code);
  /// This installation's access code, as settings.json's `cheatCode` gives it; empty when none is
  /// set or the one set is not eight decimal digits, so that no taps match it.
  static std::string AccessCode();
  /// Said once as the game starts: a code set that is not eight digits is ignored.
  static void WarnOfABadAccessCode(std::string_view code);

  /// The hot spots on the menu of `root`, the cheat button and the quest reset beside it, and
  /// the layer that the panel goes on. Once.
  void Build(Node& root);
  /// The panel that the cheat button opens and closes: a node with a fade group, its tab pages
  /// with the marker's place for each, the marker, and what fills its inputs from the player's
  /// state.
  void AttachPanel(Node& panel, std::vector<Ref<Node>> pages, std::vector<Ref<Node>> marks,
                   Node& marker);
  /// Fills the panel's inputs as the menu starts with developer mode on and as the panel opens.
  Delegate<> fillInputs;

  void OnStart() override;

  /// A hot spot's digit. The code found anywhere in the digits tapped this visit switches
  /// developer mode on, once.
  void CheckCheat(int digit);
  /// Developer mode on, as the profile's cheat word asks, with the fanfare of finding it.
  void ActiveCheats();
  /// Developer mode off, as any other profile name asks, however it was switched on.
  void DisableCheats();
  /// Opens the panel when it is closed, and closes it when it is open.
  void CheatButtonClicked();
  /// Shows tab page `index` alone, and moves the marker to its place.
  void btnClicked(int index);
  bool IsPanelOpen() const;

  /// The adventurer pack starts again, for five minutes, whatever became of the last one; its
  /// button counts them down at once, and again on the menu's next visit.
  void StartShortAdventurerPack();

  /// The panel's scale when fully open: on a screen wider than 9:16 a smaller share of it.
  static float PanelFitScale();

  /// Developer mode was switched on from this menu in this visit.
  bool cheatDone = false;
  /// Every digit tapped on the hot spots this visit.
  std::string tryToCheat;
  std::string cheatCode;

  /// The layer that holds the panel; shown with the cheat button while developer mode is on.
  Ref<Node> menuObject;
  Ref<Node> cheatButton;
  /// Renews the daily quests at once; usable only while developer mode is on.
  Ref<Node> resetQuestBut;
  Ref<Node> _cheatsPanel;
  Ref<CanvasGroup> panelGroup;
  std::vector<Ref<Node>> panels;
  std::vector<Ref<Node>> starLocs;
  Ref<Node> imgStar;

 private:
  void SwitchedOn();
  void ShowMenu(bool shown);
  void OpenPanel();
  void ClosePanel();
  void ResetQuests();
};

}  // namespace mv
