/*
 * Builds the developers' panel of the main menu in code and carries out what its buttons ask.
 * Build lays out the tabbed pages and stores their inputs, toggles and captions in the panel's
 * fields; it must run first, because many actions use those fields unchecked. Tab and Close clicks
 * are passed on to the menu. An action that takes numbers gets them through Read, then either
 * sends a request to CheatServer and leaves the outcome to Answered, or changes a local manager
 * itself, in some cases followed by PushProfile. ShowNotice reports results in the log and on the
 * panel, and FillInputs copies the stored values back into the inputs.
 */
#include "editor/devtools/menu_cheats_panel.h"

#include <fmt/format.h>

#include <chrono>

#include "backend/admost_manager.h"
#include "backend/analytics/adjust_event_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/cheats/cheat_server.h"
#include "backend/client/backend_client.h"
#include "backend/mv_local_notification.h"
#include "backend/playfab_profile.h"
#include "board/records/level_loader.h"
#include "editor/devtools/game_time_scale.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "events/model/mv_game_event_manager.h"
#include "events/model/timed_events.h"
#include "foundation/general_helper.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/date_time.h"
#include "foundation/time/mv_time_manager.h"
#include "level_entry/hero_selection_panel.h"
#include "menu_pages/quests/quest_manager.h"
#include "platform/platform.h"
#include "pool/pool_manager.h"
#include "shell/main_menu/cheats_main_menu.h"
#include "shell/main_menu/events/halloween_symbol.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"

