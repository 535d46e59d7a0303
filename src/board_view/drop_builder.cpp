// The node trees of all drops. A type is a row of `kArt`.
#include <fmt/format.h>

#include "board_view/drop_view.h"
#include "board_view/power_up_sprite.h"
#include "engine/scene/node.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

// One row feeds both ways of building a drop: `levels` decides between a layered and a plain one,
// and `life` is read just for power-ups.
struct DropArt {
  DropType type;
  const char* name;
  /// A colour also has "_hint", and a layered drop has only "_1", "_2" and so on.
  std::string_view picture = {};
  // Above 0, Build makes this many level objects and no swap look; at 0 it makes an idle and a
  // swap look instead.
  int levels = 0;
  PowerUpLife life = {};
};

constexpr Vec2 kSingleFuse[] = {{-33, -38}};
constexpr Vec2 kHorizontalTips[] = {{-48, 10}, {46, 12}};
constexpr Vec2 kVerticalTips[] = {{-10, 48}, {-12, -44}};
constexpr Vec2 kTripleFuse[] = {{2, -53}};
constexpr Vec2 kMirrorGlints[] = {{26, 28}, {-30, -16}, {34, -20}, {-4, 42}, {2, -34}};

constexpr Color kEmber = Color::Hex(0xff9a3c).WithAlpha(0.4f);
constexpr Color kRose = Color::Hex(0xff8a78).WithAlpha(0.5f);
constexpr Color kGold = Color::Hex(0xffc24a).WithAlpha(0.65f);
constexpr Color kViolet = Color::Hex(0xf0a8ff).WithAlpha(0.85f);

// Build searches these rows by type and throws if none matches. DropView::HasLooks accepts each
// type from SingleFirework on, so a type added to the enum after that one needs a row here too.
constexpr DropArt kArt[] = {
    {DropType::Red, "Red", "drops/red"},
    {DropType::Yellow, "Yellow", "drops/yellow"},
    {DropType::Purple, "Purple", "drops/purple"},
    {DropType::Blue, "Blue", "drops/blue"},
    {DropType::Turquoise, "Turquoise", "drops/turquoise"},
    {DropType::Green, "Green", "drops/green"},
    {DropType::SingleFirework, "SingleFirework", "power_ups/single", 0, {kEmber, 5, kSingleFuse}},
    {DropType::DoubleFireworkHorizontal,
     "DoubleFireworkHorizontal",
     "power_ups/double_horizontal",
     0,
     {kRose, 2, kHorizontalTips}},
    {DropType::DoubleFireworkVertical,
     "DoubleFireworkVertical",
     "power_ups/double_vertical",
     0,
     {kRose, 2, kVerticalTips}},
    {DropType::TripleFirework, "TripleFirework", "power_ups/triple", 0, {kGold, 4, kTripleFuse}},
    {DropType::DiscoBall, "DiscoBall", "power_ups/disco_ball", 0, {kViolet, 9, kMirrorGlints}},
    {DropType::Firefly, "Firefly", "fireflies/single", 3},
    {DropType::Firefly4, "Firefly4", "fireflies/swarm", 3},
    {DropType::Cheese, "Cheese", "cheese/cheese", 2},
    {DropType::OwlEgg, "OwlEgg", "owl_egg/egg"},
    {DropType::DiscoFlower, "DiscoFlower", "disco_flower/full", 4},
    {DropType::DiscoFlowerEmpty, "DiscoFlowerEmpty", "disco_flower/empty", 4},
};

// Within the drop's own group.
constexpr Sorting kBehindLooks{Layer::Default, -1};
// In the same layer as the resin coat but with a lower order, 5 against 10, so the coat covers the
// spawner look.
constexpr Sorting kSpawnerSorting{Layer::Animation, 5};
constexpr Sorting kOverLooks{Layer::Animation, 10};

constexpr float kHintBrightness = 2;

