/*
 * Lays out a cat's profile once and then refills the same nodes for whichever cat is asked for.
 * `Build` creates the pieces with empty texts and ends with `Init`, which copies one profile,
 * writes its texts, fits its picture and dresses the frame for its clan. The clan is reduced to a
 * variant number that picks the picture names, the wash colours and the name's lettering together.
 * The popup host calls `Build` through the factory registered at the end of the file.
 */
#include "menu_pages/heroes/cat_info_popup.h"

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr Vec2 kSize{940, 1580};
constexpr float kStandHeight = 450;

constexpr Place kMid{Anchor::Center, {0, -20}, {940, 1500}};
constexpr Place kTop{Anchor::Top, {0, 60}, {760, 210}, {0.5f, 1}};
constexpr Place kLeft{Anchor::Left, {-14, -20}, {70, 1180}, {0, 0.5f}};
constexpr Place kRight{Anchor::Right, {14, -20}, {70, 1180}, {1, 0.5f}};
constexpr Place kBot{Anchor::Bottom, {0, -36}, {560, 120}, {0.5f, 0}};
constexpr Place kName{Anchor::Top, {0, -10}, {560, 110}, {0.5f, 1}};
constexpr Place kClose{Anchor::TopRight, {10, 0}, {132, 132}};

// The washes lie under the things they set off and share their measures: the first ends 470 from
// the left of the middle piece, exactly where the label lines begin. Move a wash and its texts
// together.
constexpr Place kFade1{Anchor::Top, {-220, -170}, {440, 520}, {0.5f, 1}};
constexpr Place kFade2{Anchor::Top, {0, -720}, {840, 330}, {0.5f, 1}};
constexpr Place kFade3{Anchor::Top, {0, -1070}, {840, 420}, {0.5f, 1}};
constexpr Place kStand{Anchor::Top, {-220, -200}, {380, kStandHeight}, {0.5f, 1}};

// Five lines of 104 from -176 downwards: the fifth starts at -176 - 416 = -592 and ends at -696,
// just above the second wash at -720. A sixth would run into it.
constexpr float kLinesLeft = 470, kLinesWidth = 420, kLineHeight = 104, kLinesTop = -176;
constexpr float kLineSize = 40;
constexpr float kTitleSize = 54;
constexpr float kBodySize = 38;
constexpr Place kPowerTitle{Anchor::Top, {0, -730}, {780, 70}, {0.5f, 1}};
constexpr Place kPowerText{Anchor::Top, {0, -800}, {780, 230}, {0.5f, 1}};
constexpr Place kAboutTitle{Anchor::Top, {0, -1080}, {780, 70}, {0.5f, 1}};
constexpr Place kAboutText{Anchor::Top, {0, -1150}, {780, 330}, {0.5f, 1}};

// Indexed by `VariantOf`, like the two tables below, so the three must keep one order. The names
// are also the endings of the picture files.
constexpr std::array<std::string_view, CatInfoPopup::kVariants> kVariantNames{
    "protectors", "elders", "outlanders"};
/// The washes behind the picture and the texts.
constexpr std::array<Color, CatInfoPopup::kVariants> kFadeBGColors{
    Color::Hex(0x3aa8ff).WithAlpha(0.45f), Color::Hex(0xffb63a).WithAlpha(0.42f),
    Color::Hex(0xc46bff).WithAlpha(0.45f)};
/// The name's lettering on each clan's crest.
constexpr std::array<TextStyle, CatInfoPopup::kVariants> kCatNameMats{
    TextStyle::Outlined(Color::Hex(0x0f3478), 0.14f),
    TextStyle::Outlined(Color::Hex(0x6b3a06), 0.14f),
    TextStyle::Outlined(Color::Hex(0x43106b), 0.14f)};

constexpr TextStyle kOnPanel = TextStyle::Outlined(Color::Hex(0x1a0d2c), 0.1f);

std::string VariantPicture(std::string_view piece, int variant) {
  return fmt::format("hero_info/{}_{}", piece, kVariantNames[variant]);
}