namespace mv::devtools {
namespace {

using editor::AddEditorButton;
using editor::AddEditorToggle;
using editor::AddNumberInput;
using editor::EditorToggle;
using editor::NumberInput;

// The panel is laid out in the editor's small pixels and shown at twice their size, which fills
// the phone's width with the editor's type at a readable size.
constexpr Vec2 kPanelSize{520, 880};
// Positions inside the content are written in the small pixels. The outer frame takes the
// multiplied size, 1040 by 1760, so it matches the content once that is scaled.
constexpr float kContentScale = 2;
// A row of 30 in a step of 36 leaves a gap of 6 between neighbours.
constexpr float kRow = 30, kRowStep = 36, kMargin = 10;
// Four tabs of 122 with three gaps of 4 make 500, the panel's width of 520 less a margin of 10 on
// either side. A wider tab needs a new sum.
constexpr float kTabWidth = 122, kTabHeight = 26;
// The second row of tabs ends at 4 + 32 + 26 = 62, so pages that start at 70 clear it by 8.
constexpr float kPagesTop = 70, kPagesHeight = 740;
// Two columns and three margins fill the width: (520 - 30) / 2 = 245.
constexpr float kHalfWidth = (kPanelSize.x - 3 * kMargin) / 2;
constexpr float kWholeWidth = kPanelSize.x - 2 * kMargin;
constexpr float kNoticeSeconds = 6;
constexpr Color kDoneColor{0.55f, 0.92f, 0.55f, 1};
constexpr Color kProblemColor{1, 0.52f, 0.45f, 1};

constexpr std::string_view kDailyGiftStreakKey = "dailyGiftStreakDay";
constexpr std::string_view kTestLevelKey = "testLevel";
// The number of values the streak button steps through, 0 to 3, not the highest value.
constexpr int kAcornValues = 4;
// The kitty value runs 0, 100, 200 and so on up to and including 2000, then starts again at 0.
constexpr int kKittyStep = 100, kKittyTop = 2000;
constexpr auto kHalloweenHours = std::chrono::hours(12);

// One booster input. The row's index is also its index in boosterInputs, so Build, FillInputs and
// SetBoosterCount stay in step as long as all three go by this table.
struct BoosterRow {
  const char* name;
  const char* label;
  BoosterType type;
};
constexpr std::array<BoosterRow, 7> kBoosterRows{{
    {"boosterDiscoIF", "Disco", BoosterType::Disco},
    {"boosterTripleIF", "Triple", BoosterType::Triple},
    {"boosterDoubleIF", "Double", BoosterType::Double},
    {"boosterHammer1IF", "Hammer 1", BoosterType::HammerLevel1},
    {"boosterHammer2IF", "Hammer 2", BoosterType::HammerLevel2},
    {"boosterhammer3IF", "Hammer 3", BoosterType::HammerLevel3},
    {"boosterGloveIF", "Paw", BoosterType::Paw},
}};

// One pre-game toggle. The type is what the server is asked to grant, and the flag is the
// preference key set to 1 once the grant has succeeded.
struct PreGameRow {
  const char* name;
  const char* label;
  BoosterType type;
  std::string_view flag;
};
constexpr std::array<PreGameRow, 3> kPreGameRows{{
    {"boosterFullEnergyToggle", "Full energy", BoosterType::FullEnergy, "BoosterFullGaugeEnabled"},
    {"booster2SingleFToggle", "Two singles", BoosterType::TwoSingle, "BoosterTwoSingleEnabled"},
    {"booster2MovesToggle", "Extra moves", BoosterType::ExtraMoves, "BoosterMoreMovesEnabled"},
}};

// One card input, matched by index with cardInputs.
struct CardRow {
  const char* name;
  const char* label;
  CardType type;
};
// The nine cats must stay first and in this order: the hero level inputs have no table of their
// own and take their card types from rows 0 to 8, in FillInputs as well as in SetCatLevel.
constexpr std::array<CardRow, 22> kCardRows{{
    {"cardsCat1IF", "Cat 1", CardType::CatEuropeanShortHair},
    {"cardsCat2IF", "Cat 2", CardType::CatScottishFold},
    {"cardsCat3IF", "Cat 3", CardType::CatSiamese},
    {"cardsCat4IF", "Cat 4", CardType::CatSphynx},
    {"cardsCat5IF", "Cat 5", CardType::CatExoticShorthair},
    {"cardsCat6IF", "Cat 6", CardType::CatGrumpyCat},
    {"cardsCat7IF", "Cat 7", CardType::CatNorwegianForest},
    {"cardsCat8IF", "Cat 8", CardType::CatAsianLeopardCat},
    {"cardsCat9IF", "Cat 9", CardType::CatVanCat},
    {"cardsDiscoIF", "Disco", CardType::BoosterDisco},
    {"cardsTripleIF", "Triple", CardType::BoosterTriple},
    {"cardsDoubleIF", "Double", CardType::BoosterDouble},
    {"cardsHammer1IF", "Hammer 1", CardType::BoosterHammerLevel1},
    {"cardsHammer2IF", "Hammer 2", CardType::BoosterHammerLevel2},
    {"cardsHammer3IF", "Hammer 3", CardType::BoosterHammerLevel3},
    {"cardsGloveIF", "Paw", CardType::BoosterPaw},
    {"cardsGem100IF", "Gems 100", CardType::Gem100},
    {"cardsGem250IF", "Gems 250", CardType::Gem250},
    {"cardsGem500IF", "Gems 500", CardType::Gem500},
    {"cardsLive30mIF", "Lives 30m", CardType::Lives30Min},
    {"cardsLives1hIF", "Lives 1h", CardType::Lives1Hour},
    {"cardsLives2hIF", "Lives 2h", CardType::Lives2Hour},
}};

// Runs parallel to kQuestNames and to the slots array in FillInputs. Index 1 means Hero in all
// three, so a change of order has to be made in each.
constexpr std::array<QuestCategory, 3> kQuestCategories{QuestCategory::Solo, QuestCategory::Hero,
                                                        QuestCategory::Clan};
constexpr std::array<const char*, 3> kQuestNames{"Solo", "Hero", "Clan"};

/// The festival kinds that every third tap steps through, by the tap counter modulo 4.
struct FestivalKind {
  const char* title;
  MVEventType type;
  /// The fest's kind it sets, or -1 for one that leaves it.
  int feastOrFireworkKind;
};
// The first row matches the title that Build writes into festivalTitle, so the caption and the
// table agree before the first change of kind.
constexpr std::array<FestivalKind, 4> kFestivalKinds{{
    {"VictoryFeast", MVEventType::VictoryOrFireworkFest, 0},
    {"FireworkFestival", MVEventType::VictoryOrFireworkFest, 1},
    {"HiddenTreasure", MVEventType::HiddenTreasure, -1},
    {"RescueMission", MVEventType::RescueMission, -1},
}};

// Climbs until a node has no parent; a node without one is its own root.
Node& RootOf(Node& node) {
  Node* at = &node;
  while (at->Parent()) at = at->Parent();
  return *at;
}

// Finds a component anywhere under the root of the tree that the given component hangs in. The
// result can be null, for instance in a scene without that component, so callers test it before
// use.
template <class T>
T* InScene(const Component& from) {
  return RootOf(from.GetNode()).GetInChildren<T>();
}

// Turns a row number into a place measured from the page's top left corner, with y growing
// downwards as a negative number. Rows may be fractions, which is how headings get extra space:
// row 3.2 lies at -(3.2 * 36 + 4) = -119.2, a little lower than row 3 at -112.
Place At(float x, float row, float width, float height = kRow) {
  return {Anchor::TopLeft, {x, -(row * kRowStep + 4)}, {width, height}, {0, 1}};
}
// Column 0 starts at 10 and column 1 at 10 + 255 = 265. With a half width of 245 the second ends
// at 510, one margin short of the panel's edge.
float Column(int column) { return kMargin + column * (kHalfWidth + kMargin); }

// Adds a labelled number input at a row and column. The name matters beyond the scene tree: Read
// quotes the node's name when the text is no number.
NumberInput& Input(Node& page, const char* name, std::string_view label, float x, float row,
                   float width = kHalfWidth) {
  NumberInput& input = AddNumberInput(page, name, label, At(x, row, width), width * 0.42f);
  // Room for a sign and ten digits.
  input.field->characterLimit = 11;
  return input;
}

Text& Caption(Node& page, const char* name, std::string_view text, float x, float row,
              float width = kHalfWidth) {
  Text& label =
      AddLabel(page, name, text, At(x, row, width), editor::kLabelFontSize, editor::kLabelStyle);
  label.format.Edit().alignment = TextAlignment::Left;
  return label;
}

Text& Heading(Node& page, const char* name, std::string_view text, float row) {
  Text& label = AddLabel(page, name, text, At(kMargin, row, kWholeWidth), editor::kTitleFontSize,
                         editor::kTitleStyle);
  label.format.Edit().alignment = TextAlignment::Left;
  return label;
}

// Skips an input that does not exist, so FillInputs can be called without checking each field
// first.
void ShowNumber(const Ref<NumberInput>& input, int value) {
  if (input) input->SetText(std::to_string(value));
}

}  // namespace

std::optional<int> ParseCheatNumber(std::string_view text) {
  // Only spaces and tabs are cut, at both ends: " 12\t" becomes "12", while a blank between digits
  // stays and is left to the parser. The test for an empty text must come first in both loops,
  // since front and back may not be called on an empty view. A text of blanks alone reaches the
  // parser empty.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return editor::ParseWholeNumber(text);
}

MenuCheatsPanel& MenuCheatsPanel::Build(Node& root, CheatsMainMenu& menu) {
  // The panel goes under the scene's Canvas node if there is one, otherwise straight under the
  // root.
  Node* canvas = root.Find("Canvas");
  Node& holder = canvas ? *canvas : root;
  // The frame is the component's own node and the one handed to the menu. The scaled content sits
  // inside it, so the frame itself keeps a scale of its own.
  RectTransform& frame = AddRect(holder, "CheatsPanel", {.size = kPanelSize * kContentScale});
  MenuCheatsPanel& panel = frame.GetNode().Add<MenuCheatsPanel>();
  panel.menu = menu;
  RectTransform& content = AddRect(frame, "Content", {.size = kPanelSize});
  content.GetNode().SetLocalScale(kContentScale);
  editor::EditorPanel& plate = editor::AddEditorPanel(content, "Plate", "Developer mode",
                                                      {Anchor::Center, {0, 0}, kPanelSize});
  editor::MakeOpaque(plate);
  Node& body = plate.body->GetNode();
  Node& self = frame.GetNode();
  // Binds a button to a member function. The click handler outlives this call, so it copies the
  // member pointer; the reference it keeps is to the panel component, not to a local of Build.
  const auto on = [&panel](Button& button, void (MenuCheatsPanel::*action)()) {
    button.onClick.Add(panel, [&panel, action] { (panel.*action)(); });
  };
  // Captures Build's locals by reference, which holds because it is called only within Build and
  // is not stored in a handler.
  const auto button = [&](Node& page, const char* name, std::string_view label, float x, float row,
                          float width, void (MenuCheatsPanel::*action)()) {
    on(AddEditorButton(page, name, label, At(x, row, width)), action);
  };

  // Closing goes through the menu, by the same call that OpenDailyGift and SetChestOpen make, so
  // the menu's idea of whether the panel is open stays right.
  AddEditorButton(plate, "CloseCheats", "Close", {Anchor::TopRight, {-3, -1}, {56, 25}, {1, 1}})
      .onClick.Add(panel, [&panel] {
        if (panel.menu) panel.menu->CheatButtonClicked();
      });

  // The tabs, two rows of four, with a marker that slides under the chosen one.
  std::vector<Ref<Node>> pages, marks;
  // The tab number picks the page, the mark and the argument of the menu's btnClicked, so the
  // three must be created in the same order as kTabs.
  for (int tab = 0; tab < static_cast<int>(kTabs.size()); ++tab) {
    // Column from the remainder, row from the quotient: tab 5 gets x = 10 + 1 * 126 = 136 and,
    // below, y = -(4 + 1 * 32) = -36.
    const float x = kMargin + (tab % 4) * (kTabWidth + 4);
    const float y = -(4 + (tab / 4) * (kTabHeight + 6));
    Button& tabButton = AddEditorButton(body, fmt::format("CheatTab{}", tab), kTabs[tab],
                                        {Anchor::TopLeft, {x, y}, {kTabWidth, kTabHeight}, {0, 1}});
    // The tab number is captured by value, because the loop variable has moved on and is gone by
    // the time of a click.
    tabButton.onClick.Add(panel, [&panel, tab] {
      if (panel.menu) panel.menu->btnClicked(tab);
    });
    marks.push_back(
        AddRect(tabButton, "Mark", {Anchor::Bottom, {0, -1}, {kTabWidth, 3}}).GetNode());
    Node& page = AddRect(body, fmt::format("CheatPage{}", tab),
                         {Anchor::Top, {0, -kPagesTop}, {kPanelSize.x, kPagesHeight}, {0.5f, 1}})
                     .GetNode();
    // The first page starts active and the others hidden, in agreement with the marker's starting
    // place under the first tab.
    page.SetActive(tab == 0);
    pages.push_back(page);
  }
  // Starts at x = 10 + 61 = 71, the middle of the first tab, and y = -30, that tab's lower edge.
  Node& marker =
      AddFill(body, "TabMarker", editor::kChosenColor,
              {Anchor::TopLeft, {kMargin + kTabWidth / 2, -(4 + kTabHeight)}, {kTabWidth - 10, 3}})
          .GetNode();

  // The player.
  Node& player = *pages[0];
  // The playerData inputs are refilled with stored values by FillInputs, so they show the present
  // state and then take a new one.
  panel.playerDataLevelIF = Input(player, "playerDataLevelIF", "Level", Column(0), 0);
  button(player, "SetPlayerLevel", "Set level", Column(1), 0, kHalfWidth,
         &MenuCheatsPanel::SetPlayerLevel);
  panel.playerDataGemIF = Input(player, "playerDataGemIF", "Gems", Column(0), 1);
  button(player, "SetGemCount", "Set gems", Column(1), 1, kHalfWidth,
         &MenuCheatsPanel::SetGemCount);
  panel.playerDataStarIF = Input(player, "playerDataStarIF", "Stars", Column(0), 2);
  button(player, "SetStarCount", "Set stars", Column(1), 2, kHalfWidth,
         &MenuCheatsPanel::SetStarCount);
  Heading(player, "OlderRow", "One at a time", 3.2f);
  // FillInputs leaves levelIF and gemIF alone, so they keep what was typed after an action. The
  // level button shares SetLevelFrom with the one above, but the gems typed here are added rather
  // than set.
  panel.levelIF = Input(player, "levelIF", "Level", Column(0), 4);
  button(player, "LoadLevel", "Set level", Column(1), 4, kHalfWidth, &MenuCheatsPanel::LoadLevel);
  panel.gemIF = Input(player, "gemIF", "Gems", Column(0), 5);
  button(player, "SetGem", "Add gems", Column(1), 5, kHalfWidth, &MenuCheatsPanel::SetGem);
  Heading(player, "Jumps", "Jumps and resets", 6.2f);
  button(player, "ResetMaxLevel", "Level 61, with its heroes", kMargin, 7, kWholeWidth,
         &MenuCheatsPanel::ResetMaxLevel);
  button(player, "LoadPlayfabTestLevel", "Play the server's test level", kMargin, 8, kWholeWidth,
         &MenuCheatsPanel::LoadPlayfabTestLevel);
  button(player, "DeleteCache", "Reset all stored state", kMargin, 9, kWholeWidth,
         &MenuCheatsPanel::DeleteCache);

  // Lives.
  Node& lives = *pages[1];
  panel.playerDataLiveIF = Input(lives, "playerDataLiveIF", "Lives", Column(0), 0);
  button(lives, "SetLifeCount", "Set lives", Column(1), 0, kHalfWidth,
         &MenuCheatsPanel::SetLifeCount);
  // A second way to the same ChangeLives. Unlike playerDataLiveIF, this input is not refilled with
  // the present count.
  panel.liveIF = Input(lives, "liveIF", "Lives", Column(0), 1);
  button(lives, "SetLives", "Set lives", Column(1), 1, kHalfWidth, &MenuCheatsPanel::SetLives);
  button(lives, "InfLives", fmt::format("{} minutes of unlimited lives", kInfiniteLivesMinutes),
         kMargin, 2.4f, kWholeWidth, &MenuCheatsPanel::InfLives);

  // Boosters.
  Node& boosters = *pages[2];
  // Fills two columns row by row. Seven boosters take rows 0 to 3, and the seventh stands alone on
  // the left, which leaves the right of row 3 free for the button. An eighth booster would land on
  // that button.
  for (int i = 0; i < static_cast<int>(kBoosterRows.size()); ++i) {
    panel.boosterInputs[i] =
        Input(boosters, kBoosterRows[i].name, kBoosterRows[i].label, Column(i % 2), i / 2);
  }
  button(boosters, "SetBoosterCount", "Set boosters", Column(1), 3, kHalfWidth,
         &MenuCheatsPanel::SetBoosterCount);
  Heading(boosters, "PreGame", "Next level starts with", 4.3f);
  for (int i = 0; i < static_cast<int>(kPreGameRows.size()); ++i) {
    panel.preGameToggles[i] = AddEditorToggle(boosters, kPreGameRows[i].name, kPreGameRows[i].label,
                                              At(Column(0), 5 + i, 200, 24));
  }
  button(boosters, "SetPreGameBooster", "Arm them", Column(1), 5, kHalfWidth,
         &MenuCheatsPanel::SetPreGameBooster);

  // Cards and the heroes' levels.
  Node& cards = *pages[3];
  // Twenty-two cards in two columns fill rows 0 to 10, so the button below goes to row 11. More
  // cards would push into the hero levels.
  for (int i = 0; i < static_cast<int>(kCardRows.size()); ++i) {
    panel.cardInputs[i] = Input(cards, kCardRows[i].name, kCardRows[i].label, Column(i % 2), i / 2);
  }
  button(cards, "SetCardCount", "Set cards", Column(1), 11, kHalfWidth,
         &MenuCheatsPanel::SetCardCount);
  Heading(cards, "CatLevels", "Hero levels", 11);
  // Nine heroes take rows 12 to 16, the ninth alone on the left with its button beside it. The
  // name is kept in a local string because Input takes a plain character pointer, which must stay
  // valid during the call.
  for (int i = 0; i < 9; ++i) {
    const std::string name = fmt::format("catsCat{}IF", i + 1);
    panel.catInputs[i] =
        Input(cards, name.c_str(), fmt::format("Cat {}", i + 1), Column(i % 2), 12 + i / 2);
  }
  button(cards, "SetCatLevel", "Set levels", Column(1), 16, kHalfWidth,
         &MenuCheatsPanel::SetCatLevel);

  // Daily quests.
  Node& quests = *pages[4];
  // One row per quest category, id on the left and progress on the right; index 0 gives the names
  // dailyQSoloIDIF and dailyQSoloAmountIF.
  for (int i = 0; i < 3; ++i) {
    const std::string idName = fmt::format("dailyQ{}IDIF", kQuestNames[i]);
    const std::string amountName = fmt::format("dailyQ{}AmountIF", kQuestNames[i]);
    panel.questIdInputs[i] =
        Input(quests, idName.c_str(), fmt::format("{} id", kQuestNames[i]), Column(0), i);
    panel.questAmountInputs[i] =
        Input(quests, amountName.c_str(), fmt::format("{} done", kQuestNames[i]), Column(1), i);
  }
  button(quests, "SetQuest", "Set quests", Column(1), 3, kHalfWidth, &MenuCheatsPanel::SetQuest);
  panel.dailyQResetToggle =
      AddEditorToggle(quests, "dailyQResetToggle", "New quests", At(Column(0), 4.5f, 200, 24));
  button(quests, "NewQuest", "Renew", Column(1), 4.5f, kHalfWidth, &MenuCheatsPanel::NewQuest);

  // Events and the daily gift.
  Node& events = *pages[5];
  button(events, "EnableAcorn", "Streak, feast and kitty bank", kMargin, 0, kWholeWidth,
         &MenuCheatsPanel::EnableAcorn);
  // The container stretches over the whole page, so row numbers inside it mean the same as on the
  // page itself: its rows 1 to 3 follow directly under the button in row 0.
  Node& container = AddRect(events, "eventContainer", Place::Stretch()).GetNode();
  panel.eventContainer = container;
  button(container, "AcornValueClicked", "Streak value", Column(0), 1, kHalfWidth,
         &MenuCheatsPanel::AcornValueClicked);
  panel.textAcornValue = Caption(container, "textAcornValue", "0", Column(1), 1);
  button(container, "KittyValueClicked", "Kitty value", Column(0), 2, kHalfWidth,
         &MenuCheatsPanel::KittyValueClicked);
  panel.textKittyValue = Caption(container, "textKittyValue", "0", Column(1), 2);
  button(container, "FireworkValueClicked", "Festival value", Column(0), 3, kHalfWidth,
         &MenuCheatsPanel::FireworkValueClicked);
  panel.festivalTitle =
      Caption(container, "festivalTitle", "VictoryFeast", Column(1), 3, kHalfWidth * 0.75f);
  panel.textFireWorkValue = Caption(container, "textFireWorkValue", "0",
                                    Column(1) + kHalfWidth * 0.8f, 3, kHalfWidth * 0.2f);
  // The value buttons stay hidden until EnableAcorn has called for the events they change.
  container.SetActive(false);
  Heading(events, "Offers", "Offers and the daily gift", 4.3f);
  button(events, "ActivateHalloween", "Seasonal offer, 12 hours", kMargin, 5, kWholeWidth,
         &MenuCheatsPanel::ActivateHalloween);
  button(events, "EnableSOAP", "Adventurer pack, 5 minutes", kMargin, 6, kWholeWidth,
         &MenuCheatsPanel::EnableSOAP);
  button(events, "SetDailyGiftStreak", "Daily gift day", Column(0), 7, kHalfWidth,
         &MenuCheatsPanel::SetDailyGiftStreak);
  panel.dailyGiftStreakText = Caption(events, "dailyGiftStreakText", "-", Column(1), 7);
  button(events, "OpenDailyGift", "Open the daily gift", Column(0), 8, kHalfWidth,
         &MenuCheatsPanel::OpenDailyGift);
  button(events, "EnableDailyGiftButton", "Show its button", Column(1), 8, kHalfWidth,
         &MenuCheatsPanel::EnableDailyGiftButton);

  // The shop and the star chests.
  Node& shop = *pages[6];
  // Indices 0 to 5 are the packs in the left column and 6 to 11 the gem packs in the right. The
  // remainder restarts the numbering, so index 6 becomes shopGem1Toggle in row 0. SetShop sends
  // this same index as the shop's row, so the order here decides what is granted.
  for (int i = 0; i < 12; ++i) {
    const bool isPack = i < 6;
    const std::string name = fmt::format("{}{}Toggle", isPack ? "shopPack" : "shopGem", i % 6 + 1);
    const std::string label = fmt::format("{} {}", isPack ? "Pack" : "Gem pack", i % 6 + 1);
    panel.shopToggles[i] =
        AddEditorToggle(shop, name, label, At(Column(isPack ? 0 : 1), i % 6, 200, 24));
  }
  button(shop, "SetShop", "Grant them", Column(1), 6, kHalfWidth, &MenuCheatsPanel::SetShop);
  Heading(shop, "Chests", "Star chests", 7.3f);
  // The label shows the same star total that SetChestOpen gives the player.
  for (int i = 0; i < 3; ++i) {
    const std::string name = fmt::format("chestsChest{}Toggle", i + 1);
    panel.chestToggles[i] =
        AddEditorToggle(shop, name, fmt::format("Chest {} ({} stars)", i + 1, kStarChestTotals[i]),
                        At(Column(0), 8 + i, 220, 24));
  }
  button(shop, "SetChestOpen", "Open them", Column(1), 8, kHalfWidth,
         &MenuCheatsPanel::SetChestOpen);

  // The rest: analytics, ads, reminders, the time scale.
  Node& other = *pages[7];
  panel.adjsutEventsToggle =
      AddEditorToggle(other, "adjsutEventsToggle", "Attribution events", At(Column(0), 0, 240, 24));
  // The handler ignores the new value it is given, since the method reads the toggle itself. The
  // analytics toggle below works the same way.
  panel.adjsutEventsToggle->onValueChanged.Add(panel, [&panel](bool) { panel.SetInfLife(); });
  panel.toggleBrontelEvents =
      AddEditorToggle(other, "toggleBrontelEvents", "Analytics events", At(Column(1), 0, 240, 24));
  panel.toggleBrontelEvents->onValueChanged.Add(panel,
                                                [&panel](bool) { panel.SetBrontelEvents(); });
  button(other, "TestAds", "Ads test suite", kMargin, 1.3f, kWholeWidth, &MenuCheatsPanel::TestAds);
  button(other, "TestNotif", "Schedule every reminder", Column(0), 2.3f, kHalfWidth,
         &MenuCheatsPanel::TestNotif);
  button(other, "ListNotif", "List reminders", Column(1), 2.3f, kHalfWidth,
         &MenuCheatsPanel::ListNotif);
  Heading(other, "TimeScale", "Time scale", 3.6f);
  constexpr float kScaleButton = 110;
  button(other, "DecreaseGameTimeScale", "- 0.1", kMargin, 4.6f, kScaleButton,
         &MenuCheatsPanel::DecreaseGameTimeScale);
  panel.timeScaleText = AddLabel(other, "TimeScaleText", GameTimeScaleText(),
                                 At(kMargin + kScaleButton + 6, 4.6f, 80), editor::kTitleFontSize,
                                 editor::kLabelStyle);
  button(other, "IncreaseGameTimeScale", "+ 0.1", kMargin + kScaleButton + 92, 4.6f, kScaleButton,
         &MenuCheatsPanel::IncreaseGameTimeScale);
  button(other, "ResetGameTimeScale", "1.0", kMargin + 2 * kScaleButton + 98, 4.6f, kScaleButton,
         &MenuCheatsPanel::ResetGameTimeScale);

  // Hangs on the body and not on a page, so a notice stays in view when the tab is changed.
  panel.notice =
      AddParagraph(body, "Notice", "", {Anchor::Bottom, {0, 6}, {kWholeWidth, 44}, {0.5f, 0}},
                   editor::kLabelFontSize, editor::kLabelStyle);

  // Lets the menu ask for fresh values without knowing the inputs.
  menu.fillInputs.Set(panel, [&panel] { panel.FillInputs(); });
  // Comes last because the lists of pages and marks are moved away here. The page references used
  // above point at the nodes, not into the list, and so are not affected by the move.
  menu.AttachPanel(self, std::move(pages), std::move(marks), marker);
  return panel;
}

void MenuCheatsPanel::ShowNotice(std::string_view text, bool isProblem) {
  // The log gets the text before the label is looked for, so a message is not lost when there is
  // no label.
  if (isProblem) {
    LogWarning("Developer mode: {}", text);
  } else {
    LogInfo("Developer mode: {}", text);
  }
  if (!notice) return;
  notice->SetText(text);
  notice->style.Edit().faceColor = isProblem ? kProblemColor : kDoneColor;
  // The timer of the previous notice has to go before a new one starts. Without this, a notice
  // shown 4 seconds after another would be wiped after 2 seconds by the older timer instead of
  // staying its full 6. The instance id keeps one panel from stopping another panel's timer.
  KillTweens(TweenId("cheatNotice", GetNode().InstanceId()));
  After(kNoticeSeconds, [this] {
    if (notice) notice->SetText("");
  }).Id(TweenId("cheatNotice", GetNode().InstanceId()));
}

// Overwrites the text of these inputs with stored values. As Answered calls this after each
// success, a number typed in another of these inputs but not yet sent is replaced too.
void MenuCheatsPanel::FillInputs() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  ShowNumber(playerDataLevelIF, player.GetPlayerLevel(false));
  ShowNumber(playerDataGemIF, player.GetGemCount());
  ShowNumber(playerDataLiveIF, LivesManager::Instance().GetLifeCount());
  ShowNumber(playerDataStarIF, player.GetStarCount());
  for (int i = 0; i < static_cast<int>(kBoosterRows.size()); ++i) {
    const BoosterItemData* booster = player.GetBoosterDataByType(kBoosterRows[i].type);
    // A booster the player has no record of counts as 0.
    ShowNumber(boosterInputs[i], booster ? booster->count : 0);
  }
  const PlayerQuestData& questData = player.GetQuestData();
  // Pointers into the player's quest data, in the order of kQuestNames, so that one loop can serve
  // three separately named members.
  const std::array slots{&questData.solo, &questData.hero, &questData.clan};
  for (int i = 0; i < 3; ++i) {
    ShowNumber(questIdInputs[i], slots[i]->quest.questID);
    ShowNumber(questAmountInputs[i], slots[i]->progressCount);
  }
  for (int i = 0; i < static_cast<int>(kCardRows.size()); ++i) {
    ShowNumber(cardInputs[i], player.GetCardCount(kCardRows[i].type));
  }
  // The hero levels borrow the first nine card rows for their types.
  for (int i = 0; i < 9; ++i) ShowNumber(catInputs[i], player.GetCatLevel(kCardRows[i].type));
  if (timeScaleText) timeScaleText->SetText(GameTimeScaleText());
}

