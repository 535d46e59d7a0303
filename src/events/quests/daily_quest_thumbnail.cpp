/*
 * Draws a quest's thumbnail: a frame, a main picture and a small badge. PicturesOf turns the cat,
 * quest type and element into two picture names, where an empty name means that nothing is shown.
 * Create builds the nodes with both pictures hidden, Init stores the quest and draws it, and later
 * pointer presses draw it again from the stored fields.
 */
#include "events/quests/daily_quest_thumbnail.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr std::string_view kFrame = "quests/frame";
/// The frame's window, into which the main picture is fitted.
constexpr float kMainBox = 136;
/// The badge sits on the frame's lower right rim.
constexpr Vec2 kChildAt{64, -62};
// The largest side, in the thumbnail's own units, that the badge may take; Show shrinks bigger
// pictures to it.
constexpr float kChildBox = 84;

// Indexed by the number of the CatType, so the order must follow that enum. Entry 0 stays empty
// because PicturesOf treats it as having no hero.
constexpr std::array<std::string_view, 10> kPortraits{
    "",
    "quests/cat_european_shorthair",
    "quests/cat_scottish_fold",
    "quests/cat_siamese",
    "quests/cat_sphynx",
    "quests/cat_exotic_shorthair",
    "quests/cat_grumpy",
    "quests/cat_norwegian_forest",
    "quests/cat_asian_leopard",
    "quests/cat_van",
};

/// The drops' own pictures: each colour has its own shape.
std::string_view ColourOf(QuestElements element) {
  // An element that is not a colour gives an empty name, which hides the picture instead of
  // showing a wrong one.
  switch (element) {
    case QuestElements::Red:
      return "drops/red";
    case QuestElements::Yellow:
      return "drops/yellow";
    case QuestElements::Purple:
      return "drops/purple";
    case QuestElements::Blue:
      return "drops/blue";
    case QuestElements::Turquoise:
      return "drops/turquoise";
    case QuestElements::Green:
      return "drops/green";
    default:
      return "";
  }
}

// Elements other than these four power-ups give an empty name, and the badge stays hidden.
std::string_view PowerUpOf(QuestElements element) {
  switch (element) {
    case QuestElements::SingleFirework:
      return "power_ups/single";
    case QuestElements::DoubleFireworks:
      return "power_ups/double_horizontal";
    case QuestElements::TripleFireworks:
      return "power_ups/triple";
    case QuestElements::DiscoBall:
      return "power_ups/disco_ball";
    default:
      return "";
  }
}

// Used for the main picture of a quest to defeat rats when it has no hero; an element that is no
// rat leaves that picture out.
std::string_view RatOf(QuestElements element) {
  switch (element) {
    case QuestElements::CheeseMouse:
      return "quests/rat_cheese";
    case QuestElements::WaterMouse:
      return "quests/rat_water";
    case QuestElements::GrayMouse:
      return "quests/rat_gray";
    case QuestElements::LeafMouse:
      return "quests/rat_leaf";
    case QuestElements::ResinMouse:
      return "quests/rat_resin";
    case QuestElements::IvyMouse:
      return "quests/rat_ivy";
    case QuestElements::GuardedMouse:
      return "quests/rat_guarded";
    case QuestElements::StoneMouse:
      return "quests/rat_stone";
    default:
      return "";
  }
}

/// What a quest without a hero counts.
std::string_view ThingOf(QuestType type, QuestElements element) {
  using enum QuestType;
  // The element matters only for DefeatRats; the other types have one fixed picture each. Types
  // not listed, such as CollectDrops and BlastPowerups, give an empty name here.
  switch (type) {
    case WinLevels:
    case WinHardLevel:
    case WinSuperHard:
      return "quests/play";
    case SaveBirds:
      return "bird_cage/bird";
    case DestroyCheese:
      return "cheese/cheese_1";
    case DefeatRats:
      return RatOf(element);
    case DropstoOrangutan:
    case OrangutanRewards:
      return "orangutan/figure/head";
    case SaveFireflies:
      return "insects/firefly_whole";
    case DestroyBirdCage:
      return "bird_cage/cage/plain_2";
    case SaveButterflies:
      return "insects/butterfly_whole";
    case SaveOwls:
      return "owl_egg/egg";
    case OpenSealedPacks:
      return "sealed_pack/fireworks_lid";
    case Coconuts:
      return "coconut_tree/coconut";
    case FillCannon:
      return "cannon/body/red";
    case CollectOrange:
      return "orange_basket/orange";
    case ClearLeaves:
      return "leaves/heap";
    case DestroyResin:
      return "resin/blob";
    case DestroyIvy:
      return "ivy/single";
    case DestroyDiscoFlower:
      return "disco_flower/empty_1";
    case CollectDiscoFromFlower:
      return "disco_flower/full_1";
    case DropsToSnow:
      return "snow/sign";
    case SaveColorBirds:
      return "bird_cage/cage/red_2";
    case BlastChineseFirework:
      return "chinese_firework/lit";
    case WhacAMole:
      return "mole/mole";
    default:
      return "";
  }
}

