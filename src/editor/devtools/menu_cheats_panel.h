// The main menu's cheat panel: tabs of actions on the player's stored state for testing, opened by
// the menu's cheat button while developer mode is on. Values that the login reads back from the
// server go through `CheatServer`, so that they outlast a restart; where it refuses, the panel's
// notice says why and nothing changes.
//
// Every input reads a 32-bit whole number, blanks around it allowed; the first that does not
// read ends its action, the values read before it staying applied.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/widgets/editor_toggle.h"
#include "editor/widgets/number_input.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "foundation/records/game_event.h"

namespace mv {
class CheatsMainMenu;
class Text;
struct CheatAnswer;
}  // namespace mv

namespace mv::devtools {

/// A cheat input's text as a number: an optional sign, blanks around it.
std::optional<int> ParseCheatNumber(std::string_view text);

/// The star chests, and the star total that opens each.
inline constexpr std::array kStarChestTotals{9, 21, 30};
/// What the unlimited-lives button grants: the least that lives accept is 25 minutes.
inline constexpr int kInfiniteLivesMinutes = 30;
/// The level that the level-61 jump goes to, whose shipped record the hero panel reads.
inline constexpr int kMaxLevelJump = 61;

class MenuCheatsPanel : public Component {
 public:
  /// The tabs, in their order; each tab's button is "CheatTab" and its index.
  static constexpr std::array<std::string_view, 8> kTabs{"Player", "Lives",  "Boosters", "Cards",
                                                         "Quests", "Events", "Shop",     "Other"};

  /// The panel on the menu of `root`, handed to `menu`, which opens and closes it.
  static MenuCheatsPanel& Build(Node& root, CheatsMainMenu& menu);

  /// Every input that shows the player's state, as decimal text.
  void FillInputs();

  // The actions, each on its button of the same name.
  void SetPlayerLevel();
  void LoadLevel();
  void SetGemCount();
  void SetGem();
  void SetLifeCount();
  void SetLives();
  void InfLives();
  void SetStarCount();
  void SetBoosterCount();
  void SetPreGameBooster();
  void SetCardCount();
  void SetCatLevel();
  void SetQuest();
  void NewQuest();
  void EnableAcorn();
  void AcornValueClicked();
  void KittyValueClicked();
  void FireworkValueClicked();
  void ActivateHalloween();
  void OpenDailyGift();
  void SetDailyGiftStreak();
  void EnableDailyGiftButton();
  void EnableSOAP();
  void SetShop();
  void SetChestOpen();
  void ResetMaxLevel();
  void LoadPlayfabTestLevel();
  void DeleteCache();
  void SetInfLife();
  void SetBrontelEvents();
  void TestAds();
  void TestNotif();
  void ListNotif();
  void DecreaseGameTimeScale();
  void IncreaseGameTimeScale();
  void ResetGameTimeScale();

  /// One line at the panel's foot: what an action did, or why it did nothing.
  void ShowNotice(std::string_view text, bool isProblem = false);

  Ref<CheatsMainMenu> menu;

  // The inputs, by group.
  Ref<editor::NumberInput> playerDataLevelIF, playerDataGemIF, playerDataLiveIF, playerDataStarIF;
  Ref<editor::NumberInput> levelIF, gemIF, liveIF;
  std::array<Ref<editor::NumberInput>, 7> boosterInputs;
  /// Solo, hero and clan: the quest's id and its progress.
  std::array<Ref<editor::NumberInput>, 3> questIdInputs, questAmountInputs;
  std::array<Ref<editor::NumberInput>, 22> cardInputs;
  std::array<Ref<editor::NumberInput>, 9> catInputs;

  // The toggles.
  std::array<Ref<editor::EditorToggle>, 3> preGameToggles;
  Ref<editor::EditorToggle> dailyQResetToggle;
  std::array<Ref<editor::EditorToggle>, 3> chestToggles;
  /// The six packs, then the six gem packs.
  std::array<Ref<editor::EditorToggle>, 12> shopToggles;
  Ref<editor::EditorToggle> adjsutEventsToggle, toggleBrontelEvents;

  // The labels.
  Ref<Node> eventContainer;
  Ref<Text> textAcornValue, textFireWorkValue, textKittyValue, festivalTitle, dailyGiftStreakText;
  Ref<Text> timeScaleText;
  Ref<Text> notice;

  // The event and daily-gift buttons' counters, afresh each visit.
  int acornValue = 0;
  int kittyValue = 0;
  int festivalValue = 0;
  int festivalCounter = 0;
  MVEventType eventType = MVEventType::VictoryOrFireworkFest;
  int dailyGiftStreak = -1;

 private:
  /// The input's number, or nothing after a notice that names it.
  std::optional<int> Read(const editor::NumberInput& input);
  /// The level of that input, 1 to the last level, through the server.
  void SetLevelFrom(const editor::NumberInput& input);
  /// The menu's Play and its popup follow a level set here.
  void ShowLevelOnMenu();
  /// The answer's notice, and the inputs filled again once done.
  void Answered(const CheatAnswer& answer, std::string_view done);
  void ChangeLives(const editor::NumberInput& input);
  /// Tells the server of the lives, stars and events the device now holds.
  void PushProfile();
  Routine RefreshHeroPanel();
  void ResetStoredState();
};

}  // namespace mv::devtools