// Reads an input and, when the text does not parse, shows a problem notice with the node's name
// and the text as typed. A caller that gets nothing can therefore just stop, without a message of
// its own.
std::optional<int> MenuCheatsPanel::Read(const NumberInput& input) {
  const std::string text = input.GetText();
  std::optional<int> value = ParseCheatNumber(text);
  if (!value)
    ShowNotice(fmt::format("{} holds \"{}\", which is no whole number", input.GetNode().name, text),
               true);
  return value;
}

// The common end of the CheatServer requests. A refusal shows the server's reason and leaves the
// inputs as typed, so the tester can correct them; a success shows the given text and refills
// them.
void MenuCheatsPanel::Answered(const CheatAnswer& answer, std::string_view done) {
  if (!answer.done) {
    ShowNotice(answer.why, true);
    return;
  }
  ShowNotice(done);
  FillInputs();
}

// Called after changes made directly to local data, such as stars and events. The actions that go
// through CheatServer do not need it here.
void MenuCheatsPanel::PushProfile() { PlayfabProfile::Instance().SyncRemoteToLocal(); }

// The player.

void MenuCheatsPanel::SetLevelFrom(const NumberInput& input) {
  const std::optional<int> level = Read(input);
  if (!level) return;
  // Both ends are allowed: with a last level of 500, 1 and 500 are sent while 0 and 501 are
  // refused before a request is made.
  const int last = GeneralHelper::Instance().maxLevel;
  if (*level < 1 || *level > last) {
    ShowNotice(fmt::format("Level {} is refused: levels go from 1 to {}", *level, last), true);
    return;
  }
  // The level is copied into the callback, because the local optional is gone once this method
  // returns.
  CheatServer::Instance().SetLevel(*level, *this, [this, level = *level](const CheatAnswer& a) {
    Answered(a, fmt::format("The player is at level {}", level));
    // After a refusal the player's mode and the menu stay as they were.
    if (!a.done) return;
    // A level of the campaign is played as itself again, not as a bonus level past the last.
    PlayerDataManager::Instance().isRandomLevelActive = false;
    ShowLevelOnMenu();
  });
}