/// Flares up and dies down in the time that a merge takes.
class MergeLight : public Component {
 public:
  // The tweens start together and their delays space them out: the light grows from 0.1 s to 0.35
  // s, shrinks from 0.45 s to 0.7 s, and spins throughout. Showing the node is what plays it.
  void OnEnable() override {
    Tween(GetNode()).Scale(1.25f, 0.25f).Delay(0.1f).Ease(Ease::OutBack);
    Tween(GetNode()).Scale(0.3f, 0.25f).Delay(0.45f).Ease(Ease::InQuad);
    Tween(GetNode()).Spin(-70, 0.7f).Ease(Ease::Linear);
  }
  // If the light is hidden midway, its tweens must end too, or they would run on into the next
  // showing.
  void OnDisable() override { KillTweensOf(GetNode()); }
};

Node& AddHidden(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  return node;
}

Sprite& AddMaskedSprite(Node& node, std::string_view picture, Sorting sorting = {}) {
  Sprite& sprite = node.Add<Sprite>(picture);
  sprite.sorting = sorting;
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  return sprite;
}

// With "cheese/cheese" and "_2" this gives "cheese/cheese_2". A row without a picture gives an
// empty name, not a bare suffix.
std::string PictureOf(const DropArt& art, std::string_view suffix) {
  return art.picture.empty() ? std::string() : fmt::format("{}{}", art.picture, suffix);
}

Node& AddLook(Node& drop, std::string name, const DropArt& art, bool isHint = false) {
  Node& look = AddHidden(drop, std::move(name));
  if (IsPowerUp(art.type)) {
    look.Add<PowerUpSprite>(art.picture, art.life, isHint ? kHintBrightness : 1);
  } else {
    // Levels are tested first, so the spawner look of a layered drop takes its "_1" picture. A
    // hint turns "drops/red" into "drops/red_hint", while the owl egg, neither layered nor a
    // colour, keeps its plain picture.
    look.Add<Sprite>(PictureOf(art, art.levels > 0                ? "_1"
                                    : isHint && IsColor(art.type) ? "_hint"
                                                                  : ""));
  }
  return look;
}

// Levels count from 1 and the vector from 0, so level 3 sits at index 2. CurrentLevelObject relies
// on this order.
void AddLevels(DropView& view, const DropArt& art) {
  for (int level = 1; level <= art.levels; ++level) {
    Node& object = AddHidden(view.GetNode(), fmt::format("Level{}", level));
    AddMaskedSprite(object.AddChild("Sprite"), PictureOf(art, fmt::format("_{}", level)));
    view.levelObjects.emplace_back(object);
  }
  // front() needs at least one level, which the test of `levels` in Build guarantees.
  view.idleObject = view.levelObjects.front();
}

Node& AddMergeLight(Node& drop) {
  Node& light = AddHidden(drop, "MergeLight");
  light.Add<Sprite>("power_ups/merge_light").sorting = kBehindLooks;
  light.Add<MergeLight>();
  return light;
}

}  // namespace

DropView& DropView::Build(Node& parent, DropType type) {
  const DropArt* art = std::ranges::find(kArt, type, &DropArt::type);
  // Thrown before a node is added, so a failed call leaves `parent` as it was.
  if (art == std::end(kArt)) throw std::invalid_argument("This type of drop has no looks");

  Node& node = AddHidden(parent, art->name);
  DropView& view = node.Add<DropView>();
  view.dropType = type;
  view.instanceId = node.InstanceId();
  view.sortGroup = node.Add<SortingGroup>();

  if (art->levels > 0) {
    AddLevels(view, *art);
  } else {
    view.idleObject = AddLook(node, "Idle", *art);
    view.swapObjecct = AddLook(node, "Swap", *art, /*isHint=*/true);
    view.swapObjectSpriteRenderer = view.swapObjecct->Get<Sprite>();
  }
  // Layered drops get one as well: ShowSpawnerState and SetAlpha show it when the drop is at level
  // 1.
  view.spawnerObject = AddLook(node, "Spawner", *art);
  view.spawnerObject->Require<Sprite>().sorting = kSpawnerSorting;
  view.resin = AddHidden(node, "Resin");
  AddMaskedSprite(*view.resin, "resin/coat", kOverLooks);
  view.dropTrailsOrangutan = AddHidden(node, "Trail");

  // IsPowerUp() reads `dropType`, so this has to come after the type is set above.
  if (view.IsPowerUp()) view.mergeLight = AddMergeLight(node);
  if (type == DropType::DiscoBall) view.discoLooks_ = DiscoBallLooks::Build(node);
  return view;
}

}  // namespace mv::BasicMatch3