// Starts empty, as `Init` writes the text. Wrapping texts are made as paragraphs and the titles as
// one-line labels.
Text& AddLine(Node& parent, std::string name, const Place& place, float size, bool wraps,
              TextAlignment alignment) {
  Text& text = wraps ? AddParagraph(parent, std::move(name), "", place, size, kOnPanel)
                     : AddLabel(parent, std::move(name), "", place, size, kOnPanel);
  text.format.Edit().alignment = alignment;
  // Longer translations shrink to as little as 60% of the size: a line of 40 may go down to 24.
  text.format.Edit().autoSize = FontSizeRange{size * 0.6f, size};
  return text;
}

// The node's name is also the first half of its picture's name: "mid" gives
// "hero_info/mid_protectors". Variant 0 only stands in until `Init` picks the clan's own.
Image& AddPiece(Node& parent, std::string name, const Place& place) {
  // Made before the name is moved into the node, after which it could no longer be read.
  const std::string picture = VariantPicture(name, 0);
  Image& piece = AddImage(parent, std::move(name), picture, place);
  piece.preserveAspect = false;
  return piece;
}

}  // namespace

// Every group but the first two, `None` included, falls to variant 2, so the result can always
// index the variant tables.
int CatInfoPopup::VariantOf(CatGroup group) {
  switch (group) {
    case CatGroup::Protectors:
      return 0;
    case CatGroup::Elders:
      return 1;
    default:
      return 2;
  }
}

// The label's colour covers the whole line, and a second colour tag turns the text white from the
// value on. `colourHex` comes without its "#", which is added here.
std::string CatInfoPopup::LabelLine(std::string_view colourHex, std::string_view label,
                                    std::string_view value) {
  return fmt::format("<color=#{}>{} : <#FFFFFF>{}</color>", colourHex, label, value);
}

// Later children are drawn over earlier ones, so the middle goes in first and the sides, bottom
// and top lie over its edges. The washes, picture and texts are children of the middle, the name
// of the top piece.
CatInfoPopup& CatInfoPopup::Build(Node& layer, MainMenuPopupController& controller) {
  Node& root = AddBlocker(layer, "CatInfoPopup", {.size = kSize}).GetNode();
  auto& popup = root.Add<CatInfoPopup>();
  // Has to be filled before the `Init` at the end, which reads its profile from this copy.
  popup.catInfoSos = CatInfoSOs();

  popup.popupMidImage = AddPiece(root, "mid", kMid);
  Node& mid = popup.popupMidImage->GetNode();
  popup.fade1Image = AddImage(mid, "Fade1", "hero_info/fade_round", kFade1);
  popup.fade2Image = AddImage(mid, "Fade2", "hero_info/fade", kFade2);
  popup.fade3Image = AddImage(mid, "Fade3", "hero_info/fade", kFade3);
  for (Image* fade : {&*popup.fade1Image, &*popup.fade2Image, &*popup.fade3Image}) {
    fade->preserveAspect = false;
  }
  popup.catStandPoseImage = AddImage(mid, "StandPose", "", kStand);

  // Pointers to the members, so that one loop can both place the lines and store them. The node
  // names below run in the same order.
  const std::array<Ref<Text>*, 5> labelLines{&popup.ageInfoText, &popup.zodiacInfoText,
                                             &popup.likesInfoText, &popup.disLikesInfoText,
                                             &popup.mottoInfoText};
  const char* lineNames[] = {"Age", "Sign", "Likes", "Dislikes", "Motto"};
  for (std::size_t i = 0; i < labelLines.size(); ++i) {
    const Place place{Anchor::TopLeft,
                      {kLinesLeft, kLinesTop - kLineHeight * static_cast<float>(i)},
                      {kLinesWidth, kLineHeight},
                      {0, 1}};
    *labelLines[i] =
        AddLine(mid, lineNames[i], place, kLineSize, /*wraps=*/true, TextAlignment::Left);
  }
  popup.powerTitleText =
      AddLine(mid, "PowerTitle", kPowerTitle, kTitleSize, false, TextAlignment::Center);
  popup.powerInfoText = AddLine(mid, "Power", kPowerText, kBodySize, true, TextAlignment::Top);
  popup.aboutTitleText =
      AddLine(mid, "AboutTitle", kAboutTitle, kTitleSize, false, TextAlignment::Center);
  popup.aboutInfoText = AddLine(mid, "About", kAboutText, kBodySize, true, TextAlignment::Top);

  popup.popupLeftImage = AddPiece(root, "left", kLeft);
  popup.popupRightImage = AddPiece(root, "right", kRight);
  popup.popupBotImage = AddPiece(root, "bot", kBot);
  popup.popupTopImage = AddPiece(root, "top", kTop);
  popup.catNameText = AddLabel(*popup.popupTopImage, "CatName", "", kName, 72, kCatNameMats[0]);

  popup.closeButton = AddCloseButton(root, kClose);
  // The button's handler outlives this call, so it holds a reference of its own to the controller.
  const Ref<MainMenuPopupController> owner = controller;
  popup.closeButton->onClick.Add(popup, [owner] { owner->HideCatInfoPopup(); });
  // Last, since it writes to the texts and pictures made above.
  popup.Init(popup.catIndex);
  return popup;
}