void MenuCheatsPanel::ShowLevelOnMenu() {
  // Does nothing in a scene without the main menu's controller.
  if (auto* menu = InScene<MainMenuSceneController>(*this)) menu->PlayerLevelChanged();
}

void MenuCheatsPanel::SetPlayerLevel() { SetLevelFrom(*playerDataLevelIF); }
void MenuCheatsPanel::LoadLevel() { SetLevelFrom(*levelIF); }

void MenuCheatsPanel::SetGemCount() {
  const std::optional<int> gems = Read(*playerDataGemIF);
  if (!gems) return;
  // This number replaces the count, so it must not be negative; 0 is allowed and empties the
  // purse.
  if (*gems < 0) {
    ShowNotice(fmt::format("{} gems is refused: a count is 0 or more", *gems), true);
    return;
  }
  CheatServer::Instance().SetGems(*gems, *this, [this, gems = *gems](const CheatAnswer& a) {
    Answered(a, fmt::format("The player has {} gems", gems));
  });
}

void MenuCheatsPanel::SetGem() {
  const std::optional<int> gems = Read(*gemIF);
  if (!gems) return;
  // The number is a change and not a total: 50 typed by a player with 200 gems asks for 250 in
  // all. It is sent as typed, without the lower bound that SetGemCount applies.
  CheatServer::Instance().AddGems(*gems, *this, [this, gems = *gems](const CheatAnswer& a) {
    Answered(a, fmt::format("{} gems added", gems));
  });
}