/// What the hero must do, on its badge.
std::string_view DeedOf(QuestType type, QuestElements element) {
  // Only these three types put a badge beside a hero. A type that needs one must be added here as
  // well as in ThingOf, since PicturesOf asks just one of the two.
  switch (type) {
    case QuestType::WinLevels:
      return "quests/play";
    case QuestType::CollectDrops:
      return ColourOf(element);
    case QuestType::BlastPowerups:
      return PowerUpOf(element);
    default:
      return "";
  }
}

/// At its own size, or smaller if that would not fit in `box`.
void Show(Image& image, std::string_view picture, float box) {
  // The picture is set before the size is taken, so that the size measured is that of the new
  // picture and not of the last one.
  image.SetPicture(picture);
  image.SetNativeSize();
  const Vec2 size = image.GetNode().Require<RectTransform>().Size();
  // The longer side decides: 272 by 136 in a box of 136 is scaled to 0.5, while 100 by 80 keeps
  // scale 1. The 1.0f among the sides prevents a division by zero for a picture without size.
  image.GetNode().SetLocalScale(std::min(1.0f, box / std::max({size.x, size.y, 1.0f})));
}

// A hidden image can still hold the picture of an earlier quest, because Draw does not clear it,
// so the node's active state is tested first.
std::string_view NameOf(const Image& image) {
  if (!image.GetNode().IsActiveSelf() || !image.picture) return {};
  return image.picture->name;
}

}  // namespace

// With a hero, the portrait is the main picture and the deed goes on the badge; without one, the
// thing counted is the main picture and there is no badge. A cat number beyond the table counts as
// no hero, which also keeps the lookup within bounds.
QuestPictures PicturesOf(CatType cat, QuestType type, QuestElements element) {
  const auto index = static_cast<std::size_t>(cat);
  if (index == 0 || index >= kPortraits.size()) return {.main = ThingOf(type, element)};
  return {.main = kPortraits[index], .child = DeedOf(type, element)};
}

DailyQuestThumbnail& DailyQuestThumbnail::Create(Node& parent, const Place& place) {
  Place framed = place;
  // Only a size of exactly 0 by 0 is replaced by the default; a place with either side set keeps
  // its size.
  if (framed.size == Vec2{0, 0}) framed.size = {kThumbnailSize, kThumbnailSize};
  Node& node = AddRect(parent, "QuestThumbnail", framed).GetNode();
  auto& thumbnail = node.Add<DailyQuestThumbnail>();
  Image& frame = AddImage(node, "Frame", kFrame, Place::Stretch());
  Image& main = AddImage(node, "Main", "", {});
  Image& child = AddImage(node, "Child", "", {.position = kChildAt});
  thumbnail.frameImg_ = frame;
  thumbnail.mainImg_ = main;
  thumbnail.childImg_ = child;
  // Both start hidden, as neither has a picture until Init draws the quest.
  main.GetNode().SetActive(false);
  child.GetNode().SetActive(false);
  return thumbnail;
}

// May be called again to show another quest. All three fields are stored before Draw, which reads
// them.
void DailyQuestThumbnail::Init(CatType cType, QuestType qType, QuestElements qElement) {
  catType = cType;
  questType = qType;
  questElements = qElement;
  isInitialised_ = true;
  Draw();
}

// Every quest gets its own pictures, or none: a picture left over from the quest shown before
// would tell the player to do something else.
void DailyQuestThumbnail::Draw() {
  frameImg_->SetPicture(kFrame);
  const QuestPictures pictures = PicturesOf(catType, questType, questElements);
  // Show is skipped for an empty name, so the image must be hidden here or it would keep showing
  // its previous picture.
  mainImg_->GetNode().SetActive(!pictures.main.empty());
  if (!pictures.main.empty()) Show(*mainImg_, pictures.main, kMainBox);
  childImg_->GetNode().SetActive(!pictures.child.empty());
  if (!pictures.child.empty()) Show(*childImg_, pictures.child, kChildBox);
}

// Draw can run on each press because it only sets pictures, scales and visibility afresh and adds
// no nodes. Before Init there is no quest to draw, so presses are ignored.
void DailyQuestThumbnail::Update() {
  if (isInitialised_ && TheInput().PointerPressed()) Draw();
}

// Empty while the main picture is hidden, so callers see what is shown and not what was last
// loaded.
std::string_view DailyQuestThumbnail::MainPicture() const { return NameOf(*mainImg_); }

std::string_view DailyQuestThumbnail::ChildPicture() const { return NameOf(*childImg_); }

}  // namespace mv
