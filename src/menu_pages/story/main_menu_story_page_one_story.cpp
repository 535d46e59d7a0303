/*
 * Builds and drives one chapter's card, whose look depends on the player's level. Build lays out
 * the parts with empty texts and keeps references to them; Init must follow to bind the texts and
 * choose between the reached look and the grey one. For the chest sequence MakeGrey saves the text
 * styles that MakeColourful later puts back, so the two run in that order. MakeColourful does not
 * restore the Read button or the line's opacity; ShowReadButton does. A click goes out through a
 * callback that carries the chapter's number.
 */
#include "menu_pages/story/main_menu_story_page_one_story.h"

#include "engine/tween/ease.h"
#include "foundation/localization/labels.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

// Offsets are measured from each anchor on the 940 by 600 card. The picture ends 22 + 394 = 416
// below the top, which leaves 184 for the texts; the title reaches 92 + 70 = 162 up from the
// bottom. The texts end at 44 + 580 = 624 across, 12 short of the button's left edge at 940 - 34 -
// 270 = 636.
constexpr Place kThumbnail{Anchor::Top, {0, -22}, {892, 394}, {0.5f, 1}};
constexpr Place kLine{Anchor::Top, {0, -420}, {860, 16}};
constexpr Place kTitle{Anchor::BottomLeft, {44, 92}, {580, 70}, {0, 0}};
constexpr Place kLevels{Anchor::BottomLeft, {44, 30}, {580, 54}, {0, 0}};
constexpr Place kRead{Anchor::BottomRight, {-34, 40}, {270, 124}, {1, 0}};
constexpr Place kChest{Anchor::Center, MainMenuStoryPageOneStory::kChestOffset, {260, 260}};
constexpr float kTitleSize = 58;
constexpr float kLevelsSize = 42;

constexpr Color kGreyText = Color::Bytes(207, 207, 207);
constexpr TextStyle kGreyTextMat = [] {
  TextStyle style = TextStyle::Outlined(Color::Hex(0x4a4652), 0.11f);
  style.faceColor = kGreyText;
  return style;
}();

constexpr float kLineFadeSeconds = 0.01f;
constexpr float kLineGreyAlpha = 0.05f;
constexpr float kColourSeconds = 0.4f;
constexpr float kDefaultMaterialAfter = 1.1f;

constexpr Material kGrey{.kind = Material::Kind::Grey, .amount = 1};

}  // namespace

MainMenuStoryPageOneStory& MainMenuStoryPageOneStory::Build(
    NodeArg parent, const MainMenuStoryPageOneStorySO& chapter) {
  Image& panel = AddPanel(parent, "Story" + std::to_string(chapter.chapterNumber), "ui/panel_wood",
                          {.size = kSize});
  auto& card = panel.GetNode().Add<MainMenuStoryPageOneStory>();
  card.storySo = chapter;
  card.group = panel.GetNode().Add<CanvasGroup>();

  RectTransform& images = AddStretch(panel, "Images");
  card.imgsParent = images.GetNode();
  card.imgThumbNail = AddImage(images, "Thumbnail", chapter.thumbnail, kThumbnail);
  card.imgLine = AddImage(images, "Line", "story/line", kLine);

  RectTransform& chest = AddRect(panel, "ChestContainer", kChest);
  card.chestContainer = chest.GetNode();
  card.imgChainedChest = AddImage(chest, "ChainedChest", "story/chained_chest", Place::Stretch());

  card.textTitle = AddLabel(panel, "Title", "", kTitle, kTitleSize, TextStyles::kOnWood);
  card.textTitle->format.Edit().alignment = TextAlignment::Left;
  card.textBottomLevels = AddLabel(panel, "Levels", "", kLevels, kLevelsSize, TextStyles::kOnWood);
  card.textBottomLevels->format.Edit().alignment = TextAlignment::Left;

  MVButton& read = AddStyledButton(panel, "Read", ButtonColor::Green, "Read", kRead);
  card.buttonX = read;
  card.readObj = read.GetNode();
  card.textRead = read.GetNode().Find("Label")->Get<Text>();
  read.onClick.Add(card, [&card] { card.ShowStoryClicked(); });
  return card;
}

void MainMenuStoryPageOneStory::Init(int playerLevel) {
  imgThumbNail->SetPicture(storySo.thumbnail);
  BindLevels();
  if (playerLevel >= storySo.minLevel) {
    BindTitle();
    imgChainedChest->GetNode().SetActive(false);
    return;
  }
  // The chained chest is left as Build made it, showing.
  readObj->SetActive(false);
  ShowGreyLook();
}

void MainMenuStoryPageOneStory::ShowStoryClicked() {
  if (showStoryClicked) showStoryClicked(storySo.chapterNumber);
}

void MainMenuStoryPageOneStory::BindTitle() {
  BindText(*textTitle, storySo.title);
  if (textRead) BindText(*textRead, "Read");
}

void MainMenuStoryPageOneStory::BindLevels() {
  // A chapter from level 4 to level 9 puts "4-9" into the text.
  BindText(*textBottomLevels, "Story_Chapter_Levels")
      .SetKey("Story_Chapter_Levels", true, {},
              std::to_string(storySo.minLevel) + "-" + std::to_string(storySo.maxLevel));
}

void MainMenuStoryPageOneStory::ShowGreyLook() {
  isGrey_ = true;
  BindText(*textTitle, "ChapterWithValue", TextReplacement::Amount(storySo.chapterNumber));
  textTitle->style = kGreyTextMat;
  textBottomLevels->style = kGreyTextMat;
  buttonX->interactable = false;
  // Only the pictures under Images turn grey; the chest hangs on the panel itself and keeps its
  // colours.
  ForEachImage([](Image& image) { image.material = kGrey; });
}

void MainMenuStoryPageOneStory::MakeGrey() {
  HideReadButton();
  Tween(*imgLine).Fade(kLineGreyAlpha, kLineFadeSeconds);
  // Saved before ShowGreyLook overwrites both styles.
  tempgrayTextMat1_ = textTitle->style;
  tempgrayTextMat2_ = textBottomLevels->style;
  ShowGreyLook();
}

void MainMenuStoryPageOneStory::MakeColourful() {
  isGrey_ = false;
  BindTitle();
  textTitle->style = tempgrayTextMat1_;
  textBottomLevels->style = tempgrayTextMat2_;
  buttonX->interactable = true;
  ForEachImage([this](Image& image) {
    // An image may be gone before a callback runs, so each callback holds a reference and tests
    // it.
    TweenValue(1, 0, kColourSeconds, [shown = Ref<Image>(image)](float amount) {
      if (shown) shown->material.Edit().amount = amount;
    }).Ease(Ease::Linear);
    // The plain material comes at 1.1 s, well after the 0.4 s fade, so no fade step writes to it.
    After(kDefaultMaterialAfter, [shown = Ref<Image>(image)] {
      if (shown) shown->material = Material{};
    });
  });
}

void MainMenuStoryPageOneStory::HideReadButton() { readObj->SetActive(false); }

void MainMenuStoryPageOneStory::ShowReadButton() {
  readObj->SetActive(true);
  Tween(*imgLine).Fade(1, kLineFadeSeconds);
}

void MainMenuStoryPageOneStory::FadeGroup(float to, float seconds) {
  group->Fade(*this, to, seconds).Ease(Ease::Linear);
}

void MainMenuStoryPageOneStory::ForEachImage(const std::function<void(Image&)>& apply) const {
  for (Image* image : imgsParent->GetAllInChildren<Image>()) apply(*image);
}

}  // namespace mv