void MenuCheatsPanel::SetStarCount() {
  const std::optional<int> stars = Read(*playerDataStarIF);
  if (!stars) return;
  // Changes the local player first and then pushes the profile. There is no answer to wait for, so
  // the notice and the refill follow at once.
  PlayerDataManager::Instance().SetStarCount(*stars);
  PushProfile();
  ShowNotice(fmt::format("The player has {} stars", *stars));
  FillInputs();
}

// Lives.

void MenuCheatsPanel::ChangeLives(const NumberInput& input) {
  const std::optional<int> lives = Read(input);
  if (!lives) return;
  // The lives go to the server with the profile's ordinary push.
  LivesManager::Instance().SetLifeCount(*lives, false);
  ShowNotice(fmt::format("The player has {} lives", *lives));
  FillInputs();
}

void MenuCheatsPanel::SetLifeCount() { ChangeLives(*playerDataLiveIF); }
void MenuCheatsPanel::SetLives() { ChangeLives(*liveIF); }

void MenuCheatsPanel::InfLives() {
  LivesManager::Instance().InfiteLives(kInfiniteLivesMinutes);
  ShowNotice(fmt::format("{} minutes of unlimited lives", kInfiniteLivesMinutes));
  FillInputs();
}

// Boosters, cards and heroes: what was read before a bad input is applied.

