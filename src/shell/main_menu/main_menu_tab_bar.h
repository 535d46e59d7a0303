// The bar at the foot of the main menu: a tab for each of the five pages. The selected tab is
// enlarged and lifted; the centre one doubles as Play and shows the number of the next level, and a
// selected side tab shows its caption above it and a glow behind it.
//
// The bar changes only when the pages report a change, so a tap and a swipe look the same:
//
//   MainMenuTabBar& bar = MainMenuTabBar::Build(safeArea, pages);
//   pages.onPageChanged.Add(bar, [&bar](int page) { bar.ClickHandler(page, true); });
#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "shell/main_menu/main_menu_pages.h"

namespace mv {

class Image;
class MVButton;
class PageHost;
class Text;

class MainMenuTabBar : public Component {
 public:
  static constexpr int kTabCount = kMenuPageCount;
  static constexpr int kPlayTab = PageIndex(MenuPage::Play);
  /// The size of the play tab while its page is selected.
  static constexpr float kPlayScale = 2.135f;

  /// Along the bottom of `parent`. Each tab asks `pages` for its page.
  static MainMenuTabBar& Build(Node& parent, PageHost& pages);

  /// Lays the bar out for the selected page. `isSwipe` makes no difference.
  void ClickHandler(int buttonIndex, bool isSwipe);
  /// Reads the captions again in the present language. A caption on show keeps its old text until
  /// a side tab is selected again.
  void LanguageUpdated();
  /// The level number on the play tab: the player's level, or "Random" on the replay levels.
  void WriteLevelNumber();
  /// What Play's caption says for `level`: its number, or the replay levels' name.
  static std::string LevelNumberText(int level);

  void OnStart() override;

  std::array<Ref<MVButton>, kTabCount> buttons;
  /// The plate under each tab, which moves and scales with it.
  std::array<Ref<Node>, kTabCount> buttonsh;
  Ref<MVButton> selectedButton;
  Ref<Text> buttonText;
  Ref<Image> glow;
  Ref<Text> textPlay;
  std::array<std::string, kTabCount> buttonNames;

 private:
  std::array<Vec2, kTabCount + 1> referencePoints_{};
  std::array<Vec2, kTabCount + 1> referencePointsSelected_{};
  bool firstTime_ = true;
};

}  // namespace mv
