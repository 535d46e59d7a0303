/*
 * Builds the tree screen with its two info pages in code, then switches prepared parts on and off.
 * Build makes a tree picture for every streak and a sign with check marks for each reward, files
 * them by level in levelObjects, and leaves them all hidden. Init has to follow: it stores the
 * streak and shows the parts of that level, and closing the info pages uses the stored streak to
 * bring them back. The info handlers run on timers and tweens, with one flag shared by Next and
 * close to hold off quick taps. Play and the cross get no handler here.
 */
#include "events/acorn_streak/acorn_tree_prefab.h"

#include <fmt/format.h>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

// Laid out on the phone's 1080 x 1920, and scaled to the screen as a whole.
constexpr Vec2 kDesignSize{1080, 1920};
constexpr Place kTree{.position = {0, 150}, .size = {940, 1120}};
constexpr Place kClose{Anchor::TopRight, {-96, -120}, Vec2(132)};
constexpr Place kInfo{Anchor::TopLeft, {96, -120}, Vec2(132)};
constexpr float kTitleWidth = 700;
constexpr Vec2 kTitleAt{0, -110};
constexpr Place kPlay{.position = {0, -790}, .size = {520, 170}};

/// One sign for each streak under the tree, with what that streak throws onto the next level.
constexpr float kSignY = -530;
constexpr float kSignSpacing = 335;
constexpr Vec2 kSignSize{315, 250};
constexpr Place kSignLabel{Anchor::Top, {0, -44}, {270, 60}};
constexpr float kSignLabelSize = 46;
constexpr float kRewardSize = 86;
constexpr Place kCheck{Anchor::TopRight, {-6, -4}, Vec2(78)};
/// What each streak gives: the ones before it and one more.
constexpr std::array<const char*, 3> kRewards{"power_ups/disco_ball", "power_ups/triple",
                                              "events/acorn/three_moves"};

// The info pages.
constexpr Vec2 kInfoSize{900, 1120};
constexpr Place kInfoPicture{Anchor::Top, {0, -30}, {330, 330}, {0.5f, 1}};
constexpr Place kInfoText{Anchor::Top, {0, -370}, {800, 430}, {0.5f, 1}};
constexpr float kInfoTextSize = 46;
constexpr Place kInfoButton{Anchor::Bottom, {0, 110}, {380, 150}};
// Beyond the frame's width of 900, so the second page waits wholly outside the clip until Next
// slides it in.
constexpr float kSecondPageAt = 1200;

// The info pages' motion.
constexpr float kFadeFirstAlpha = 0.01f;
constexpr float kFadeFirstSeconds = 0.1f;
constexpr float kInfoOpensAfter = 0.5f;
constexpr float kInfoGrowSeconds = 0.3f;
constexpr float kGuardSeconds = 0.3f;
constexpr float kPagesMoveAfter = 0.2f;
constexpr float kPagesMoveSeconds = 0.3f;
constexpr float kFadeOutDelay = 0.3f;
constexpr float kFadeOutSeconds = 0.45f;
constexpr float kCloseAfter = 0.2f;
constexpr float kShrinkDelay = 0.1f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPagesBackSeconds = 0.1f;
constexpr float kSmallShare = 0.3f;

/// Dusk over the clearing where the tree stands, the whole screen whatever its shape.
constexpr std::string_view kBackdrop = "events/acorn/backdrop";

// Makes the sign and hands two things back through its arguments: the streak label, which
// Translate fills later, and the check marks, which join the tree pictures in `levels` so that
// Init shows and hides both together.
Node& AddSign(Node& content, int index, std::array<std::vector<Ref<Node>>, 4>& levels,
              Ref<Text>& label) {
  // The middle sign stands at 0 and the others at -335 and 335; with a width of 315 that leaves a
  // gap of 20 between them.
  Image& sign = AddPanel(content, fmt::format("Streak{}Sign", index + 1), "ui/well_cream",
                         {.position = {(index - 1) * kSignSpacing, kSignY}, .size = kSignSize});
  label = AddLabel(sign, "StreakLabel", {}, kSignLabel, kSignLabelSize, TextStyles::kOnCream);
  const int rewards = index + 1;
  for (int i = 0; i < rewards; ++i) {
    // Centres the row of rewards at a step of 80, a little under their size, so neighbours overlap
    // slightly. Two rewards stand at -40 and 40, three at -80, 0 and 80.
    const float x = (i - (rewards - 1) / 2.f) * (kRewardSize - 6);
    AddImage(sign, "Reward", kRewards.at(i), {.position = {x, -30}, .size = Vec2(kRewardSize)});
  }
  // Reached: checked on every tree from this streak on.
  for (int level = index + 1; level < std::ssize(levels); ++level) {
    // Init shows the parts of exactly one level, so a sign needs a check of its own for each level
    // that has reached it. The first sign gets them for levels 1, 2 and 3, the last for level 3
    // alone, all on the same spot.
    Node& check = AddImage(sign, fmt::format("Check{}", level), "ui/check", kCheck).GetNode();
    levels.at(level).push_back(check);
  }
  return sign.GetNode();
}