void MenuCheatsPanel::SetBoosterCount() {
  std::vector<std::pair<BoosterType, int>> counts;
  for (int i = 0; i < static_cast<int>(kBoosterRows.size()); ++i) {
    const std::optional<int> count = Read(*boosterInputs[i]);
    // Stops at the first bad input but keeps the earlier ones. If Double, the third, does not
    // parse, Disco and Triple are still sent, while Double and the rows after it are left out.
    if (!count) break;
    counts.emplace_back(kBoosterRows[i].type, *count);
  }
  // Reached with nothing when the very first input is bad; Read has already shown why, so no
  // request is sent.
  if (counts.empty()) return;
  CheatServer::Instance().SetBoosters(std::move(counts), *this, [this](const CheatAnswer& a) {
    Answered(a, "The boosters are set");
  });
}

void MenuCheatsPanel::SetPreGameBooster() {
  std::vector<std::pair<BoosterType, int>> armed;
  // The views point at string literals in the table, which last for the whole run, so the callback
  // may keep them.
  std::vector<std::string_view> flags;
  for (int i = 0; i < static_cast<int>(kPreGameRows.size()); ++i) {
    if (!preGameToggles[i]->IsOn()) continue;
    // One of each ticked booster is asked for. The two lists grow together, so each flag belongs
    // to a booster that was requested.
    armed.emplace_back(kPreGameRows[i].type, 1);
    flags.push_back(kPreGameRows[i].flag);
  }
  if (armed.empty()) {
    ShowNotice("No pre-game booster is ticked", true);
    return;
  }
  CheatServer::Instance().SetBoosters(std::move(armed), *this,
                                      [this, flags = std::move(flags)](const CheatAnswer& a) {
                                        // The flags are set only once the grant has succeeded; set
                                        // earlier, they could arm a booster that the player was
                                        // not given.
                                        if (a.done) {
                                          for (std::string_view flag : flags)
                                            Prefs().SetInt(flag, 1);
                                        }
                                        Answered(a, "The next level starts with them");
                                      });
}

void MenuCheatsPanel::SetCardCount() {
  std::vector<std::pair<CardType, int>> counts;
  for (int i = 0; i < static_cast<int>(kCardRows.size()); ++i) {
    const std::optional<int> count = Read(*cardInputs[i]);
    // As with the boosters, the rows before a bad input are still sent.
    if (!count) break;
    counts.emplace_back(kCardRows[i].type, *count);
  }
  if (counts.empty()) return;
  CheatServer::Instance().SetCardCounts(
      std::move(counts), *this, [this](const CheatAnswer& a) { Answered(a, "The cards are set"); });
}

void MenuCheatsPanel::SetCatLevel() {
  std::vector<std::pair<CardType, int>> levels;
  for (int i = 0; i < 9; ++i) {
    const std::optional<int> level = Read(*catInputs[i]);
    if (!level) break;
    // Input i belongs to card row i, which is why the cats must lead that table.
    levels.emplace_back(kCardRows[i].type, *level);
  }
  if (levels.empty()) return;
  CheatServer::Instance().SetCardLevels(std::move(levels), *this, [this](const CheatAnswer& a) {
    Answered(a, "The heroes' levels are set");
  });
}

// Daily quests.

