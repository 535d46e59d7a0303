/*
 * Builds the level's developer panel in code and carries out what its buttons ask. OnCreate lays
 * out the button, the tabs and their pages; OnStart then switches it all off when cheats are not
 * active, or shows the panel at once after a jump made from the level list. Choosing a drop turns
 * the player's touch off, and Update places the chosen piece on the tile under the held pointer
 * until the selection is cleared. Jumps and restarts leave their marks in preferences, player data
 * or GeneralHelper and reload the scene through ReloadLevel.
 */
#include "editor/devtools/level_cheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "backend/cheats/cheat_server.h"
#include "board/drops/difficulty_manager.h"
#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "editor/devtools/game_time_scale.h"
#include "editor/editor_pictures.h"
#include "editor/widgets/editor_style.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/pointer.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "foundation/sorting_layers.h"
#include "foundation/time/date_time.h"
#include "foundation/widgets/safe_area.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "level_entry/pre_game_booster_keys.h"
#include "obstacles/bird_cage/bird_cage_prefab.h"
#include "platform/platform.h"
#include "play/board_input.h"
#include "play/developer_hooks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::devtools {
namespace {

using BasicMatch3::DropType;
using BasicMatch3::ObstacleType;
using BasicMatch3::TileType;
namespace Keys = PreGameBoosterKeys;

// ---- Look -------------------------------------------------------------------------------------

/// The panel's size on the reference screen; the fit scale makes it larger or smaller.
constexpr Vec2 kPanelSize{1040, 610};
/// Where it stands: at the top of the screen, over the HUD and the rats, so that the board stays
/// open to the held pointer.
constexpr float kPanelTop = 12;
constexpr int kPanelOrder = 100;
/// The button: under the open panel, over a tutorial's shade.
constexpr Sorting kButtonSorting{Layer::Tutorial, kPanelOrder - 1};
/// The button while a popup is open: over the HUD's bars, under the popup's shade
/// (`kPopupSorting`).
constexpr Sorting kButtonUnderPopupSorting{Layer::HUD, 9};
constexpr float kTabHeight = 78;
constexpr float kButtonHeight = 74;
constexpr float kGap = 10;
constexpr float kFontSize = 30;
constexpr float kSmallFontSize = 24;
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
/// The rats' shadows while the backgrounds are white.
constexpr Color kShadowGreen{0, 0.39f, 0, 0.78f};
constexpr TextStyle kNoticeStyle{.faceColor = {1, 0.62f, 0.52f, 1}};

// The index is the tab's number, and BuildPanel fills pages_ in the same order: 2, "Levels", is
// the page of level buttons.
constexpr std::array<const char*, Cheats::kTabCount> kTabNames{"Drops", "Level", "Levels", "Debug"};

// ---- Timings ------------------------------------------------------------------------------------

constexpr float kTabMarkerSeconds = 0.2f;
// Closing shrinks from 0.1 to 0.4 s and fades from 0.22 to 0.4 s. Both end together, so the end of
// the shrink can hide the panel without cutting the fade short.
constexpr float kCloseFadeDelay = 0.22f, kCloseFadeSeconds = 0.18f;
constexpr float kCloseScaleDelay = 0.1f, kCloseScaleSeconds = 0.3f, kClosedScale = 0.3f;
// Opening fades from 0.15 to 0.3 s and grows from 0.2 to 0.5 s, so the panel is opaque before it
// has its full size.
constexpr float kOpenFadeDelay = 0.15f, kOpenFadeSeconds = 0.15f;
constexpr float kOpenScaleDelay = 0.2f, kOpenScaleSeconds = 0.3f, kOpeningScale = 0.5f;

/// The offsets of the jump buttons of the level tab.
constexpr std::array<int, 6> kGotoOffsets{-10, -5, -1, 1, 5, 10};

// ---- Drop names, for the difficulty readout and the spawner log --------------------------------

constexpr std::array<std::string_view, BasicMatch3::kDropTypeCount> kDropNames{
    "None",
    "Red",
    "Yellow",
    "Purple",
    "Blue",
    "Turquoise",
    "Green",
    "Random",
    "RandomSame",
    "SingleFirework",
    "DoubleFireworkHorizontal",
    "DoubleFireworkVertical",
    "TripleFirework",
    "DiscoBall",
    "Firefly",
    "Firefly4",
    "Cheese",
    "OwlEgg",
    "DiscoFlower",
    "DiscoFlowerEmpty"};

// The enum's value is the index, so kDropNames must keep the order of DropType. A value past the
// end gives "?", and so does a negative one, which turns into a huge index.
std::string_view DropName(DropType type) {
  const auto n = static_cast<std::size_t>(type);
  return n < kDropNames.size() ? kDropNames[n] : std::string_view("?");
}

std::string_view DifficultyName(BasicMatch3::DynamicDifficultyType type) {
  switch (type) {
    case BasicMatch3::DynamicDifficultyType::Easy:
      return "Easy";
    case BasicMatch3::DynamicDifficultyType::Hard:
      return "Hard";
    default:
      return "Normal";
  }
}

/// A ratio in the general form, up to seven significant digits: 0.25, 0.1666667.
std::string RatioText(float ratio) { return fmt::format("{:.7g}", ratio); }

/// Up to 1.1 for a screen wider than it is tall, smaller for one less tall than 16:9.
float FitScale() {
  // r is height over width. A screen of 1600 by 900 has r 0.56 and gets 1.1; one with r 1.5 gets
  // (1.5 / 1.7777778) to the power 1.12, about 0.83, times its width over the reference width;
  // from 16:9 upwards the scale is 1.
  const Vec2 screen = TheScreen().Size();
  const float r = screen.y / screen.x;
  constexpr float kTall = 1.7777778f;
  if (r < 1) return 1.1f;
  // The shrink is of a screen as wide as the phone's at its reference; a wider screen here keeps
  // its height and grows wider instead, and the panel grows with it so that it keeps its share.
  if (r < kTall) return std::pow(r / kTall, 1.12f) * screen.x / TheScreen().Shape().reference.x;
  return 1;
}

// ---- Widgets --------------------------------------------------------------------------------

Button& AddCheatButton(NodeArg parent, std::string name, std::string_view label,
                       const Place& place) {
  // The rim fills the whole place and the face lies on it, 3 smaller on each side, which leaves a
  // frame. The Button sits on the rim's own node, and that is how MarkChosen finds the image to
  // recolour.
  Image& rim = AddFill(parent, std::move(name), editor::kButtonRimColor, place);
  AddImage(rim, "Face", {}, Place::Stretch(3)).color = editor::kButtonColor;
  Button& button = rim.GetNode().Add<Button>();
  if (!label.empty()) {
    AddLabel(rim, "Label", label, {.size = {place.size.x - 8, place.size.y - 6}}, kFontSize,
             editor::kLabelStyle);
  }
  return button;
}

Button& AddPictureCheatButton(NodeArg parent, std::string name, std::string_view picture,
                              std::string_view caption, const Place& place) {
  Button& button = AddCheatButton(parent, std::move(name), {}, place);
  // A caption takes 26 at the bottom, so the picture loses that height and moves up by half of it
  // to stay centred in the rest. On a button 98 high the picture's box is 60 high with a caption
  // and 86 without.
  const float captionHeight = caption.empty() ? 0 : 26;
  if (!picture.empty()) {
    Image& icon = AddImage(button, "Icon", picture,
                           {Anchor::Center,
                            {0, captionHeight / 2},
                            {place.size.x - 12, place.size.y - 12 - captionHeight}});
    icon.preserveAspect = true;
  }
  if (!caption.empty()) {
    AddLabel(button, "Caption", caption,
             {Anchor::Bottom, {0, 2}, {place.size.x - 4, captionHeight}, {0.5f, 0}}, kSmallFontSize,
             editor::kLabelStyle);
  }
  return button;
}

void MarkChosen(Button& button, bool chosen) {
  if (Image* rim = button.GetNode().Get<Image>())
    rim->color = chosen ? editor::kChosenColor : editor::kButtonRimColor;
}

/// Places in a grid of `columns` buttons across the page, from its top left, `top` below its top.
Place GridPlace(int i, int columns, float width, float height, float top) {
  // The cells share what the gaps leave. With width 1020 and 4 columns a cell is (1020 - 30) / 4 =
  // 247.5 wide; button 5 of height 74 falls in row 1, column 1, at x 257.5 and 84 below top. The y
  // is negative because the anchor is the top left corner.
  const float cell = (width - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  const int row = i / columns, column = i % columns;
  return {Anchor::TopLeft,
          {static_cast<float>(column) * (cell + kGap),
           -top - static_cast<float>(row) * (height + kGap)},
          {cell, height},
          {0, 1}};
}

// One button of the drops page. The number goes to SelectDrop: a DropType's value, or one of the
// two cage selections, which the placing code tells apart by their being negative. 0 stands for
// the button that clears.
struct DropButton {
  int number;
  std::string_view picture;
  // For pieces with levels, the range that repeated presses step through.
  std::string_view caption;
  const char* name;
};

// Seventeen buttons in six columns make three rows. 7 and 8, the two random kinds in kDropNames,
// have no button.
constexpr std::array<DropButton, 17> kDropButtons{{
    {1, editor::kRed, "", "SelectDrop1"},
    {2, editor::kYellow, "", "SelectDrop2"},
    {3, editor::kPurple, "", "SelectDrop3"},
    {4, editor::kBlue, "", "SelectDrop4"},
    {5, editor::kTurquoise, "", "SelectDrop5"},
    {6, editor::kGreen, "", "SelectDrop6"},
    {9, editor::kSingleFirework, "", "SelectDrop9"},
    {10, editor::kDoubleHorizontalFirework, "", "SelectDrop10"},
    {11, editor::kDoubleVerticalFirework, "", "SelectDrop11"},
    {12, editor::kTripleFirework, "", "SelectDrop12"},
    {13, editor::kDiscoBall, "", "SelectDrop13"},
    {14, "fireflies/single_1", "1-2-3", "SelectDrop14"},
    {15, "fireflies/swarm_1", "1-2-3", "SelectDrop15"},
    {16, "cheese/cheese_1", "1-2", "SelectDrop16"},
    {kBirdCageSelection, "editor/cell/cage_bird_1", "1-4", "SelectBirdCage"},
    {kEmptyBirdCageSelection, "bird_cage/cage/plain_1", "1-4", "SelectEmptyBirdCage"},
    {0, "", "Clear", "ClearDropSelection"},
}};

// The sign goes into the word, so -10 gives "GotoLevelMinus10" and 5 gives "GotoLevelPlus5".
std::string OffsetName(int offset) {
  return fmt::format("GotoLevel{}{}", offset < 0 ? "Minus" : "Plus", std::abs(offset));
}

}  // namespace

// ---- Building -----------------------------------------------------------------------------------

void AddLevelCheats(Node& root) {
  auto* gsc = root.GetInChildren<BasicMatch3::GameSceneController>();
  // The panel hangs on the controller's canvas and works through the controller, so a scene
  // lacking either gets none.
  if (!gsc || !gsc->canvas) return;
  Node& holder = AddStretch(*gsc->canvas, "Cheats").GetNode();
  // Over the HUD, its popups and the tutorial, under the curtain of a scene change.
  holder.Add<Canvas>(Sorting{Layer::Tutorial, kPanelOrder});
  holder.Add<Cheats>(*gsc);
}

void Cheats::OnCreate() { BuildPanel(); }

void Cheats::BuildPanel() {
  // The button on the HUD, under the moves. It stays over a tutorial's shade, so that a tutorial
  // level can still be left through the panel, but goes under the open panel, and under a popup
  // and its shade.
  Node& buttonLayer = AddStretch(*this, "CheatButtonLayer").GetNode();
  // The button has a canvas of its own, apart from the panel's, so that Update can move it below a
  // popup while the panel's order stays as it is.
  buttonLayer_ = buttonLayer.Add<Canvas>(kButtonSorting);
  Button& open = AddCheatButton(buttonLayer, "CheatButton", "Cheats",
                                {Anchor::TopLeft, {24, -296}, {170, 76}, {0, 1}});
  open.onClick.Add(*this, [this] { ToggleCheatsPanel(); });
  cheatButton_ = open.GetNode();

  // Under a notch or a status bar its tabs could not be reached.
  RectTransform& clear = AddSafeArea(GetNode());
  Image& plate = AddFill(clear, "CheatsPanel", editor::kPanelColor,
                         {Anchor::Top, {0, -kPanelTop}, kPanelSize, {0.5f, 1}});
  // The plate itself is opaque; the opening and closing fades go through the CanvasGroup, which
  // takes everything on the panel along.
  plate.color.Edit().a = 1;
  AddFill(plate, "Edge", editor::kPanelEdgeColor,
          {Anchor::Top, {0, 0}, {kPanelSize.x, 3}, {0.5f, 1}});
  panel_ = plate.GetNode();
  fade_ = panel_->Add<CanvasGroup>();

  // Tabs, and the marker under the chosen one.
  constexpr float kInner = kPanelSize.x - 2 * kGap;
  constexpr float kCloseWidth = 90;
  // The row is filled exactly: with four tabs, (1020 - 90 - 40) / 4 = 222.5 for a tab, a gap after
  // each, then the close button.
  constexpr float kTabWidth =
      (kInner - kCloseWidth - kGap * kTabCount) / static_cast<float>(kTabCount);
  Image& marker =
      AddFill(plate, "TabMarker", editor::kChosenColor,
              {Anchor::TopLeft, {kGap, -kGap - kTabHeight - 2}, {kTabWidth, 6}, {0, 1}});
  tabMarker_ = marker.GetNode();
  for (int i = 0; i < kTabCount; ++i) {
    Button& tab =
        AddCheatButton(plate, fmt::format("CheatTab{}", i), kTabNames[static_cast<std::size_t>(i)],
                       {Anchor::TopLeft,
                        {kGap + static_cast<float>(i) * (kTabWidth + kGap), -kGap},
                        {kTabWidth, kTabHeight},
                        {0, 1}});
    tab.onClick.Add(*this, [this, i] { btnClicked(i); });
    tabs_.emplace_back(tab);
  }
  AddCheatButton(plate, "CloseCheats", "X",
                 {Anchor::TopRight, {-kGap, -kGap}, {kCloseWidth, kTabHeight}, {1, 1}})
      .onClick.Add(*this, [this] { ToggleCheatsPanel(); });

  notice_ = AddLabel(plate, "CheatNotice", "", {Anchor::Bottom, {0, 8}, {kInner, 34}, {0.5f, 0}},
                     kSmallFontSize, kNoticeStyle);

  // Pages start 104 below the plate's top, past the tabs and the marker. The 48 left free at the
  // bottom holds the notice, which reaches 8 + 34 = 42 up, so a page is 610 - 104 - 48 = 458 high.
  const float pageTop = kGap + kTabHeight + kGap + 6;
  for (int i = 0; i < kTabCount; ++i) {
    RectTransform& page =
        AddRect(plate, fmt::format("CheatPage{}", i),
                {Anchor::Top, {0, -pageTop}, {kInner, kPanelSize.y - pageTop - 48}, {0.5f, 1}});
    pages_.emplace_back(page.GetNode());
  }
  const float pageHeight = kPanelSize.y - pageTop - 48;

  // Tab 0: what a held pointer places.
  {
    RectTransform& page = RectOf(*pages_[0]);
    constexpr int kColumns = 6;
    constexpr float kCell = 98;
    for (std::size_t b = 0; b < kDropButtons.size(); ++b) {
      const DropButton& drop = kDropButtons[b];
      // The buttons take 72 percent of the page's width, and the box that shows the selection
      // takes 26 percent on the right.
      Button& button =
          AddPictureCheatButton(page, drop.name, drop.picture, drop.caption,
                                GridPlace(static_cast<int>(b), kColumns, kInner * 0.72f, kCell, 0));
      const int number = drop.number;
      if (number == 0) {
        button.onClick.Add(*this, [this] { ClearDropSelection(); });
      } else {
        button.onClick.Add(*this, [this, number] { SelectDrop(number); });
      }
    }
    RectTransform& shown =
        AddRect(page, "Selection", {Anchor::TopRight, {0, 0}, {kInner * 0.26f, 3 * kCell}, {1, 1}});
    AddFill(shown, "Well", editor::kButtonRimColor, Place::Stretch());
    AddLabel(shown, "Title", "Placing", {Anchor::Top, {0, -6}, {200, 34}, {0.5f, 1}},
             kSmallFontSize, editor::kTitleStyle);
    selectedDropImage_ =
        AddImage(shown, "SelectedDropImage", "", {Anchor::Center, {0, 0}, {150, 150}});
    selectedDropImage_->preserveAspect = true;
    selectedDropText_ = AddLabel(shown, "SelectedDropText", "nothing",
                                 {Anchor::Bottom, {0, 8}, {220, 34}, {0.5f, 0}}, kSmallFontSize,
                                 editor::kLabelStyle);
    AddParagraph(page, "DropHelp", "Choose, then hold and drag over the board.",
                 {Anchor::Bottom, {0, 4}, {kInner, 40}, {0.5f, 0}}, kSmallFontSize,
                 editor::kLabelStyle);
    ShowSelection({});
  }

  // Tab 1: the level itself.
  {
    RectTransform& page = RectOf(*pages_[1]);
    int i = 0;
    // Each call takes the next cell, so the order of the calls is the order on the page.
    auto add = [&](const char* name, const char* label, auto action, int columns = 4) {
      AddCheatButton(page, name, label, GridPlace(i++, columns, kInner, kButtonHeight, 0))
          .onClick.Add(*this, action);
    };
    add("WinLevel", "Win", [this] { WinLevel(); });
    add("LoseLevel", "Lose", [this] { LoseLevel(); });
    add("RestartGame", "Restart", [this] { RestartGame(); });
    add("RestartAll", "+ all three", [this] { RestartAll(); });
    add("RestartDisco", "+ disco", [this] { RestartDisco(); });
    add("RestartTriple", "+ triple", [this] { RestartTriple(); });
    add("RestartDouble", "+ double", [this] { RestartDouble(); });
    add("RestartExtraMoves", "+ moves", [this] { RestartExtraMoves(); });
    add("RestartDSingle", "+ 2 singles", [this] { RestartDSingle(); });
    add("RestartFullEnergy", "+ energy", [this] { RestartFullEnergy(); });
    add("RestartWithStreakAndRandom", "+ streak", [this] { RestartWithStreakAndRandom(); });
    // Leaves room for three rows of four, which the eleven buttons above need: 3 * 84 + 46 = 298,
    // with the title in the last 40 of it. A thirteenth button would start a fourth row and run
    // into the title.
    const float jumpTop = 3 * (kButtonHeight + kGap) + 46;
    AddLabel(page, "JumpTitle", "Jump from the player's level",
             {Anchor::TopLeft, {0, -jumpTop + 40}, {kInner, 34}, {0, 1}}, kSmallFontSize,
             editor::kTitleStyle);
    for (std::size_t k = 0; k < kGotoOffsets.size(); ++k) {
      const int offset = kGotoOffsets[k];
      AddCheatButton(page, OffsetName(offset), fmt::format("{:+}", offset),
                     GridPlace(static_cast<int>(k), 6, kInner, kButtonHeight, jumpTop))
          .onClick.Add(*this, [this, offset] { GotoLevel(offset); });
    }
    const float randomTop = jumpTop + kButtonHeight + kGap + 8;
    AddLabel(page, "RandomTitle", "Last random levels",
             {Anchor::TopLeft, {0, -randomTop}, {kInner, 34}, {0, 1}}, kSmallFontSize,
             editor::kTitleStyle);
    // Ten empty labels, each a tenth of the width; OnStart writes the levels into them.
    for (int k = 0; k < 10; ++k) {
      Text& label = AddLabel(page, fmt::format("RandomLevel{}", k), "",
                             {Anchor::TopLeft,
                              {static_cast<float>(k) * (kInner / 10), -randomTop - 38},
                              {kInner / 10, 34},
                              {0, 1}},
                             kSmallFontSize, editor::kLabelStyle);
      randomLevelTexts_.emplace_back(label);
    }
  }

  // Tab 2: the levels, 30 to a page.
  {
    RectTransform& page = RectOf(*pages_[2]);
    constexpr int kColumns = 6;
    for (int b = 0; b < kLevelsPerPage; ++b) {
      // These captions fit the first page only; ShowPage writes the level's number over them
      // whenever a page is shown.
      Button& button = AddCheatButton(page, fmt::format("LevelButton{}", b + 1),
                                      std::to_string(b + 1), GridPlace(b, kColumns, kInner, 62, 0));
      levelButtons_.emplace_back(button);
      button.onClick.Add(*this, [this, b] {
        // The level is looked up at the press, not when the button is made, since the same button
        // stands for another level on each page. A slot without a level loads nothing.
        if (const std::optional<int> level = LevelOfButton(b)) LoadLevel(*level);
      });
    }
    // Sized here, before any page is shown, because ShowPage writes to the slots by index.
    buttonLevels_.assign(kLevelsPerPage, std::nullopt);
    // Thirty buttons in six columns make five rows, so the paging buttons start 5 * 72 = 360 down.
    const float rowsBottom = 5 * (62 + kGap);
    AddCheatButton(page, "PreviousPage", "<",
                   {Anchor::TopLeft, {0, -rowsBottom}, {200, kButtonHeight}, {0, 1}})
        .onClick.Add(*this, [this] { PreviousPageClicked(); });
    pageText_ =
        AddLabel(page, "PageText", "", {Anchor::Top, {0, -rowsBottom - 18}, {400, 40}, {0.5f, 1}},
                 kFontSize, editor::kLabelStyle);
    AddCheatButton(page, "NextPage", ">",
                   {Anchor::TopRight, {0, -rowsBottom}, {200, kButtonHeight}, {1, 1}})
        .onClick.Add(*this, [this] { NextPageClicked(); });
  }

  // Tab 3: looking on.
  {
    RectTransform& page = RectOf(*pages_[3]);
    auto place = [&](int i, int columns, float top) {
      return GridPlace(i, columns, kInner, kButtonHeight, top);
    };
    AddCheatButton(page, "DecreaseGameTimeScale", "Slower", place(0, 5, 0))
        .onClick.Add(*this, [this] {
          // The handlers rewrite the text themselves, as Update does not refresh it: a scale
          // changed from another panel shows here at the next press.
          DecreaseGameTimeScale();
          timeScaleText_->SetText(GameTimeScaleText());
        });
    timeScaleText_ = AddLabel(page, "GameTimeScaleText", GameTimeScaleText(), place(1, 5, 0),
                              kFontSize, editor::kTitleStyle);
    AddCheatButton(page, "IncreaseGameTimeScale", "Faster", place(2, 5, 0))
        .onClick.Add(*this, [this] {
          IncreaseGameTimeScale();
          timeScaleText_->SetText(GameTimeScaleText());
        });
    AddCheatButton(page, "ResetGameTimeScale", "1x", place(3, 5, 0)).onClick.Add(*this, [this] {
      ResetGameTimeScale();
      timeScaleText_->SetText(GameTimeScaleText());
    });
    AddCheatButton(page, "EditorButton", "Editor", place(4, 5, 0)).onClick.Add(*this, [this] {
      EditorButtonClicked();
    });
    const float second = kButtonHeight + kGap;
    AddCheatButton(page, "DisplayFPS", "Frame rate", place(0, 4, second))
        .onClick.Add(*this, [this] { DisplayFPS(); });
    AddCheatButton(page, "DisplayDifficultyModes", "Difficulty", place(1, 4, second))
        .onClick.Add(*this, [this] { DisplayDifficultyModes(); });
    AddCheatButton(page, "AddRemoveBg", "Background", place(2, 4, second))
        .onClick.Add(*this, [this] { AddRemoveBg(); });
    AddCheatButton(page, "LogSpecialSpawners", "Log spawners", place(3, 4, second))
        .onClick.Add(*this, [this] { LogSpecialSpawners(); });
    const float third = 2 * second + 4;
    difficultyText_ =
        AddParagraph(page, "DifficultyText", "",
                     {Anchor::TopLeft, {0, -third}, {kInner * 0.3f, pageHeight - third}, {0, 1}},
                     kSmallFontSize, editor::kLabelStyle);
    difficultyText_->format.Edit().alignment = TextAlignment::TopLeft;
    // Whether this node is active is the readout's on and off switch: DisplayDifficultyModes flips
    // it, and Update refreshes the text while it is on.
    difficultyText_->GetNode().SetActive(false);
    RectTransform& logs =
        AddRect(page, "Logs",
                {Anchor::TopRight, {0, -third}, {kInner * 0.68f, pageHeight - third}, {1, 1}});
    AddFill(logs, "Well", editor::kButtonRimColor, Place::Stretch());
    AddLabel(logs, "LogTitle", "Last error", {Anchor::TopLeft, {10, -4}, {400, 32}, {0, 1}},
             kSmallFontSize, editor::kTitleStyle);
    logIF_ = AddParagraph(logs, "LastLog", "",
                          Place::Stretch(Padding{.left = 10, .right = 10, .top = 38, .bottom = 60}),
                          20, editor::kLabelStyle);
    logIF_->format.Edit().alignment = TextAlignment::TopLeft;
    dovikLogIF_ = AddParagraph(logs, "DeveloperLog", "",
                               {Anchor::Bottom, {0, 6}, {kInner * 0.68f - 20, 50}, {0.5f, 0}}, 20,
                               editor::kLabelStyle);
    dovikLogIF_->format.Edit().alignment = TextAlignment::TopLeft;
  }

  // The backgrounds that the background toggle tints.
  if (gsc_.background) {
    // Gathered once, while the panel is built. The list holds references that AddRemoveBg checks
    // before use, since an image may be gone by then.
    for (Image* image : gsc_.background->GetAllInChildren<Image>())
      bgRelatedImages_.emplace_back(*image);
  }

  panel_->SetActive(false);
  // Comes last, because choosing a tab needs the tabs, the pages, the marker and the level buttons
  // to exist.
  btnClicked(0);
}

// ---- The scene's start ------------------------------------------------------------------------

void Cheats::OnStart() {
  GeneralHelper& helper = GeneralHelper::Instance();
  // The panel is built in any case and switched off here. The component's own node goes too, not
  // just the button and the panel.
  if (!helper.IsCheatsActive()) {
    cheatButton_->SetActive(false);
    panel_->SetActive(false);
    GetNode().SetActive(false);
    return;
  }
  cheatButton_->SetActive(true);
  // ChangeLevel leaves this mark after a jump from the level list, so that a developer going
  // through levels finds the list open again in the new one. A jump by offset does not leave it.
  if (helper.cheatStatus == CheatStatus::LevelChange) {
    btnClicked(kLevelTab);
    panel_->SetActive(true);
    // No opening animation runs on this path, so the end values that it would reach are set
    // directly.
    fade_->alpha = 1;
    panel_->SetLocalScale(FitScale());
  }
  // With {12, 40} the labels read 12, 40 and eight blanks; an empty list gives "none" in the first
  // and blanks after it.
  const std::vector<int>& last = PlayerDataManager::Instance().Data().playerLastRandomLevels;
  for (std::size_t i = 0; i < randomLevelTexts_.size(); ++i)
    randomLevelTexts_[i]->SetText(i < last.size() ? std::to_string(last[i]) : i == 0 ? "none" : "");
}

// ---- The selection ------------------------------------------------------------------------------

namespace {
// The touch helper is asked for only once the level is loaded; before that the result is null, and
// callers must check it.
BasicMatch3::TouchHelper* TouchOf(BasicMatch3::GameSceneController& gsc) {
  return gsc.IsLevelLoaded() ? &gsc.input.GetTouchHelper() : nullptr;
}
}  // namespace

void Cheats::SelectDrop(int dropNumber) {
  // Before our own Disable: the other panels clear their selections here, and clearing hands the
  // touch back to the board. The other way round, the player's touches would work while this panel
  // places.
  TakeDropSelection();
  isDropSelected_ = true;
  selectedDrop_ = dropNumber;
  if (BasicMatch3::TouchHelper* touch = TouchOf(gsc_)) touch->Disable();
  // The counter is read before the choice raises it.
  std::string_view picture;
  // Each choice shows the counter's picture and then raises it, so pressing the same button again
  // steps through the levels: a firefly goes 1, 2, 3 and back to 1. Both firefly kinds share one
  // counter, and both cages another, so a bird cage of level 1 followed by an empty one gives the
  // empty one level 2.
  switch (dropNumber) {
    case static_cast<int>(DropType::Firefly):
      picture = editor::kFireflySingle[static_cast<std::size_t>(fireflyLevel_++ % 3)];
      break;
    case static_cast<int>(DropType::Firefly4):
      picture = editor::kFireflyFour[static_cast<std::size_t>(fireflyLevel_++ % 3)];
      break;
    case static_cast<int>(DropType::Cheese):
      picture = editor::kCheese[static_cast<std::size_t>(cheeseLevel_++ % 2)];
      break;
    case kBirdCageSelection:
      isBirdEmpty_ = false;
      picture = editor::kBird[static_cast<std::size_t>(birdLevel_++ % 4)];
      break;
    case kEmptyBirdCageSelection:
      isBirdEmpty_ = true;
      picture = editor::kEmptyBird[static_cast<std::size_t>(birdLevel_++ % 4)];
      break;
    default:
      // Colours, fireworks and the disco ball, 1 to 13, have one fixed picture. Another number
      // leaves the picture empty, and ShowSelection then keeps the former one.
      if (dropNumber >= 1 && dropNumber <= static_cast<int>(DropType::DiscoBall))
        picture = editor::DropPicture(static_cast<DropType>(dropNumber));
      break;
  }
  ShowSelection(picture);
}

int Cheats::SelectedLevel() const {
  // The counters were raised as the selection was made.
  switch (selectedDrop_) {
    case static_cast<int>(DropType::Firefly):
    case static_cast<int>(DropType::Firefly4):
      // Steps back by one without going below zero: after the first choice the counter is 1 and (1
      // + 2) % 3 + 1 = 1, after the third (3 + 2) % 3 + 1 = 3, and after the fourth 1 again. The
      // other cases do the same with 2 and 4 levels. The addend must stay one less than the number
      // of levels.
      return (fireflyLevel_ + 2) % 3 + 1;
    case static_cast<int>(DropType::Cheese):
      return (cheeseLevel_ + 1) % 2 + 1;
    case kBirdCageSelection:
    case kEmptyBirdCageSelection:
      return (birdLevel_ + 3) % 4 + 1;
    default:
      // Marks a piece without levels; PlaceOnTile writes it into the tile's drop data as it is,
      // and ShowSelection leaves the number out.
      return -1;
  }
}

void Cheats::ClearDropSelection() {
  // selectedDrop_ keeps its old number, so it means something only while this flag is set. The
  // flag has to fall before ShowSelection, which reads it to empty the box.
  isDropSelected_ = false;
  if (BasicMatch3::TouchHelper* touch = TouchOf(gsc_)) touch->Enable();
  ShowSelection({});
}

void Cheats::ShowSelection(std::string_view picture) {
  if (!selectedDropImage_) return;
  // A number with no picture of its own keeps the one shown.
  if (!picture.empty() || !isDropSelected_) {
    selectedDropImage_->SetPicture(picture);
    selectedDropImage_->GetNode().SetActive(!picture.empty());
  }
  std::string caption = "nothing";
  if (isDropSelected_) {
    // Cages read like "bird cage, 3", pieces with levels like "Firefly, 2" and the others like
    // "Red".
    if (selectedDrop_ < 0) {
      caption = fmt::format("{} cage, {}", isBirdEmpty_ ? "empty" : "bird", SelectedLevel());
    } else if (SelectedLevel() > 0) {
      caption =
          fmt::format("{}, {}", DropName(static_cast<DropType>(selectedDrop_)), SelectedLevel());
    } else {
      caption = std::string(DropName(static_cast<DropType>(selectedDrop_)));
    }
  }
  selectedDropText_->SetText(caption);
}

void Cheats::PlaceOnTile(int t) {
  if (!gsc_.IsLevelLoaded() || !gsc_.boardView) return;
  BasicMatch3::GameManager& gm = gsc_.GetGameManager();
  BasicMatch3::GameViewModel& gvm = gsc_.GetViewModel();
  BasicMatch3::BoardView& board = *gsc_.boardView;
  if (!gvm.IsOnBoard(t)) return;
  const int n = selectedDrop_;
  // Cheese is the highest number that can be placed; the kinds after it are ignored. Cages are
  // negative and pass.
  if (n > static_cast<int>(DropType::Cheese)) return;

  // A cage goes, whatever takes its place.
  if (gvm.GetObstacleTypeByTileIndex(t) == ObstacleType::BirdCage) {
    // The view is fetched before the board forgets it, since it is needed at the end to destroy
    // its node.
    BasicMatch3::BirdCagePrefab* cage = board.createdBirdCages.At(t);
    board.createdBirdCages.RemoveAt(t);
    gvm.RemoveObstacleByTileIndex(t, ObstacleType::BirdCage);
    gvm.RemoveBirdCageByTileIndex(t);
    // The new piece is let through only on a Normal tile, so the tile has to become one here or
    // the cage would go with nothing in its place.
    gvm.tiles[t].tileType = TileType::Normal;
    gm.SetDropAs(t, DropType::None);
    if (cage) cage->GetNode().Destroy();
  }
  if (gvm.tiles[t].tileType != TileType::Normal) return;

  // The old view leaves the tile's slot before a new one is registered there; unregistering later
  // would drop the new view instead. It may be null on a tile without a drop.
  BasicMatch3::DropView* old = board.GetDropViewByTileIndex(t);
  board.UnregisterDropViewReferenceForTileIndex(t);
  if (n < 0) {
    board.CreateBirdCage(t, SelectedLevel(), !isBirdEmpty_, DropType::None);
    // The model has to match the view: the tile gets the obstacle, and its own drop becomes None
    // with level -1, so nothing of the former piece stays under the cage.
    gvm.AddObstacleByTileIndex(t, ObstacleType::BirdCage);
    gm.SetDropAs(t, DropType::None);
    gvm.tiles[t].dropData.level = -1;
  } else {
    const auto type = static_cast<DropType>(n);
    const int level = SelectedLevel();
    // The model gets the type and level first. If no view can be made for the type, the tile keeps
    // them without a registered view.
    gm.SetDropAs(t, type);
    gvm.tiles[t].dropData.level = level;
    if (BasicMatch3::DropView* view = board.CreateDropViewByDropType(type, t, true, -1)) {
      view->SetDropLevel(level);
      view->ShowIdleState();
      board.RegisterDropViewForTileIndex(t, view);
    }
  }
  // Goes back to the pool last, when the tile no longer refers to it and the new view has been
  // created.
  if (old) BasicMatch3::Pool().DeactivateDropView(old);
}

// ---- Opening and closing ----------------------------------------------------------------------

bool Cheats::IsOpen() const { return panel_ && panel_->IsActiveInHierarchy(); }

void Cheats::ToggleCheatsPanel() {
  // The level counters start from 0 at the first toggle. When OnStart has already shown the panel,
  // that first toggle is the one that closes it, and the selection is cleared right after.
  if (std::exchange(firstTime_, false)) {
    fireflyLevel_ = birdLevel_ = cheeseLevel_ = 0;
    isBirdEmpty_ = false;
  }
  // Stops a growth or shrink still under way, so that two tweens do not pull at the scale. A
  // shrinking panel still counts as open, and a press at that time starts the closing again.
  KillTweensOf(*panel_);
  if (IsOpen()) {
    gsc_.isCheatActive = false;
    fade_->Fade(*this, 0, kCloseFadeSeconds).Delay(kCloseFadeDelay);
    Tween(*panel_)
        .Scale(kClosedScale, kCloseScaleSeconds)
        .Delay(kCloseScaleDelay)
        .Ease(Ease::InBack)
        .OnComplete([panel = panel_] {
          // The panel may have gone with its scene before the tween ends, so the reference is
          // checked.
          if (panel) panel->SetActive(false);
        });
    // A closed panel must not go on placing: this also gives the touch back to the board, before
    // the game is told of the closing.
    ClearDropSelection();
    BasicMatch3::OnCheatClosed(gsc_);
    return;
  }
  BasicMatch3::TouchHelper* touch = TouchOf(gsc_);
  // The panel opens only over a loaded level whose board is taking touches; otherwise the press
  // does nothing.
  if (!touch || !touch->IsEnabled()) return;
  notice_->SetText("");
  panel_->SetActive(true);
  fade_->alpha = 0;
  fade_->Fade(*this, 1, kOpenFadeSeconds).Delay(kOpenFadeDelay);
  // Set at once along with the zero alpha, because both tweens start after a delay; until then the
  // panel would show as the last closing left it, at 0.3.
  panel_->SetLocalScale(kOpeningScale);
  Tween(*panel_).Scale(FitScale(), kOpenScaleSeconds).Delay(kOpenScaleDelay).Ease(Ease::OutBack);
  gsc_.isCheatActive = true;
}

void Cheats::btnClicked(int index) {
  if (index < 0 || index >= kTabCount) return;
  // Each visit to the level tab starts at the first page again, and the list is filled before its
  // page is shown.
  if (index == kLevelTab) FillLevelButtons();
  currentTab_ = index;
  for (int i = 0; i < kTabCount; ++i) {
    pages_[static_cast<std::size_t>(i)]->SetActive(i == index);
    MarkChosen(*tabs_[static_cast<std::size_t>(i)], i == index);
  }
  const RectTransform& tab = RectOf(tabs_[static_cast<std::size_t>(index)]->GetNode());
  RectTransform& marker = RectOf(*tabMarker_);
  // The marker slides sideways only: it takes the tab's x, with which it shares anchor and pivot,
  // and keeps its own height.
  const Vec2 to{tab.AnchoredPosition().x, marker.AnchoredPosition().y};
  const Ref<RectTransform> moved = marker;
  // A slide still running is dropped, and the new one starts from wherever the marker stands, so
  // quick changes of tab do not fight.
  KillTweensOf(marker.GetNode());
  MakeTween<Vec2>(
      GetHandle(), marker.GetNode().GetHandle(), [moved] { return moved->AnchoredPosition(); },
      [moved](Vec2 at) { moved->SetAnchoredPosition(at); }, to, kTabMarkerSeconds)
      .Ease(Ease::InOutBack);
}

// ---- Levels -------------------------------------------------------------------------------------

void Cheats::FillLevelButtons() {
  currentPage_ = 0;
  ShowPage();
}

std::optional<int> Cheats::LevelOfButton(int i) const {
  // Empty for an index outside the page as well as for a hidden slot past the last level.
  if (i < 0 || i >= std::ssize(buttonLevels_)) return std::nullopt;
  return buttonLevels_[static_cast<std::size_t>(i)];
}

void Cheats::NextPageClicked() {
  const int maxLevel = GeneralHelper::Instance().maxLevel;
  // The index of the last page, counted from 0. With 30 to a page, 95 levels give 94 / 30 = 3; 90
  // levels give 89 / 30 = 2, where dividing 90 itself would add an empty page.
  if (currentPage_ == (maxLevel - 1) / kLevelsPerPage) return;
  ++currentPage_;
  ShowPage();
}

void Cheats::PreviousPageClicked() {
  if (currentPage_ == 0) return;
  --currentPage_;
  ShowPage();
}

void Cheats::ShowPage() {
  const int maxLevel = GeneralHelper::Instance().maxLevel;
  for (int i = 0; i < kLevelsPerPage; ++i) {
    // Levels count from 1: on page index 3, button 4 is 30 * 3 + 4 + 1 = 95. If that is the last
    // level, the 25 buttons after it are hidden and their slots emptied.
    const int level = kLevelsPerPage * currentPage_ + i + 1;
    const bool shown = level <= maxLevel;
    buttonLevels_[static_cast<std::size_t>(i)] = shown ? std::optional<int>(level) : std::nullopt;
    Button& button = *levelButtons_[static_cast<std::size_t>(i)];
    button.GetNode().SetActive(shown);
    if (Text* label = button.GetNode().GetInChildren<Text>()) label->SetText(std::to_string(level));
  }
  pageText_->SetText(
      fmt::format("page {} of {}", currentPage_ + 1, (maxLevel - 1) / kLevelsPerPage + 1));
}

int Cheats::ClampedLevel(int level, int offset, int maxLevel) {
  // Needs maxLevel to be at least 1, as clamp wants its bounds in order. From level 3, -10 gives
  // 1; from 93 of 95, +5 gives 95.
  return std::clamp(level + offset, 1, maxLevel);
}

void Cheats::LoadLevel(int level) { ChangeLevel(level, true); }

void Cheats::GotoLevel(int offset) {
  if (!GeneralHelper::Instance().IsCheatsActive()) return;
  // The jump counts from the player's own level, as the page's title says, which need not be the
  // one being played.
  const int level = ClampedLevel(PlayerDataManager::Instance().GetPlayerLevel(false), offset,
                                 GeneralHelper::Instance().maxLevel);
  ChangeLevel(level, false);
}

void Cheats::ChangeLevel(int level, bool marksLevelChange) {
  notice_->SetText(fmt::format("Going to level {}...", level));
  // The scene changes only once the answer says that the level was set. A refusal puts its reason
  // in the notice and leaves the running level alone.
  CheatServer::Instance().SetLevel(
      level, *this, [this, marksLevelChange](const CheatAnswer& answer) {
        if (!answer.done) {
          notice_->SetText(answer.why);
          return;
        }
        PlayerDataManager::Instance().SetSelectedCat(CatType::EuropeanShortHair);
        ReloadLevel();
        // OnStart of the reloaded scene reads this and shows the panel on the level tab.
        if (marksLevelChange) GeneralHelper::Instance().cheatStatus = CheatStatus::LevelChange;
      });
}

void Cheats::ReloadLevel() {
  // Tweens stop first, so that none goes on driving a view that the pool has taken back; the scene
  // is loaded when both are done.
  KillAllTweens();
  BasicMatch3::Pool().ReleaseAllObjects(true);
  TheWorld().LoadScene(scenes::kLevel);
}

// ---- The level itself ---------------------------------------------------------------------------

void Cheats::WinLevel() {
  // The result is forced first and the panel closed after it; the toggle closes because the button
  // pressed lies on the open panel.
  BasicMatch3::FinishGameForCheat(gsc_);
  ToggleCheatsPanel();
}

void Cheats::LoseLevel() {
  BasicMatch3::LoseGameForCheat(gsc_);
  ToggleCheatsPanel();
}

void Cheats::RestartGame() {
  ReloadLevel();
  GeneralHelper::Instance().cheatStatus = CheatStatus::Restart;
}

void Cheats::RestartWithFlags(std::initializer_list<std::string_view> flags) {
  // The flags are written and committed before the reload, so that they are in place when the new
  // level starts. RestartAll sets three of them this way.
  for (const std::string_view flag : flags) Prefs().SetInt(flag, 1);
  Prefs().Commit();
  RestartGame();
}

// Grants the booster and sets its flag but does not restart; the caller does that.
// RestartWithStreakAndRandom relies on it to prepare the event before the scene is reloaded.
void Cheats::RestartWithBooster(BoosterType type, std::string_view flag) {
  PlayerDataManager::Instance().EarnedBoosterFromVideo(type);
  Prefs().SetInt(flag, 1);
  Prefs().Commit();
}

void Cheats::RestartDisco() { RestartWithFlags({Keys::kDisco}); }
void Cheats::RestartDouble() { RestartWithFlags({Keys::kDouble}); }
void Cheats::RestartTriple() { RestartWithFlags({Keys::kTriple}); }
void Cheats::RestartAll() { RestartWithFlags({Keys::kTriple, Keys::kDouble, Keys::kDisco}); }

void Cheats::RestartExtraMoves() {
  RestartWithBooster(BoosterType::ExtraMoves, Keys::kMoreMovesEnabled);
  RestartGame();
}
void Cheats::RestartDSingle() {
  RestartWithBooster(BoosterType::TwoSingle, Keys::kTwoSingle);
  RestartGame();
}
void Cheats::RestartFullEnergy() {
  RestartWithBooster(BoosterType::FullEnergy, Keys::kFullGauge);
  RestartGame();
}

void Cheats::RestartWithStreakAndRandom() {
  switch (RulesRandom().Range(1, 4)) {
    case 1:
      RestartWithBooster(BoosterType::TwoSingle, Keys::kTwoSingle);
      break;
    case 2:
      RestartWithBooster(BoosterType::FullEnergy, Keys::kFullGauge);
      break;
    default:
      RestartWithBooster(BoosterType::ExtraMoves, Keys::kMoreMovesEnabled);
      break;
  }
  const DateTime now = LocalNow();
  // Replaces the whole list of events with one streak that is already running: it began an hour
  // ago and ends in three days. Its progress is 2 against a cap of 3, one step short of full.
  PlayerDataManager::Instance().currentEvent = {MVGameEvent{
      .eventType = MVEventType::Streak,
      .startTime = now - std::chrono::hours(1),
      .endTime = now + std::chrono::days(3),
      .currentProgress = 2,
      .progressCaps = {3},
      .currentLevel = 0,
  }};
  RestartGame();
}

// ---- Looking on ---------------------------------------------------------------------------------

void Cheats::DisplayFPS() {
  BasicMatch3::FrameRateLabel* label =
      gsc_.canvas ? gsc_.canvas->GetInChildren<BasicMatch3::FrameRateLabel>() : nullptr;
  // The key's presence is the switch, not its value, so turning the display off deletes the key. A
  // label already in the scene is changed too, to show the choice without a restart.
  if (Prefs().HasKey(BasicMatch3::kFrameRateKey)) {
    Prefs().DeleteKey(BasicMatch3::kFrameRateKey);
    if (label) label->isFPSVisible = false;
  } else {
    Prefs().SetInt(BasicMatch3::kFrameRateKey, 1);
    if (label) label->isFPSVisible = true;
  }
  Prefs().Commit();
}

void Cheats::DisplayDifficultyModes() {
  Node& node = difficultyText_->GetNode();
  node.SetActive(!node.IsActiveSelf());
  // Filled at once when it is switched on, so no old text shows until the next Update.
  if (node.IsActiveSelf()) difficultyText_->SetText(DifficultyText());
}

std::string Cheats::DifficultyText() const {
  std::string text = fmt::format(
      "{}\n", DifficultyName(BasicMatch3::DifficultyManager::Instance().ActiveDifficultyType()));
  // Without a loaded level there are no chances to list, and the text is the difficulty's name
  // alone. Otherwise the colours follow, a line each, like "Red: 0.25"; other kinds are left out.
  if (!gsc_.IsLevelLoaded()) return text;
  for (const BasicMatch3::DropChanceData& chance : gsc_.GetViewModel().levelData.spawnerChances) {
    if (BasicMatch3::IsColor(chance.dropData.dropType))
      text += fmt::format("{}: {}\n", DropName(chance.dropData.dropType), RatioText(chance.ratio));
  }
  return text;
}

void Cheats::AddRemoveBg() {
  if (bgRelatedImages_.empty()) return;
  // The first image decides for all of them: white turns every one black, anything else turns them
  // white. Images tinted differently at the start thus agree after one press.
  const bool toBlack = bgRelatedImages_.front() && bgRelatedImages_.front()->color == kWhite;
  for (const Ref<Image>& image : bgRelatedImages_) {
    if (image) image->color = toBlack ? kBlack : kWhite;
  }
  if (gsc_.hudController && gsc_.hudController->platformBar)
    gsc_.hudController->platformBar->ChangeShadowColors(toBlack ? kBlack : kShadowGreen);
}

std::string Cheats::SpecialSpawnersText() const {
  std::string text = "Special Spawners\n";
  if (!gsc_.IsLevelLoaded()) return text;
  for (const BasicMatch3::SpecificSpawnerChanceData& spawner :
       gsc_.GetViewModel().levelData.specificSpawnerChances) {
    text += fmt::format("index: {}\n", spawner.index);
    // Unlike the difficulty readout, this lists every kind of drop that the spawner can give.
    for (const BasicMatch3::DropChanceData& chance : spawner.dropChances)
      text += fmt::format("{}: {}\n", DropName(chance.dropData.dropType), RatioText(chance.ratio));
  }
  return text;
}

void Cheats::LogSpecialSpawners() { LogInfo("{}", SpecialSpawnersText()); }

void Cheats::EditorButtonClicked() {
  KillAllTweens();
  BasicMatch3::Pool().ReleaseAllObjects(true);
  // Catches tweens that releasing the objects may have started, so none is carried into the
  // editor's scene.
  KillAllTweens();
  TheWorld().LoadScene(scenes::kLevelEditor);
}

// ---- Every tick -----------------------------------------------------------------------------

void Cheats::Update() {
  // Runs before the placing, and on ticks without a selection too, so an error heard since the
  // last tick reaches the panel.
  KeepHeardLog();
  if (isDropSelected_ && TheInput().PointerHeld()) {
    const Vec2 pointer = TheInput().PointerPosition();
    const Node* hit = ThePointer().HitAt(pointer);
    bool overPanel = false;
    // Walks up from the node under the pointer: a hold on the panel or the button, or on anything
    // inside them, must not place a piece on the board behind. With nothing hit the loop does not
    // run and the board is free.
    for (const Node* node = hit; node && !overPanel; node = node->Parent())
      overPanel = node == panel_.Get() || node == cheatButton_.Get();
    if (BasicMatch3::TouchHelper* touch = TouchOf(gsc_); touch && !overPanel) {
      // The helper is disabled for the player while a drop is selected, yet it still serves to
      // turn the pointer's position into a tile.
      const int tile = touch->GetTileViewIndexForTouchPosition(pointer);
      // -1 means no tile. The last tile is remembered so that holding still places one piece, not
      // a new one every tick, while a drag places one on each tile it enters.
      if (tile != -1 && tile != lastTile_) {
        lastTile_ = tile;
        PlaceOnTile(tile);
      }
    }
  }
  if (difficultyText_->GetNode().IsActiveSelf()) difficultyText_->SetText(DifficultyText());
  const bool underPopup = gsc_.hudController && gsc_.hudController->IsAnyPopupActive();
  buttonLayer_->sorting = underPopup ? kButtonUnderPopupSorting : kButtonSorting;
  // Follows the panel's node on each tick, so the flag also holds when OnStart showed the panel
  // without a toggle.
  gsc_.isCheatActive = IsOpen();
}

// ---- The captured log ---------------------------------------------------------------------------

void Cheats::OnEnable() {
  // The texts saved earlier come back from the preferences, so an error from a former run can
  // still be read.
  if (Prefs().HasKey(kLastLogKey)) logIF_->SetText(Prefs().GetString(kLastLogKey));
  if (Prefs().HasKey(kDeveloperLogKey)) dovikLogIF_->SetText(Prefs().GetString(kDeveloperLogKey));
  listener_.emplace([this](LogLevel level, std::string_view message) { HearLog(level, message); });
}

// Nothing is heard while the component is disabled; OnEnable makes a new listener.
void Cheats::OnDisable() { listener_.reset(); }

void Cheats::HearLog(LogLevel level, std::string_view message) {
  if (level != LogLevel::Error) return;
  const std::scoped_lock lock(heardMutex_);
  // Only stored here, under the lock; the label and the preferences are left to KeepHeardLog on
  // the next tick. Of several errors between two ticks the last one stays.
  heardLog_ = std::string(message);
}

void Cheats::KeepHeardLog() {
  std::optional<std::string> heard;
  {
    const std::scoped_lock lock(heardMutex_);
    // The swap takes the message and leaves the slot empty in one step. The lock ends with this
    // block, so HearLog does not wait while the text is shown and saved.
    heard.swap(heardLog_);
  }
  if (!heard) return;
  logIF_->SetText(*heard);
  // An error that repeats every frame is kept once, not saved on every frame.
  if (Prefs().HasKey(kLastLogKey) && Prefs().GetString(kLastLogKey) == *heard) return;
  // The message is moved away here, so this has to stay after the label and the comparison, which
  // still read it.
  Prefs().SetString(kLastLogKey, std::move(*heard));
  Prefs().Commit();
}

}  // namespace mv::devtools
