// The level-enter popup's node tree, bound to the fields of its components.
#include "engine/anim/skeleton.h"
#include "foundation/localization/labels.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "level_entry/buy_pre_game_booster_popup.h"
#include "level_entry/hero_selection_panel.h"
#include "level_entry/level_enter_event.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/pre_game_booster_button.h"
#include "level_entry/pre_game_booster_controller.h"

namespace mv {
namespace {

// The booster panel above, the hero panel below.
constexpr Vec2 kBoosterPanelAt{0, 300};
constexpr Vec2 kBoosterPanelSize{940, 580};
constexpr Vec2 kHeroPanelAt{0, -440};
constexpr Vec2 kHeroPanelSize{940, 760};
/// The popup's close button lies over the booster panel's sign. One picture is its whole look, so
/// that fading its own picture hides all of it.
constexpr std::string_view kClosePicture = "level_enter/close";
constexpr Place kCloseSign{Anchor::TopRight, {-36, -40}, Vec2(132)};
constexpr Place kCloseButton{.position = {434, 550}, .size = Vec2(132)};

constexpr float kBoosterSpacing = 280;
constexpr float kBoosterY = -20;
constexpr float kBoosterSize = 230;
constexpr Place kBoostersSign{.position = {0, 140}, .size = {700, 90}};
/// In the panel's cream area, which keeps it off the frame.
constexpr Place kUnlockText{.position = {0, -150}, .size = {760, 80}};

constexpr Place kInfoPlate{.position = {0, 720}, .size = {980, 200}};

/// On the retry, just above the ribbon, which reaches 70 past the booster panel: the life that the
/// lost level took. Low enough to stay on a 9:16 screen when an event's flag moves it all up.
constexpr Place kLifeLost{Anchor::Top, {0, 70 + 16}, {760, 110}, {0.5f, 0}};
constexpr Place kLifeLostHeart{Anchor::Left, {80, 3}, Vec2(104)};
constexpr Padding kLifeLostText{.left = 155, .right = 30, .top = 12, .bottom = 12};

constexpr Vec2 kPlayAt{0, -270};
constexpr Vec2 kPlaySize{520, 170};
constexpr Vec2 kPlay2At{-100, -270};
constexpr Vec2 kPlay2Size{460, 170};
constexpr Place kVideoButton{.position = {250, -270}, .size = Vec2(170)};
/// On the right end of Play, clear of the hero's words above it.
constexpr Place kBadge{Anchor::Right, {-4, 0}, Vec2(150)};
constexpr Place kHint{.position = {0, 210}, .size = {760, 250}};

/// The three boosters' icons on a badge: full gauge, extra moves, two single fireworks.
constexpr std::array<std::string_view, 3> kBadgeIconPictures{"hud/energy", "popups/extra_moves",
                                                             "power_ups/single"};
/// And the badge for each of them.
constexpr std::array<std::string_view, 3> kBadgeSprites{"level_enter/badge_full_energy",
                                                        "level_enter/badge_extra_moves",
                                                        "level_enter/badge_two_single"};

void BuildBoosterPanel(LevelEnterPopup& popup, Node& content) {
  const PopupFrame frame = AddPopupFrame(content, "BoosterPanel", kBoosterPanelSize, {});
  frame.root.SetLocalPosition(kBoosterPanelAt);
  frame.close.GetNode().SetActive(false);
  AddImage(frame.root, "CloseSign", kClosePicture, kCloseSign);
  popup.boosterPanel = frame.root;
  popup.textLevelNoSign = frame.title;
  AddLocalizedLabel(frame.root, "BoostersSign", "boosters_Sign", kBoostersSign, 60,
                    TextStyles::kOnCream);

  auto& controller = frame.root.Add<PreGameBoosterController>();
  popup.preGameBoosterController = controller;
  controller.levelEnterPopup = popup;
  constexpr std::array kTypes{BoosterType::Disco, BoosterType::Triple, BoosterType::Double};
  for (int slot = 0; slot < std::ssize(kTypes); ++slot) {
    RectTransform& column = AddRect(
        frame.root, fmt::format("Slot{}", slot + 1),
        {.position = {(slot - 1) * kBoosterSpacing, kBoosterY}, .size = Vec2(kBoosterSize)});
    Node& node =
        AddRect(column, fmt::format("{}Booster", ToString(kTypes.at(slot))), Place::Stretch())
            .GetNode();
    auto& button = node.Add<PreGameBoosterButton>(kTypes.at(slot));
    controller.boosterButtonList.at(slot) = button;
    popup.preGameBoosterButtons.at(slot) = button;
  }
  Image& lifeLost = AddPanel(frame.root, "LifeLost", "ui/panel_wood", kLifeLost);
  AddImage(lifeLost, "Heart", "popups/broken_heart", kLifeLostHeart);
  AddLocalizedLabel(lifeLost, "LifeLostText", "Retry_Life_Lost", Place::Stretch(kLifeLostText), 52,
                    TextStyles::kTitle);
  lifeLost.GetNode().SetActive(false);
  popup.lifeLostNotice = lifeLost.GetNode();

  Text& unlock = AddLabel(frame.body, "UnlockText", {}, kUnlockText, 54, TextStyles::kOnCream);
  unlock.GetNode().SetActive(false);
  controller.unlockText = unlock;
}

MVButton& AddPlay(Node& parent, std::string name, Vec2 at, Vec2 size, LevelEnterPopup& popup) {
  MVButton& play = AddStyledButton(parent, name, ButtonColor::Green, "MM_Play_Button",
                                   {.position = at, .size = size});
  play.GetNode().Add<MVButtonClicked>().butImage = play.GetNode().Require<Image>();
  play.onClick.Add(popup, [&popup] { popup.Play(); });
  return play;
}

/// The grey look of Play while the hero is locked; taps go through it to Play.
Node& AddGreyCover(NodeArg play) {
  Image& cover = AddImage(play, "Gray", "ui/button_grey", Place::Stretch());
  AddLocalizedLabel(cover, "Label", "MM_Play_Button", Place::Stretch(30), 76, TextStyles::kOnDark);
  cover.GetNode().SetActive(false);
  return cover.GetNode();
}

Node& AddBadge(NodeArg play, std::array<Ref<Node>, 3>& icons) {
  Image& badge = AddImage(play, "FreeBoosterBadge", kBadgeSprites.front(), kBadge);
  for (int icon = 0; icon < std::ssize(icons); ++icon) {
    icons.at(icon) =
        AddImage(badge, "Icon", kBadgeIconPictures.at(icon), {.size = Vec2(90)}).GetNode();
  }
  badge.GetNode().SetActive(false);
  return badge.GetNode();
}

void BuildHeroPanel(LevelEnterPopup& popup, Node& content) {
  Image& frame = AddPanel(content, "HeroSelectionPanel", "ui/popup_frame",
                          {.position = kHeroPanelAt, .size = kHeroPanelSize});
  Node& panel = frame.GetNode();
  popup.heroSelectionPanel = panel;
  HeroSelectionPanel& hero = HeroSelectionPanel::Build(panel, popup);
  hero.disableClickObj = popup.disableClickObj;
  popup.heroSelectionPanelRef = hero;
  popup.sittingHero = *hero.GetNode().Find("Carousel");

  MVButton& play = AddPlay(panel, "Play", kPlayAt, kPlaySize, popup);
  popup.playGreen = play.GetNode();
  popup.playGray = AddGreyCover(play);
  popup.badges.at(0) = AddBadge(play, popup.badgeIcons.at(0));
  popup.fullEnergyBadgeSprite = kBadgeSprites.at(0);
  popup.extraMovesBadgeSprite = kBadgeSprites.at(1);
  popup.twoSingleBadgeSprite = kBadgeSprites.at(2);

  RectTransform& withVideo = AddStretch(panel, "PlayWithVideo");
  MVButton& play2 = AddPlay(withVideo.GetNode(), "Play2", kPlay2At, kPlay2Size, popup);
  popup.play2Green = withVideo.GetNode();
  popup.play2Gray = AddGreyCover(play2);
  popup.badges.at(1) = AddBadge(play2, popup.badgeIcons.at(1));
  // A round button's icon fills its raised face, which keeps the sign off the gold ring.
  MVButton& video = AddRoundButton(withVideo, "VideoButton", ButtonColor::Purple,
                                   "level_enter/video", kVideoButton);
  popup.videoButton = video.GetNode();
  popup.playButtonArrowLoc = AddRect(panel, "PlayArrowLoc", {.position = {0, -110}}).GetNode();
  popup.playButtonBriefLoc = AddRect(panel, "PlayBriefLoc", {.position = {0, 120}}).GetNode();

  Image& bubble = AddImage(panel, "HeroCardStatus", "popups/bubble", kHint);
  bubble.preserveAspect = false;
  popup.heroCardStatusLabel =
      AddParagraph(bubble, "Text", {}, Place::Stretch(44), 50, TextStyles::kOnCream);
  popup.textHeroSelectionHeroCardStatus = bubble.GetNode().Add<CanvasGroup>(0.f);
  bubble.GetNode().SetActive(false);
}

Node& AddCloseTarget(Node& content) {
  auto& close = AddButton<MVButton>(content, "CloseButton", kClosePicture, kCloseButton);
  Node& node = close.GetNode();
  node.Add<ButtonSelfAnimate>();
  node.Add<BackActionHelper>();
  node.SetLocalScale(LevelEnterPopup::kCloseButtonUnseenScale);
  return node;
}

void BuildBuyPanel(LevelEnterPopup& popup, Node& content) {
  Image& plate = AddPanel(content, "BoosterInfo", "ui/well_dark", kInfoPlate);
  popup.boosterInfoLabel =
      AddParagraph(plate, "Explanation", {}, Place::Stretch(30), 58, TextStyles::kTitle);
  popup.boosterInfoText = plate.GetNode().Add<CanvasGroup>(0.f);
  // A caption only: the event badges that it lies over, unseen, keep their taps.
  popup.boosterInfoText->blocksTaps = false;

  RectTransform& place = AddRect(content, "BuyBoosterPlace", {.position = kBoosterPanelAt});
  BuyPreGameBoosterPopup& buy = BuyPreGameBoosterPopup::Build(place.GetNode());
  popup.buyBoosterPopup = buy;
  popup.buyBoosterPopupObj = buy.GetNode();
  buy.disableClickObj = popup.disableClickObj;
  buy.closeButton = popup.closeButton;
  buy.boosterInfoText = plate.GetNode();
  buy.levelEnterPopupRef = popup;

  PreGameBoosterController& controller = *popup.preGameBoosterController;
  controller.buyPanel = buy;
  controller.textGemCount = buy.textGemCount;
  controller.disableClick = popup.disableClickObj;
  controller.heroSelectionPanel = popup.heroSelectionPanel;
  controller.buyPreGameBooster1 = buy.packPanels.at(0);
  controller.buyPreGameBooster2 = buy.packPanels.at(1);
  controller.buyPreGameBooster3 = buy.packPanels.at(2);
  controller.buyPreGameBooster2Gem = buy.buyGemPanel;
  buy.buyClicked.Add(controller, [&controller](int amount) { controller.BuyClicked(amount); });
  buy.gemClicked.Add(controller, [&controller] { controller.BuyGemClicked(); });
}

}  // namespace

LevelEnterPopup& LevelEnterPopup::Build(Node& layer, int type, Node& disableClick) {
  Node& root = AddStretch(layer, "LevelEnterPopup").GetNode();
  // Off before it has its component, which would show it as it is enabled.
  root.SetActive(false);
  auto& popup = root.Add<LevelEnterPopup>();
  popup.levelEnterPopupType = type;
  popup.group = root.Add<CanvasGroup>();
  popup.disableClickObj = disableClick;

  Node& content = AddStretch(root, "Content").GetNode();
  popup.levelEnterContainer = content;

  BuildBoosterPanel(popup, content);
  BuildHeroPanel(popup, content);
  popup.closeButton = AddCloseTarget(content);
  BuildBuyPanel(popup, content);
  // Beside the content rather than in it: the content moves up to make room for the strip.
  auto& events = AddStretch(root, "Events").GetNode().Add<LevelEnterEvent>();
  events.levelEnterContainer = content;
  events.levelEnterPopup = popup;
  popup.leeRef = events;
  disableClick.SetParent(root, Keep::LocalPose);
  disableClick.SetActive(false);
  return popup;
}

}  // namespace mv