void MenuCheatsPanel::SetQuest() {
  QuestManager* quests = InScene<QuestManager>(*this);
  if (!quests) return;
  // Applies one category at a time and returns at the first bad input. If Hero's amount does not
  // parse, Solo has already been changed, Hero and Clan have not, and Read's notice stays because
  // the closing lines are skipped.
  for (int i = 0; i < 3; ++i) {
    const std::optional<int> id = Read(*questIdInputs[i]);
    if (!id) return;
    const std::optional<int> amount = Read(*questAmountInputs[i]);
    if (!amount) return;
    quests->SetQuestForCheat(*id, kQuestCategories[i], *amount);
  }
  ShowNotice("The quests are set");
  FillInputs();
}

void MenuCheatsPanel::NewQuest() {
  QuestManager* quests = InScene<QuestManager>(*this);
  // The toggle serves as a confirmation: unless it is ticked, Renew does nothing.
  if (!quests || !dailyQResetToggle->IsOn()) return;
  quests->CheatNewQuest();
  ShowNotice("New quests");
  FillInputs();
}

// Events: what they hold goes to the server with the profile's push.

void MenuCheatsPanel::EnableAcorn() {
  if (auto* events = InScene<MVGameEventManager>(*this)) events->EventForCheat();
  if (eventContainer) eventContainer->SetActive(true);
  PushProfile();
  ShowNotice("A streak, a feast and a kitty bank run for three days");
}

void MenuCheatsPanel::AcornValueClicked() {
  // The remainder wraps the value, so 3 is followed by 0.
  acornValue = (acornValue + 1) % kAcornValues;
  textAcornValue->SetText(std::to_string(acornValue));
  if (auto* events = InScene<MVGameEventManager>(*this))
    events->CheatChangeEventValues(acornValue, 0, MVEventType::Streak);
  PushProfile();
}

void MenuCheatsPanel::KittyValueClicked() {
  kittyValue += kKittyStep;
  // The test is for above the top, so 2000 itself is shown and used; the next tap makes 2100 and
  // resets to 0.
  if (kittyValue > kKittyTop) kittyValue = 0;
  textKittyValue->SetText(std::to_string(kittyValue));
  if (auto* events = InScene<MVGameEventManager>(*this))
    events->CheatChangeEventValues(kittyValue, 0, MVEventType::KittyBank);
  PushProfile();
}

void MenuCheatsPanel::FireworkValueClicked() {
  // Counts taps without wrapping; the remainder by 3 is the value shown and sent. For example, a
  // tap that takes it from 2 to 3 moves festivalCounter from 0 to 1, chooses FireworkFestival with
  // kind 1 and shows 0. The next two taps show 1 and 2 for the same festival, so twelve taps pass
  // through all four kinds.
  ++festivalValue;
  // A reference into the shared timed events, not a copy: the assignment below changes the feast
  // itself.
  int& kind = TimedEvents::Instance().victoryFeast.feastOrFireworkKind;
  if (festivalValue % 3 == 0) {
    ++festivalCounter;
    const FestivalKind& next = kFestivalKinds[festivalCounter % 4];
    festivalTitle->SetText(next.title);
    eventType = next.type;
    // HiddenTreasure and RescueMission carry -1 and leave the feast's kind as it was. That older
    // kind is still passed along below, together with their own event type.
    if (next.feastOrFireworkKind >= 0) kind = next.feastOrFireworkKind;
  }
  textFireWorkValue->SetText(std::to_string(festivalValue % 3));
  if (auto* events = InScene<MVGameEventManager>(*this))
    events->CheatFestivalKindEvents(festivalValue % 3, eventType, kind);
  PushProfile();
}

void MenuCheatsPanel::ActivateHalloween() {
  HalloweenSymbol* symbol = InScene<HalloweenSymbol>(*this);
  if (!symbol) {
    ShowNotice("The menu has no seasonal offer's button", true);
    return;
  }
  // The button reads its end as it comes on, against the game's clock, which runs as the server's
  // and not as the device's: twelve hours on that clock.
  PlayfabProfile::Instance().seasonalOfferEnd =
      MVTimeManager::Instance().GetServerTime() + kHalloweenHours;
  // A symbol that is already showing would not be enabled again by SetActive, so its OnEnable is
  // called by hand to pick up the new end. In both branches the end has to be stored beforehand.
  if (symbol->GetNode().IsActiveInHierarchy()) {
    symbol->OnEnable();
  } else {
    symbol->GetNode().SetActive(true);
  }
  ShowNotice("The seasonal offer ends in 12 hours");
}

void MenuCheatsPanel::OpenDailyGift() {
  if (auto* events = InScene<MainMenuEventController>(*this)) events->DailyGiftCheatOpen();
  // The panel is closed so that it does not cover the gift. The check matters because the call is
  // the menu's button handler, which is wanted here only while the panel is open.
  if (menu && menu->IsPanelOpen()) menu->CheatButtonClicked();
}

void MenuCheatsPanel::SetDailyGiftStreak() {
  ++dailyGiftStreak;
  dailyGiftStreakText->SetText(std::to_string(dailyGiftStreak));
  // The new day is written to the preferences with each tap; no separate step confirms it.
  Prefs().SetInt(kDailyGiftStreakKey, dailyGiftStreak);
}

void MenuCheatsPanel::EnableDailyGiftButton() {
  if (auto* events = InScene<MainMenuEventController>(*this)) events->CheatEnableDailyGiftButton();
  ShowNotice("The daily gift's button shows");
}

void MenuCheatsPanel::EnableSOAP() {
  MainMenuEventController* events = InScene<MainMenuEventController>(*this);
  if (!events) return;
  events->EnableSOAPForCheat();
  // The symbol is optional in the controller, so it is tested before being shown.
  if (events->catDaySymbol) events->catDaySymbol->SetActive(true);
  ShowNotice("The adventurer pack runs for 5 minutes");
}

// The shop and the star chests.

void MenuCheatsPanel::SetShop() {
  bool any = false;
  for (int row = 0; row < static_cast<int>(shopToggles.size()); ++row) {
    if (!shopToggles[row]->IsOn()) continue;
    any = true;
    // Each ticked row is its own request with its own answer, so one may be refused while another
    // is granted, and the notice on the panel is that of the latest answer. The row is captured by
    // value, since the loop goes on counting.
    CheatServer::Instance().GrantShopRow(row, *this, [this, row](const CheatAnswer& a) {
      Answered(a, fmt::format("The shop's row {} is granted", row));
    });
  }
  if (!any) ShowNotice("No pack is ticked", true);
}