/// The info pages refuse a tap while any button's press plays, so the handler runs before this
/// button's own press begins.
void OnTapBeforeItsPress(MVButton& button, const Object& owner, Callback handler) {
  // Taking the press's listener off and adding it again after the handler makes it run second.
  // Were it first, the tap's own press would already be playing and the handler would refuse it. A
  // button without the component just gets the handler.
  ButtonSelfAnimate* press = button.GetNode().Get<ButtonSelfAnimate>();
  if (press) button.onClick.Remove(*press);
  button.onClick.Add(owner, std::move(handler));
  if (press)
    button.onClick.Add(*press, [press = Ref<ButtonSelfAnimate>(*press)] { press->MvClicked(); });
}

Node& AddInfoPage(NodeArg body, std::string name, std::string_view picture,
                  std::string_view textKey, float x) {
  Node& page = AddStretch(body, std::move(name)).GetNode();
  page.SetLocalPosition({x, 0});
  AddImage(page, "Picture", picture, kInfoPicture);
  AddLocalizedParagraph(page, "Text", textKey, kInfoText, kInfoTextSize);
  return page;
}

}  // namespace

AcornTreePrefab& AcornTreePrefab::Build(Node& layer) {
  Node& root = AddStretch(layer, "AcornTreePrefab").GetNode();
  root.SetActive(false);
  auto& tree = root.Add<AcornTreePrefab>();
  Image& backdrop = AddPanel(root, "Backdrop", kBackdrop, Place::Stretch());
  backdrop.preserveAspect = false;

  Node& content = AddRect(root, "Content", {.size = kDesignSize}).GetNode();
  // HandleScale looks for the host from the component's node, so the component must be added
  // before this. The content alone is scaled; the backdrop and the fade stretch over the root at
  // full size.
  content.SetLocalScale(tree.HandleScale());
  for (int level = 0; level < std::ssize(tree.levelObjects); ++level) {
    Node& picture = AddImage(content, fmt::format("Tree{}", level),
                             fmt::format("events/acorn/tree_{}", level), kTree)
                        .GetNode();
    tree.levelObjects.at(level).push_back(picture);
  }
  std::array<Ref<Text>, 3> labels;
  for (int sign = 0; sign < std::ssize(labels); ++sign) {
    AddSign(content, sign, tree.levelObjects, labels.at(sign));
  }
  tree.streak1Text = labels[0];
  tree.streak2Text = labels[1];
  tree.streak3Text = labels[2];
  // Runs after the signs are made, because their checks were added to the same lists and must
  // start hidden too.
  for (const auto& level : tree.levelObjects) {
    for (const Ref<Node>& part : level) part->SetActive(false);
  }
  AddTitleRibbon(content, "acornTreeTitle", Anchor::Top, kTitleAt, kTitleWidth);
  tree.closeButton = AddCloseButton(content, kClose);
  tree.closeButton->GetNode().name = "AcornTreeClose";
  tree.infoButton =
      AddRoundButton(content, "InfoButton", ButtonColor::Blue, "settings/info", kInfo);
  tree.infoButton->onClick.Add(tree, [&tree] { tree.InfoButtonClicked(); });
  tree.playButton =
      AddStyledButton(content, "AcornTreePlay", ButtonColor::Green, "MM_Play_Button", kPlay);

  // Stands between the tree's content and the info popup among the root's children, so it darkens
  // the tree and leaves the info pages clear.
  Image& fade = AddFill(root, "InfoFade", kBlack.WithAlpha(0));
  fade.GetNode().SetActive(false);
  tree.imgFade = fade;
  const PopupFrame info = AddPopupFrame(root, "InfoPopup", kInfoSize, "acornTreeTitle");
  info.root.SetActive(false);
  tree.infoPopup = info.root;
  OnTapBeforeItsPress(info.close, tree, [&tree] { tree.InfoClose(); });
  // The pages slide through the frame, and show only within it.
  Node& pages = AddStretch(info.body, "Pages").GetNode();
  pages.Add<RectClip>();
  Node& first = AddInfoPage(pages, "FirstPage", "events/acorn/tree_3", "acornInfoPage1", 0);
  OnTapBeforeItsPress(
      AddStyledButton(first, "Next", ButtonColor::Blue, "acornInfoNext", kInfoButton), tree,
      [&tree] { tree.InfoNextClicked(); });
  Node& second =
      AddInfoPage(pages, "SecondPage", "events/acorns_3", "acornInfoPage2", kSecondPageAt);
  OnTapBeforeItsPress(AddStyledButton(second, "Okay", ButtonColor::Green, "okey", kInfoButton),
                      tree, [&tree] { tree.InfoClose(); });
  second.SetActive(false);
  tree.infoFirstPage = first;
  tree.infoSecondPage = second;
  return tree;
}