// Can be called again at any time, as it sets everything that differs between cats. With nine
// profiles, -1 or 9 returns before anything is touched and the cat shown stays.
void CatInfoPopup::Init(int index) {
  if (index < 0 || index >= static_cast<int>(catInfoSos.size())) return;
  catIndex = index;
  catInfoSo = catInfoSos[index];
  const CatInfoSO& c = catInfoSo;
  const std::string_view h = c.titleColorHex;

  // The name and the age are shown as stored; the other values are text keys and go through
  // `Localized`.
  catNameText->SetText(c.catName);
  ageInfoText->SetText(LabelLine(h, Localized("Age_"), c.ageInfo));
  zodiacInfoText->SetText(LabelLine(h, Localized("Sign"), Localized(c.zodiacInfo)));
  likesInfoText->SetText(LabelLine(h, Localized("Likes_"), Localized(c.likesInfo)));
  disLikesInfoText->SetText(LabelLine(h, Localized("Dislikes_"), Localized(c.dislikesInfo)));
  mottoInfoText->SetText(LabelLine(h, Localized("Motto_"), Localized(c.mottoInfo)));
  powerTitleText->SetText(fmt::format("<color=#{}>{}</color>", h, Localized("Power_")));
  aboutTitleText->SetText(fmt::format("<color=#{}>{}</color>", h, Localized("About_Popup_Sign")));
  powerInfoText->SetText(Localized(c.powerInfo));
  aboutInfoText->SetText(Localized(c.aboutInfo));

  // The native size is taken afresh for each picture, because the rectangle still has the size
  // fitted to the last cat.
  catStandPoseImage->SetPicture(c.catStandPose);
  catStandPoseImage->SetNativeSize();
  const Vec2 native = RectOf(*catStandPoseImage).Size();
  // Fits the picture to a height of 450 and keeps its proportions: 600 by 900 becomes 300 by 450.
  // A picture with no height is left alone, as the division would fail.
  if (native.y > 0) {
    RectOf(*catStandPoseImage).SetSize({native.x * kStandHeight / native.y, kStandHeight});
  }

  // The frame, washes and lettering all follow this one number and must change together, or the
  // popup would mix two clans.
  variant = VariantOf(c.catGroup);
  popupTopImage->SetPicture(VariantPicture("top", variant));
  popupMidImage->SetPicture(VariantPicture("mid", variant));
  popupLeftImage->SetPicture(VariantPicture("left", variant));
  popupRightImage->SetPicture(VariantPicture("right", variant));
  popupBotImage->SetPicture(VariantPicture("bot", variant));
  for (Image* fade : {&*fade1Image, &*fade2Image, &*fade3Image}) {
    fade->color = kFadeBGColors[variant];
  }
  catNameText->style = kCatNameMats[variant];
}

// Only registers a factory; nothing is built here. The factory keeps a reference to the
// controller, because the host may call it after this function has returned.
void RegisterCatInfoPopup(PopupHost& host, MainMenuPopupController& controller) {
  constexpr float kGuardSeconds = 0.3f;
  host.Register(MVPopup::PopupType::CatInfoPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  return CatInfoPopup::Build(layer, *owner).GetNode();
                },
                {.backdropDelay = 0.1f,
                 .shrinksToShare = 0.1f,
                 .showGuardSeconds = kGuardSeconds,
                 .hideGuardSeconds = kGuardSeconds,
                 .lateReturn = true,
                 .groupOpacity = false});
}

}  // namespace mv