void MenuCheatsPanel::SetChestOpen() {
  // The queue may be null. Stars and progress are then still set, and only the bar's animation is
  // left out.
  MainMenuAnimationController* queue = InScene<MainMenuAnimationController>(*this);
  PlayerDataManager& player = PlayerDataManager::Instance();
  bool any = false;
  for (int i = 0; i < static_cast<int>(chestToggles.size()); ++i) {
    if (!chestToggles[i]->IsOn()) continue;
    any = true;
    if (queue) queue->isStarChestDone = false;
    player.SetShowStarProgress(3);
    // The count is set, not added, so with several chests ticked each total replaces the one
    // before and the last ticked chest decides what remains. It is set before InitReward is
    // called, so the bar starts from the new count.
    player.SetStarCount(kStarChestTotals[i]);
    if (queue && queue->starsToProgressBar) {
      // The bar's node is switched on before its reward is started.
      queue->starsToProgressBar->GetNode().SetActive(true);
      queue->starsToProgressBar->InitReward();
    }
  }
  PushProfile();
  FillInputs();
  // The bar holds every tap off while its stars fly and its chest opens: the panel goes first, so
  // that its own close is not held off over them.
  if (any && menu && menu->IsPanelOpen()) menu->CheatButtonClicked();
}

// Level 61, with the hero panel that the shipped level asks for.

void MenuCheatsPanel::ResetMaxLevel() {
  // Starts the hero panel's refresh and goes on at once. The refresh reads the level itself, so it
  // does not depend on the server's answer to the request below.
  Run(RefreshHeroPanel());
  CheatServer::Instance().SetLevel(kMaxLevelJump, *this, [this](const CheatAnswer& a) {
    Answered(a, fmt::format("The player is at level {}", kMaxLevelJump));
    if (a.done) ShowLevelOnMenu();
  });
}

// Runs over several frames: it waits for the level to load, pauses briefly, then hands the level's
// hero data to the selection panel. Without such a panel in the scene it ends at once.
Routine MenuCheatsPanel::RefreshHeroPanel() {
  const Ref<HeroSelectionPanel> heroes = InScene<HeroSelectionPanel>(*this);
  if (!heroes) co_return;
  const auto load = BasicMatch3::LoadLevel(kMaxLevelJump);
  while (!load->isDone) co_await NextTick();
  // Being done does not mean success. A load that failed has no level, and its error goes into the
  // notice.
  if (!load->level) {
    ShowNotice(fmt::format("Level {} cannot be read: {}", kMaxLevelJump, load->error), true);
    co_return;
  }
  const BasicMatch3::LevelData level = *load->level;
  co_await Seconds(0.1f);
  // Checked again after the waits, because the panel can have been destroyed in the meantime, for
  // example by a change of scene.
  if (!heroes) co_return;
  heroes->Initialize(level.catMainMenuData, level.catGroup, level.catRecommended,
                     /*chapterCompleted=*/true);
}

// The server's test level.

void MenuCheatsPanel::LoadPlayfabTestLevel() {
  BackendClient::Instance().Send(
      api::kTitleData, api::KeysRequest{}, *this,
      [this](const api::DataReply& reply) {
        const auto found = reply.data.find(std::string(kTestLevelKey));
        // A reply can succeed and still lack the key, so this is handled apart from the error
        // callback below.
        if (found == reply.data.end()) {
          LogDebug("No Data");
          ShowNotice("The server's title data holds no testLevel", true);
          return;
        }
        // A level that cannot be played is refused here, before the menu is left for it.
        try {
          // Parsed only to see whether it throws; the result is dropped, and the level scene is
          // handed the text itself.
          BasicMatch3::ParseLevel(found->second);
        } catch (const BasicMatch3::LevelError& error) {
          ShowNotice(fmt::format("The server's testLevel is no level: {}", error.what()), true);
          return;
        }
        // Must be stored before the scene is loaded, since it is how the text gets across the
        // change of scene.
        TheSceneHandOver().testLevelString = found->second;
        // Tweens are stopped before the pooled objects are released, so that none goes on moving
        // an object that has been given back. The second call ends any that were started during
        // the release.
        KillAllTweens();
        BasicMatch3::Pool().ReleaseAllObjects(true);
        KillAllTweens();
        TheWorld().LoadScene(scenes::kLevel);
      },
      [this](const BackendError& error) {
        ShowNotice(fmt::format("The title data cannot be read: {}", error.Report()), true);
      });
}

// The reset of everything: the server's account first, so that the next login starts afresh too.

void MenuCheatsPanel::DeleteCache() {
  CheatServer::Instance().ResetAccount(*this, [this](const CheatAnswer& a) {
    // When the server refuses, the local state is left whole, so account and device do not drift
    // apart.
    if (!a.done) {
      ShowNotice(a.why, true);
      return;
    }
    ResetStoredState();
  });
}

void MenuCheatsPanel::ResetStoredState() {
  LivesManager::Instance().SetLifeCount(5, false);
  PlayerDataManager::Instance().ResetPrefs();
  LivesManager::Instance().ResetPrefs();
  // Comes after the managers' own resets, so anything they wrote to the preferences on the way is
  // deleted as well.
  Prefs().DeleteAll();
  ShowNotice("Everything stored is gone; the next start is a new player's");
}

// Analytics, ads and reminders.

void MenuCheatsPanel::SetInfLife() {
  AdjustEventManager& attribution = AdjustEventManager::Instance();
  // Bound to the attribution toggle; it touches no lives. The flag is stored before the check
  // below is called, so the check can see the new choice.
  attribution.canSendAdjustEventsWithCheat = adjsutEventsToggle->IsOn();
  attribution.CheckAdjustEventsBool();
}

void MenuCheatsPanel::SetBrontelEvents() {
  // Takes the toggle's state as it is now, so turning it off again also clears the flag.
  BrontelEventManager::Instance().sendEventWhileCheatsOn = toggleBrontelEvents->IsOn();
}

void MenuCheatsPanel::TestAds() {
  LogDebug("Admost test suite");
  AdmostManager::Instance().AdmostTestSuite();
}

void MenuCheatsPanel::TestNotif() {
  MVLocalNotification::TestNotifications();
  ShowNotice("One reminder of each kind is scheduled");
}

void MenuCheatsPanel::ListNotif() { MVLocalNotification::ListNotifications(); }

// The time scale.

void MenuCheatsPanel::DecreaseGameTimeScale() {
  // The namespace must be written out: inside the class the bare name finds this method itself,
  // which would then call itself without end. The same holds for the two methods below.
  devtools::DecreaseGameTimeScale();
  // The scale is kept outside the panel, so the text is read back after the change instead of
  // being worked out here.
  timeScaleText->SetText(GameTimeScaleText());
}
void MenuCheatsPanel::IncreaseGameTimeScale() {
  devtools::IncreaseGameTimeScale();
  timeScaleText->SetText(GameTimeScaleText());
}
void MenuCheatsPanel::ResetGameTimeScale() {
  devtools::ResetGameTimeScale();
  timeScaleText->SetText(GameTimeScaleText());
}

}  // namespace mv::devtools
