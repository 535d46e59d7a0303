// The classic chest screen's tree: where the chest flies and lands, where the cards fill and
// settle, and the texts, effects and tap areas over them. Pixels of the 1080 x 1920 screen, from
// its centre.
#include "engine/anim/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/sorting_layers.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/classic_chest/chest_reward_card_settlement.h"
#include "rewards/classic_chest/spit_one_card_anim.h"

namespace mv {
namespace {

// The chest's way in: from above the screen, past two bends, down to the lowest point and back up
// to where it rests.
constexpr Vec2 kPathStart{0, 1150};
constexpr Vec2 kPathBendHigh{-170, 640};
constexpr Vec2 kPathBendLow{120, 120};
constexpr Vec2 kPathLowest{0, -520};
constexpr Vec2 kPathRest{0, -450};
constexpr Vec2 kTabletLowest{0, -590};
constexpr Vec2 kTabletRest{0, -530};
constexpr Vec2 kHitPoint{0, -600};
constexpr Vec2 kOpenedPoint{0, -410};
constexpr Vec2 kCardSpawn{0, -450};
constexpr Vec2 kCardMiddle{0, 170};
constexpr Vec2 kSummaryCentre{0, 205};
constexpr float kSummaryScale = 1.05f;
constexpr Vec2 kTitlePlace{0, 830};
constexpr Vec2 kTapToOpenPlace{0, -700};
constexpr Vec2 kTapToContinuePlace{0, -800};
/// Over the menu and its popups, as the new chest screen is. Its own order also frees it from the
/// clipping of the page it is made on, which ends at the safe area.
constexpr Sorting kSorting{Layer::Tutorial, 40};
/// The screen stands in the safe area; its dark layer also covers the notch and the system bars.
constexpr float kDimBeyondParent = 400;
constexpr std::array<Vec2, 8> kFireworkPlaces{Vec2{-330, 620}, Vec2{320, 700},  Vec2{-120, 820},
                                              Vec2{200, 420},  Vec2{-380, 300}, Vec2{380, 160},
                                              Vec2{-240, 560}, Vec2{60, 900}};
constexpr std::array<const char*, 4> kFireworkKinds{
    "success/firework:single", "success/firework:double", "success/firework:triple",
    "success/firework:disco"};

Node& Point(Node& parent, std::string name, Vec2 at) {
  return AddRect(parent, std::move(name), {.position = at, .size = {10, 10}}).GetNode();
}

Node& AddEffectNode(Node& parent, std::string name, std::string_view effect, Vec2 at = {}) {
  Node& node = parent.AddChild(std::move(name), at);
  node.Add<ParticleSystem>(effect, Units::Pixels);
  return node;
}

/// A chest kind's body and lid, with the light that spills out as it opens.
Node& AddPlainChest(Node& parent) {
  Node& chest = AddRect(parent, "Chest", {.size = {420, 380}}).GetNode();
  AddImage(chest, "Light", "classic_chest/light", {.position = {0, 120}, .size = {520, 520}})
      .color = kWhite.WithAlpha(0);
  AddImage(chest, "Body", "classic_chest/chest_1_body", {.position = {0, -60}, .size = {400, 250}});
  AddImage(chest, "Lid", "classic_chest/chest_1_lid",
           {.position = {0, 40}, .size = {420, 190}, .pivot = {0.5f, 0.15f}});
  chest.Add<Animator>("classic_chest/chest");
  chest.SetActive(false);
  return chest;
}

/// The chapter's chest, bound in two chains with a padlock where they cross.
Node& AddChainedChest(Node& parent) {
  Node& chest = AddRect(parent, "ChainedChest", {.size = {420, 380}}).GetNode();
  AddImage(chest, "Light", "classic_chest/light", {.position = {0, 120}, .size = {520, 520}})
      .color = kWhite.WithAlpha(0);
  AddImage(chest, "Body", "classic_chest/chest_4_body", {.position = {0, -60}, .size = {400, 250}});
  AddImage(chest, "Lid", "classic_chest/chest_4_lid",
           {.position = {0, 40}, .size = {420, 190}, .pivot = {0.5f, 0.15f}});
  AddImage(chest, "ChainA", "classic_chest/chain", {.position = {0, -20}, .size = {470, 120}});
  AddImage(chest, "ChainB", "classic_chest/chain", {.position = {0, -20}, .size = {470, 120}})
      .GetNode()
      .SetLocalScale({-1, 1});
  AddImage(chest, "Padlock", "classic_chest/padlock", {.position = {0, -40}, .size = {110, 130}});
  Node& shards = AddEffectNode(chest, "Shards", "classic_chest/chain_burst", {0, -30});
  shards.SetActive(false);
  chest.Add<Animator>("classic_chest/chained_chest");
  chest.SetActive(false);
  return chest;
}

}  // namespace

ChestRewardAnim& ChestRewardAnim::Build(Node& parent) {
  Node& root = AddStretch(parent, "ChestRewardAnim").GetNode();
  root.Add<Canvas>(kSorting);
  auto& screen = root.Add<ChestRewardAnim>();
  Image& dim =
      AddFill(root, "Dim", kBlack.WithAlpha(0), Place::Stretch(Padding::All(-kDimBeyondParent)));
  dim.blocksTaps = false;

  Node& glow =
      AddImage(root, "Glow", "classic_chest/glow", {.position = kCardMiddle, .size = {1100, 1100}})
          .GetNode();
  glow.SetActive(false);
  screen.chestOpenedGlowPS = glow;

  Node& chestParent = AddStretch(root, "ChestParent").GetNode();
  screen.chestParentTransform = chestParent;
  screen.chestAnim = AddPlainChest(chestParent);
  Node& chapterParent = AddRect(chestParent, "ChapterChestParent", {.size = {420, 380}}).GetNode();
  screen.chestAnimChapter = AddChainedChest(chapterParent);

  Node& points = AddStretch(root, "Points").GetNode();
  screen.refChest1Ref1 = Point(points, "Path1", kPathStart);
  screen.refChest1Ref2 = Point(points, "Path2", kPathBendHigh);
  screen.refChest2Ref1 = Point(points, "Path3", kPathBendLow);
  screen.refChest3Ref1 = Point(points, "Lowest", kPathLowest);
  screen.refChest2Ref2 = Point(points, "Rest", kPathRest);
  screen.refChest3Ref2 = Point(points, "Star3Bend", {260, 300});
  screen.refBottomest = Point(points, "Bottomest", kPathLowest);
  screen.refBottom = Point(points, "Bottom", kPathRest);
  screen.chestBottomForIpad1 = Point(points, "TabletLowest", kTabletLowest);
  screen.chestBottomForIpad2 = Point(points, "TabletRest", kTabletRest);
  screen.refHitPS = Point(points, "HitPoint", kHitPoint);
  screen.refChestOpened = Point(points, "OpenedPoint", kOpenedPoint);
  screen.chapterRefHitPs = Point(points, "ChapterHitPoint", kHitPoint);
  screen.chapterRefChestOpened = Point(points, "ChapterOpenedPoint", kOpenedPoint);
  screen.chapterRefSpawn = Point(points, "ChapterSpawn", kCardSpawn);
  screen.chapterRefSpawnToFill = Point(points, "ChapterMiddle", kCardMiddle);

  Node& hit = AddRect(root, "ChestHit", {.position = kHitPoint}).GetNode();
  AddEffectNode(hit, "Dust", "classic_chest/landing_dust");
  AddEffectNode(hit, "Sparks", "classic_chest/landing_sparks");
  hit.SetActive(false);
  screen.chestHitPS = hit;
  Node& opened = AddEffectNode(root, "ChestOpened", "classic_chest/opened_sparkles", kOpenedPoint);
  opened.SetActive(false);
  screen.chestOpenedPS = opened;

  Node& summary =
      AddRect(root, "Summary", {.position = kSummaryCentre, .size = {800, 900}}).GetNode();
  summary.SetLocalScale(kSummaryScale);
  screen.crcsRef = ChestRewardCardSettlement::Build(summary);

  Node& spitterNode = AddStretch(root, "Cards").GetNode();
  auto& spitter = spitterNode.Add<SpitOneCardAnim>();
  spitter.craRef = screen;
  spitter.crcsRef = screen.crcsRef;
  spitter.refSpawn = Point(points, "Spawn", kCardSpawn);
  spitter.refSpawnToFill = Point(points, "Middle", kCardMiddle);
  screen.socaRef = spitter;
  AddStretch(root, "Stickers");

  Text& title =
      AddLocalizedLabel(root, "Title", "reward", {.position = kTitlePlace, .size = {960, 130}}, 84,
                        TextStyles::kTitle);
  title.GetNode().Add<TextEffect>(LetterMotion::PopIn);
  title.GetNode().SetActive(false);
  screen.textfxReward = title;
  Text& tapToOpen =
      AddLocalizedLabel(root, "TapToOpen", "tap_To_Open",
                        {.position = kTapToOpenPlace, .size = {900, 110}}, 64, TextStyles::kOnDark);
  tapToOpen.GetNode().SetActive(false);
  screen.textfxTaptoOpen = tapToOpen;
  Text& tapToContinue =
      AddLabel(root, "TapToContinue", "", {.position = kTapToContinuePlace, .size = {900, 110}}, 60,
               TextStyles::kOnDark);
  tapToContinue.color = kWhite.WithAlpha(0);
  tapToContinue.GetNode().SetActive(false);
  screen.textTapToContinue = tapToContinue;

  Node& fireworks = AddStretch(root, "Fireworks").GetNode();
  for (const char* kind : kFireworkKinds) screen.fireworks.emplace_back(kind);
  for (int i = 0; i < static_cast<int>(kFireworkPlaces.size()); ++i)
    screen.fireworkPoses.push_back(
        Point(fireworks, "Place" + std::to_string(i), kFireworkPlaces[i]));

  auto& tap = AddButton(root, "ChestTap", "", Place::Stretch());
  tap.onClick.Add(screen, [&screen] {
    if (screen.crRefM3) {
      screen.PassRewardScreenClickedM3();
      screen.ButtonTappedM3();
    } else {
      screen.PassRewardScreenClicked();
      screen.ButtonTapped();
    }
  });
  tap.GetNode().SetActive(false);
  screen.buttonTap = tap;
  Node& blocker = AddBlocker(root, "ClickBlocker").GetNode();
  blocker.SetActive(false);
  screen.clickBlocker = blocker;

  root.SetActive(false);
  return screen;
}

}  // namespace mv