// A streak of 2 shows the picture Tree2 and the Check2 marks on the first two signs. The value is
// stored as it comes, even out of range, and EnableBackObjects checks it before use.
void AcornTreePrefab::Init(int streak) {
  Translate();
  streak_ = streak;
  for (int level = 0; level < std::ssize(levelObjects); ++level) {
    for (const Ref<Node>& part : levelObjects.at(level)) part->SetActive(level == streak);
  }
}

// The amount grows with each text in turn, so the signs from left to right stand for 1, 2 and 3
// whatever the current streak is.
void AcornTreePrefab::Translate() {
  int amount = 1;
  for (const Ref<Text>& text : {streak1Text, streak2Text, streak3Text}) {
    BindText(*text, "amountStreak", TextReplacement::Amount(amount++));
  }
}

// Where no popup host is found, the tree keeps its design size.
float AcornTreePrefab::HandleScale() const {
  const PopupHost* host = PopupHost::ExistingOf(GetNode());
  return host ? host->fitScale() : 1.f;
}

void AcornTreePrefab::DisableBackObjects() {
  for (const auto& level : levelObjects) {
    for (const Ref<Node>& part : level) part->SetActive(false);
  }
}

void AcornTreePrefab::EnableBackObjects() {
  if (streak_ < 0 || streak_ >= std::ssize(levelObjects)) return;
  for (const Ref<Node>& part : levelObjects.at(streak_)) part->SetActive(true);
}

// Opens in two steps. The fade comes on at once but barely visible; half a second later the tree's
// parts go, the fade darkens and the popup grows from 0.3 of its final scale.
void AcornTreePrefab::InfoButtonClicked() {
  BrontelEventManager::Instance().AcornScreenInfoEvent();
  const float fit = HandleScale();
  infoPopup->SetLocalScale(fit * kSmallShare);
  Image& fade = *imgFade;
  fade.GetNode().SetActive(true);
  // Stops a fade-out still running from an earlier close, which would otherwise pull against the
  // new fade.
  KillTweensOf(fade);
  Tween(fade).Fade(kFadeFirstAlpha, kFadeFirstSeconds);
  infoFirstPage->SetActive(true);
  infoSecondPage->SetActive(false);
  After(kInfoOpensAfter, [this, fit] {
    DisableBackObjects();
    Tween(*imgFade).Fade(Animations::kFadePanelColor.a, kInfoGrowSeconds);
    infoPopup->SetActive(true);
    Tween(*infoPopup).Scale(fit, kInfoGrowSeconds).Ease(Ease::OutBack).OnComplete([this] {
      // The distance is taken once, and only after the popup has grown to its full scale: the
      // position read here is not the local one, so the growing scale would shorten it.
      if (!std::exchange(firstTimeInfoOpened_, false)) return;
      infoPagesDistance_ = infoSecondPage->Position().x;
    });
  });
}

// Refuses the tap while a button's press plays or within 0.3 seconds of the last accepted Next or
// close, as InfoClose uses the same flag.
void AcornTreePrefab::InfoNextClicked() {
  if (IsTweening(Animations::kButtonClickedId) || !canPlayerMakeAction_) return;
  canPlayerMakeAction_ = false;
  After(kGuardSeconds, [this] { canPlayerMakeAction_ = true; });
  infoSecondPage->SetActive(true);
  After(kPagesMoveAfter, [this] {
    // Both pages travel the same distance in the same time at an even speed, so they move as one
    // strip.
    Tween(*infoFirstPage).MoveX(-infoPagesDistance_, kPagesMoveSeconds).Ease(Ease::Linear);
    Tween(*infoSecondPage).MoveX(0, kPagesMoveSeconds).Ease(Ease::Linear);
  });
}

void AcornTreePrefab::InfoClose() {
  if (IsTweening(Animations::kButtonClickedId) || !canPlayerMakeAction_) return;
  canPlayerMakeAction_ = false;
  After(kGuardSeconds, [this] { canPlayerMakeAction_ = true; });
  // Counted from the tap, the tree is back at 0.2 seconds, the popup shrinks from 0.3 to 0.6, and
  // the fade clears from 0.3 to 0.75 and is then switched off.
  Tween(*imgFade).Fade(0, kFadeOutSeconds).Delay(kFadeOutDelay).OnComplete([this] {
    imgFade->GetNode().SetActive(false);
  });
  After(kCloseAfter, [this] {
    EnableBackObjects();
    Sounds().Play("Popup");
    Tween(*infoPopup)
        .Scale(HandleScale() * kSmallShare, kShrinkSeconds)
        .Delay(kShrinkDelay)
        .Ease(Ease::InBack)
        .OnComplete([this] {
          infoPopup->SetLocalScale(1);
          infoPopup->SetActive(false);
          // The pages go back to their starting places once the popup is hidden, so the next
          // opening begins at the first page and nobody sees them return.
          Tween(*infoFirstPage).MoveX(0, kPagesBackSeconds);
          Tween(*infoSecondPage).MoveX(infoPagesDistance_, kPagesBackSeconds);
          infoSecondPage->SetActive(false);
        });
  });
}

}  // namespace mv
