#include "level_entry/hero_selection_panel.h"

#include "backend/analytics/brontel_event_manager.h"
#include "board/records/level_data.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "foundation/general_helper.h"
#include "foundation/hero_characters.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "level_entry/level_enter_popup.h"
#include "rewards/card_art.h"
#include "rewards/model/chest_rewards.h"

namespace mv {
namespace {

// The carousel is drawn in the pixels of a full-sized cat and shrunk into the panel.
constexpr Vec2 kCarouselAt{0, 118};
constexpr float kCarouselScale = 0.6f;
constexpr Vec2 kCarouselSize{920, 640};
constexpr Vec2 kStandSize{460, 170};
/// The cat's feet on its stand's top.
constexpr Vec2 kFeetOnStand{0, 22};
/// A seated picture is drawn at the scale of the standing figure, whose frame it shares.
constexpr Vec2 kSeatedSize{480, 550};
constexpr Vec2 kSeatedPivot{0.5f, 10.f / 550};
constexpr Color kUnknownCat = Color::Hex(0x140a1e);

constexpr Place kLeftArrow{.position = {-385, 40}, .size = Vec2(120)};
constexpr Place kRightArrow{.position = {385, 40}, .size = Vec2(120)};
constexpr Place kName{.position = {0, -96}, .size = {760, 74}};
constexpr Place kDesc{.position = {0, -150}, .size = {800, 52}};
constexpr Place kSwipeArea{.position = {0, 110}, .size = {900, 470}};

constexpr Place kBar{.position = {0, -150}, .size = {420, 52}};
constexpr Vec2 kBarFillSize{404, 36};
constexpr Place kBarSticker{.position = {-225, 0}, .size = Vec2(74)};

// The badge rides on its place, over the cat's shoulder; the banner hangs below it.
constexpr Place kBadge{.position = {150, 380}, .size = Vec2(170)};
constexpr Place kBanner{.position = {-150, -120}, .size = {400, 110}};
constexpr Place kBannerText{.position = {0, 10}, .size = {300, 60}};

// The badge's animation, in steps of one second.
constexpr float kStep = 1;
constexpr float kBannerDelay = 0.3f;
constexpr float kBannerSmall = 0.7f;
constexpr float kBadgeSwell = 1.1f;
constexpr float kBadgeSwellDelay = 0.05f;
constexpr float kFaded = 50.f / 255;
constexpr float kStopSeconds = 0.1f;
constexpr float kGoneDelay = 0.4f;

/// The two sides' shares of a turn's text change and its draw order.
constexpr float kHalf = 0.5f;
/// The opening flick turns back this share of its turn later.
constexpr float kFlickBack = 0.4f;

constexpr int kCatsInGroup = 3;
constexpr int kGroups = 3;

PlayerDataManager& ThePlayer() { return PlayerDataManager::Instance(); }

/// The type of the cat at index `inGroup` (0 to 2) of group `group` (1 to 3).
CatType CatOf(int group, int inGroup) { return CatType{kCatsInGroup * (group - 1) + 1 + inGroup}; }

/// Stands, one to a group, in the group's colour.
constexpr std::array<std::string_view, 3> kStands{
    "hero_selection/stand_1", "hero_selection/stand_2", "hero_selection/stand_3"};

std::string_view IdleClip(CatType cat) {
  return HasFrameStyle(cat) ? "level_idle_normal" : "Level_Idle";
}

Node& Cat(Node& place) { return place.Child(0); }

void FadeTree(const Object& owner, Node& root, float to, float seconds) {
  root.Visit([&](Node& node) {
    if (auto* image = node.Get<Image>()) owner.Tween(*image).Fade(to, seconds);
    if (auto* text = node.Get<Text>()) owner.Tween(*text).Fade(to, seconds);
  });
}

void ClearTree(Node& root) {
  root.Visit([](Node& node) {
    if (auto* image = node.Get<Image>()) image->color.Edit().a = 0;
    if (auto* text = node.Get<Text>()) text->color.Edit().a = 0;
  });
}

HeroSelectionRecommendedBadge& AddBadge(Node& place) {
  Image& badge = AddImage(place, "RecommendedBadge", "hero_selection/badge", kBadge);
  auto& self = badge.GetNode().Add<HeroSelectionRecommendedBadge>();
  self.imgBadge = badge;
  Image& banner = AddImage(badge, "Banner", "hero_selection/banner", kBanner);
  self.imgRuler = banner;
  self.textRecomm = AddLocalizedLabel(banner, "Text", "Hero_Selection_Recommended", kBannerText, 44,
                                      TextStyles::kOnRed);
  self.textRecomm->format.Edit().autoSize = FontSizeRange{24, 44};
  // Unrolls quickly and settles with a small bounce.
  self.ease = Curve{{{0, 0}, {0.55f, 1.08f}, {0.8f, 0.97f}, {1, 1}}};
  banner.GetNode().SetActive(false);
  badge.GetNode().SetActive(false);
  return self;
}

Node& AddPlace(Node& carousel, int index, Vec2 at) {
  Image& stand = AddImage(carousel, fmt::format("Place{}", index), kStands.front(),
                          {.position = at, .size = kStandSize});
  Node& cat = stand.GetNode().AddChild("Cat", kFeetOnStand);
  Image& seated = AddImage(cat, "Seated", {}, {.size = kSeatedSize, .pivot = kSeatedPivot});
  seated.preserveAspect = true;
  cat.AddChild("Figure").Add<Skeleton>("", Units::Pixels);
  return stand.GetNode();
}

}  // namespace

// The badge.

void HeroSelectionRecommendedBadge::Init() {
  GetNode().SetActive(true);
  imgBadge->GetNode().SetActive(true);
}

void HeroSelectionRecommendedBadge::PlayAnimation() {
  if (isAnimating) return;
  isAnimating = true;
  Node& banner = imgRuler->GetNode();
  Node& badge = imgBadge->GetNode();
  After(kBannerDelay, [this, &banner, &badge] {
    banner.SetActive(true);
    banner.SetLocalScale(kBannerSmall);
    Tween(banner).Scale(1, 0.6f * kStep).Ease(ease);
    imgRuler->color.Edit().a = textRecomm->color.Edit().a = 0;
    Tween(*imgRuler).Fade(1, 0.3f * kStep);
    Tween(*textRecomm).Fade(1, 0.3f * kStep);
    Tween(badge).Scale(kBadgeSwell, 0.5f * kStep).Ease(Ease::OutBack).Delay(kBadgeSwellDelay);
    After(1.2f * kStep, [this, &badge] { Tween(badge).Scale(1, 0.5f * kStep).Ease(Ease::InBack); });
    After(1.3f * kStep, [this, &banner] {
      Tween(banner).Scale(kBannerSmall, 0.4f * kStep).Ease(Ease::InBack);
      Tween(*imgRuler).Fade(kFaded, 0.1f * kStep).Delay(kBannerDelay);
      Tween(*textRecomm).Fade(kFaded, 0.1f * kStep).Delay(kBannerDelay);
      After(kGoneDelay, [this, &banner] {
        banner.SetActive(false);
        isAnimating = false;
      });
    });
  });
}

void HeroSelectionRecommendedBadge::StopAnim() {
  Node& banner = imgRuler->GetNode();
  for (const Referable* target :
       {static_cast<const Referable*>(&banner), static_cast<const Referable*>(imgRuler.Get()),
        static_cast<const Referable*>(textRecomm.Get()),
        static_cast<const Referable*>(&imgBadge->GetNode())}) {
    KillTweensOf(*target);
  }
  Tween(banner).Scale(kBannerSmall, kStopSeconds).Ease(Ease::InBack);
  Tween(*imgRuler).Fade(kFaded, kStopSeconds);
  Tween(*textRecomm).Fade(kFaded, kStopSeconds);
  After(kStopSeconds, [&banner] { banner.SetActive(false); });
}

// Building.

HeroSelectionPanel& HeroSelectionPanel::Build(Node& parent, LevelEnterPopup& popup) {
  RectTransform& root = AddStretch(parent, "HeroSelection");
  auto& panel = root.GetNode().Add<HeroSelectionPanel>();
  panel.popup_ = popup;

  Node& carousel =
      AddRect(root, "Carousel", {.position = kCarouselAt, .size = kCarouselSize}).GetNode();
  carousel.SetLocalScale(kCarouselScale);
  const std::array<Vec2, 3> at{kLeftPlace, kRightPlace, kFrontPlace};
  for (int place = 0; place < std::ssize(at); ++place) {
    Node& node = AddPlace(carousel, place, at.at(place));
    panel.panels.at(place) = node;
    panel.badges.at(place) = AddBadge(node);
  }

  // Each arrow brings the cat on its side to the front.
  MVButton& left =
      AddRoundButton(root, "LeftArrow", ButtonColor::Blue, "ui/arrow_left", kLeftArrow);
  left.onClick.Add(panel, [&panel] { panel.RotateRightClick(); });
  MVButton& right =
      AddRoundButton(root, "RightArrow", ButtonColor::Blue, "ui/arrow_right", kRightArrow);
  right.onClick.Add(panel, [&panel] { panel.RotateLeftClick(); });

  panel.CatNameTextMesh = AddLabel(root, "CatName", "", kName, 64, TextStyles::kOnCream);
  panel.CatNameTextMesh->format.Edit().autoSize = FontSizeRange{36, 64};
  panel.CatDescTextMesh = AddLabel(root, "CatDesc", "", kDesc, 40, TextStyles::kOnCream);
  panel.CatDescTextMesh->format.Edit().autoSize = FontSizeRange{24, 40};

  Image& bar = AddImage(root, "StickerBar", "classic_chest/bar_base", kBar);
  bar.type = ImageType::Sliced;
  Image& fill = AddImage(bar, "Fill", "classic_chest/bar_fill", {.size = kBarFillSize});
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::LeftToRight;
  panel.progressText = AddLabel(bar, "Count", "", Place::Stretch(), 36, TextStyles::kOnDark);
  AddImage(bar, "Sticker", "classic_chest/sticker", kBarSticker);
  panel.progressFill = fill;
  panel.progressBar = bar.GetNode();
  bar.GetNode().SetActive(false);

  auto& swipe = AddRect(root, "Swipe", kSwipeArea).GetNode().Add<MainMenuCatSwipe>();
  swipe.hspRef = panel;
  // Nothing is seen of the cats until the level names their group.
  for (const Ref<Node>& place : panel.panels) place->SetActive(false);
  return panel;
}

// Setting up.

HeroSelectionPanel::HeroSelectionPanel() = default;
HeroSelectionPanel::~HeroSelectionPanel() = default;

void HeroSelectionPanel::OnCreate() {
  levelCatalogue_ = std::make_unique<ChestRewardM3Scene>();
  crRefM3 = *levelCatalogue_;
  NotificationCenter::Instance().AddObserver(*this, NotificationType::LocalizationChanged,
                                             [this](const Notification&) { InitTexts(); });
}

void HeroSelectionPanel::OnDestroy() {
  try {
    if (NotificationCenter* center = NotificationCenter::TryInstance()) {
      center->RemoveObserver(*this, NotificationType::LocalizationChanged);
    }
  } catch (const std::exception& error) {
    LogWarning("The hero panel could not stop listening for the language: {}", error.what());
  }
}

void HeroSelectionPanel::OnEnable() { ChangeTexts(); }

void HeroSelectionPanel::InitTexts() {
  for (int cat = 1; cat <= kCatCount; ++cat) {
    // A cat the player knows nothing of keeps its secret in every language.
    const bool isUnknown = unknown_.at(cat - 1);
    catNames.at(cat - 1) = isUnknown ? "?" : Localized(fmt::format("Cat{}_Name", cat));
    catDescs.at(cat - 1) =
        isUnknown ? "" : GeneralHelper::Instance().GetCatAbilityString(CatType{cat});
  }
}

void HeroSelectionPanel::Initialize(const BasicMatch3::CatMainMenuData& /*catMainMenuData*/,
                                    int catGroupIndex, int recommeCatIndex, bool chapterCompleted) {
  // Each place object shows the cat of its own index, so a carousel that has turned before starts
  // again from its first cat in front: the hero selected is always the one seen in front.
  posPanels_ = {kLeftPlace, kRightPlace, kFrontPlace};
  activePanel = 0;
  for (int place = 0; place < kCatsInGroup; ++place) {
    Node& node = *panels.at(place);
    KillTweensOf(node);
    node.SetLocalPosition(posPanels_.at(place));
    node.SetLocalScale(place == 2 ? frontStandScale : kSideScale);
    node.SetAsLastSibling();
  }

  // A record that names no clan shows the first.
  catGroupNum = catGroupIndex >= 1 && catGroupIndex <= kGroups ? catGroupIndex : 1;
  unknown_.fill(false);
  InitTexts();

  recommCatType = CatType{recommeCatIndex};
  recommendedCatIndex = recommeCatIndex;
  const int firstCat = kCatsInGroup * catGroupNum - 2;
  const bool isInGroup = recommeCatIndex >= firstCat && recommeCatIndex < firstCat + kCatsInGroup;
  if (!isInGroup || ThePlayer().GetCatLevel(recommCatType) == 0) {
    recommCatType = CatType{firstCat};
    recommendedCatIndex = firstCat;
  }

  indexCat = kCatsInGroup * (catGroupNum - 1);
  indexInGroup = catGroupNum - 1;
  // Place 0 holds the group's third cat, place 1 its second, and the front place its first.
  for (int place = 0; place < kCatsInGroup; ++place) {
    ShowCat(place, CatType{indexCat + kCatsInGroup - place}, chapterCompleted);
  }

  const int shown = indexCat + activePanel;
  CatNameTextMesh->SetText(catNames.at(shown));
  CatDescTextMesh->SetText(catDescs.at(shown));
  ThePlayer().SetSelectedCat(CatType{firstCat});

  // Only this level's recommended cat wears a badge.
  for (const Ref<HeroSelectionRecommendedBadge>& badge : badges) badge->GetNode().SetActive(false);
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  switch (recommendedCatIndex % kCatsInGroup) {
    case 2:
      activeBadge = badges[1];
      RotateLeftClick();
      badges[1]->Init();
      analytics.recommendedCat = CatType{firstCat + 1};
      break;
    case 0:
      activeBadge = badges[0];
      RotateRightClick();
      badges[0]->Init();
      analytics.recommendedCat = CatType{firstCat + 2};
      break;
    default:
      // The first cat is in front already: it flicks away and back, so that every opening turns.
      activeBadge = badges[2];
      animSpeed = kFlickSeconds;
      RotateLeftClick();
      After(kFlickBack * animSpeed, [this] { RotateRightClick(); });
      badges[2]->Init();
      analytics.recommendedCat = CatType{firstCat};
      animSpeed = kTurnSeconds;
      break;
  }
}

void HeroSelectionPanel::ShowCat(int place, CatType cat, bool chapterCompleted) {
  Node& stand = *panels.at(place);
  stand.SetActive(true);
  int level = ThePlayer().GetCatLevel(cat);
  int cards = ThePlayer().GetCardCount(CardOf(cat));
  // The group's first cat comes with its chapter, so it is never shown unearned.
  const bool isFirstOfGroup = (static_cast<int>(cat) - 1) % kCatsInGroup == 0;
  if (!chapterCompleted && isFirstOfGroup) {
    level = 1;
    cards = 1;
  }

  Node& figure = *Cat(stand).Find("Figure");
  Image& seated = Cat(stand).Find("Seated")->Require<Image>();
  const bool stands = level > 0;
  figure.SetActive(stands);
  seated.GetNode().SetActive(!stands);
  if (stands) {
    Skeleton& skeleton = figure.Require<Skeleton>();
    skeleton.SetCharacter(HeroCharacter(cat));
    skeleton.Play(IdleClip(cat), Loop::Yes);
  } else {
    seated.SetPicture(CardFace(CardOf(cat), HeroPose::Seated));
    seated.color = cards == 0 ? kUnknownCat : kWhite;
    if (cards == 0) {
      unknown_.at(static_cast<int>(cat) - 1) = true;
      catNames.at(static_cast<int>(cat) - 1) = "?";
      catDescs.at(static_cast<int>(cat) - 1).clear();
    }
  }
  stand.Require<Image>().SetPicture(kStands.at(std::clamp(indexInGroup, 0, 2)));
}

// Turning.

void HeroSelectionPanel::RotateLeftClick() { Rotate(/*right=*/false); }

void HeroSelectionPanel::RotateRightClick() { Rotate(/*right=*/true); }

void HeroSelectionPanel::ChangeActivePanel(bool right) {
  if (right) {
    activePanel = activePanel == 0 ? 2 : activePanel - 1;
  } else {
    activePanel = activePanel == 2 ? 0 : activePanel + 1;
  }
}

void HeroSelectionPanel::Rotate(bool right) {
  ChangeActivePanel(right);
  ChangeTexts();

  // Each object moves to where another one was headed: on a left turn the front one goes left,
  // the right one comes to the front and the left one passes behind to the right.
  const std::array<Vec2, 3> was = posPanels_;
  const std::array<int, 3> takesPlaceOf = right ? std::array{2, 0, 1} : std::array{1, 2, 0};
  if (disableClickObj) BlockClicks(*disableClickObj, ClickBlockReason::HeroCarouselTurn, true);
  for (int object = 0; object < kCatsInGroup; ++object) {
    posPanels_.at(object) = was.at(takesPlaceOf.at(object));
    TweenHandle move = Tween(*panels.at(object)).MoveLocal(posPanels_.at(object), animSpeed);
    if (object == 0) {
      move.OnComplete([this] {
        if (disableClickObj) {
          BlockClicks(*disableClickObj, ClickBlockReason::HeroCarouselTurn, false);
        }
      });
    }
  }

  int arriving = 0, leaving = 0, behind = 0;
  for (int object = 0; object < kCatsInGroup; ++object) {
    if (posPanels_.at(object) == kFrontPlace) arriving = object;
    if (was.at(object) == kFrontPlace) leaving = object;
    // The side cat that crosses to the other side goes round the back.
    if (posPanels_.at(object) != kFrontPlace && was.at(object) != kFrontPlace) behind = object;
  }
  const float seconds = animSpeed;
  Tween(*panels.at(arriving)).Scale(frontStandScale, seconds);
  Tween(*panels.at(leaving)).Scale(kSideScale, seconds);
  Tween(*panels.at(behind))
      .Scale(smallestScaleDown, seconds * kHalf)
      .OnComplete([this, behind, seconds] {
        Tween(*panels.at(behind)).Scale(kSideScale, seconds * kHalf);
      });
  // Halfway round, the one behind is drawn lowest and the one arriving on top.
  After(seconds * kHalf, [this, arriving, leaving, behind] {
    for (const int object : {behind, leaving, arriving}) panels.at(object)->SetAsLastSibling();
  });
}

// The cat in front.

CatType HeroSelectionPanel::FrontCat() const {
  return IsInitialized() ? CatOf(catGroupNum, activePanel) : CatType::None;
}

CatType HeroSelectionPanel::FrontHero() const {
  return PlayerDataManager::Instance().GetSelectedCat().catType;
}

void HeroSelectionPanel::ChangeTexts() {
  if (IsInitialized()) {
    After(animSpeed * kHalf, [this] {
      const int shown = indexCat + activePanel;
      CatNameTextMesh->SetText(catNames.at(shown));
      CatDescTextMesh->SetText(catDescs.at(shown));
    });
  }
  GetFrontPanel();
}

void HeroSelectionPanel::GetFrontPanel() {
  // Until the level names its group, the hero stays whoever the player had.
  if (!IsInitialized()) {
    if (popup_) popup_->CheckIsHeroActive();
    return;
  }
  const CatType cat = FrontCat();
  const ChestCardsData entry = Catalogue().GetCardsData(static_cast<int>(CardOf(cat)));
  const int level = ThePlayer().GetCardLevel(CardOf(cat));
  const int count = ThePlayer().GetCardCount(CardOf(cat));
  if (level == 0 && count >= 1 && entry.cardRewardType == CardRewardType::Hero) {
    ShowProgressBar(count, entry.level1Cap);
  } else {
    HideProgressBar();
  }

  ThePlayer().SetSelectedCat(cat);
  ThePlayer().Save();
  if (canPlayBadgeAnim && activeBadge) {
    if (cat == recommCatType) {
      activeBadge->PlayAnimation();
    } else {
      activeBadge->StopAnim();
    }
  }
  if (popup_) popup_->CheckIsHeroActive();
}

void HeroSelectionPanel::ShowProgressBar(int count, int cap) {
  barMotion_.Kill();
  barMotion_ = After(animSpeed, [this, count, cap] {
    progressFill->fillAmount = cap > 0 ? std::min(1.f, static_cast<float>(count) / cap) : 1;
    progressText->SetText(fmt::format("{}/{}", count, cap));
    Node& bar = *progressBar;
    if (!bar.IsActiveSelf()) ClearTree(bar);
    bar.SetActive(true);
    FadeTree(*this, bar, 1, animSpeed);
  });
}

void HeroSelectionPanel::HideProgressBar() {
  // A bar still on its way for the cat before stays away.
  barMotion_.Kill();
  Node& bar = *progressBar;
  if (!bar.IsActiveSelf()) return;
  FadeTree(*this, bar, 0, animSpeed * kHalf);
  barMotion_ = After(animSpeed * kHalf, [this] { progressBar->SetActive(false); });
}

const ChestDrawer& HeroSelectionPanel::Catalogue() {
  const bool inMenu = !popup_ || popup_->levelEnterPopupType == LevelEnterPopup::kMainMenu;
  if (inMenu && crRef && crRef->HasTable()) return *crRef;
  // The level's, which also stands in for a menu's that has not come.
  if (!levelCatalogue_->HasTable()) levelCatalogue_->Init();
  return *levelCatalogue_;
}

// The swipe.

void MainMenuCatSwipe::OnStart() { playerLevel = ThePlayer().GetPlayerLevel(false); }

void MainMenuCatSwipe::Update() {
  if (playerLevel < kFirstLevel || !hspRef) return;
  const Input& input = TheInput();
  const Node* frame = hspRef->GetNode().Parent();
  const auto isOnCarousel = [this, frame](Vec2 screenPixel) {
    const Vec2 local = GetNode().WorldToLocal(MainCamera().ScreenToWorld(screenPixel));
    if (!RectOf(GetNode()).LocalRect().Contains(local)) return false;
    // Whatever lies over the panel, a turn's blocker or another popup, keeps the swipe.
    for (const Node* hit = ThePointer().HitAt(screenPixel); hit; hit = hit->Parent()) {
      if (hit == frame) return true;
    }
    return false;
  };
  if (input.PointerPressed()) {
    firstPressPos = input.PointerPosition();
    pressInside_ = isOnCarousel(firstPressPos);
  }
  if (!input.PointerReleased()) return;
  secondPressPos = input.PointerPosition();
  const Vec2 swipe = secondPressPos - firstPressPos;
  if (!std::exchange(pressInside_, false) || !isOnCarousel(secondPressPos) || swipe == Vec2{}) {
    return;
  }
  currentSwipe = glm::normalize(swipe);
  if (currentSwipe.y <= -thresHold || currentSwipe.y >= thresHold) return;
  if (currentSwipe.x < 0) hspRef->RotateLeftClick();
  if (currentSwipe.x > 0) hspRef->RotateRightClick();
}

}  // namespace mv
