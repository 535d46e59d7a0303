// One chapter's card on the story page. A chapter the player has reached shows its picture, title,
// level range and Read; one still ahead is grey, with a chained chest and only its number for a
// title. While a chapter's chest is opened, its card goes grey and then turns back to colour.
#pragma once

#include <functional>

#include "engine/text/text_format.h"
#include "engine/ui/builders.h"
#include "menu_pages/story/story_chapters.h"

namespace mv {

class CanvasGroup;
class Image;
class MVButton;
class Text;

class MainMenuStoryPageOneStory : public Component {
 public:
  static constexpr Vec2 kSize{940, 600};
  /// Where the chained chest sits on the card, from its centre.
  static constexpr Vec2 kChestOffset{0, 80};

  /// A card for `chapter`, added last to `parent`.
  static MainMenuStoryPageOneStory& Build(NodeArg parent,
                                          const MainMenuStoryPageOneStorySO& chapter);

  /// Reached or not, by the player's level.
  void Init(int playerLevel);
  /// Tells the page, through `showStoryClicked`, that the story is to be read.
  void ShowStoryClicked();

  void MakeGrey();
  void MakeColourful();
  void HideReadButton();
  void ShowReadButton();
  /// The whole card, over `seconds`, linearly.
  void FadeGroup(float to, float seconds);

  bool IsGrey() const { return isGrey_; }
  const MainMenuStoryPageOneStorySO& Chapter() const { return storySo; }

  Ref<Image> imgThumbNail;
  Ref<Text> textTitle, textRead, textBottomLevels;
  MainMenuStoryPageOneStorySO storySo;
  /// The card's pictures, which go grey together.
  Ref<Node> imgsParent;
  Ref<MVButton> buttonX;
  Ref<Node> readObj;
  Ref<Image> imgLine;
  Ref<Image> imgChainedChest;
  Ref<Node> chestContainer;
  Ref<CanvasGroup> group;
  /// With the chapter's number.
  std::function<void(int)> showStoryClicked;

 private:
  void ShowGreyLook();
  void BindTitle();
  void BindLevels();
  void ForEachImage(const std::function<void(Image&)>& apply) const;

  TextStyle tempgrayTextMat1_, tempgrayTextMat2_;
  bool isGrey_ = false;
};

}  // namespace mv
