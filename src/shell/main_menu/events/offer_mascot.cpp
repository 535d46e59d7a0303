/*
 * Builds the cat and its bubble once, switched off, then plays them in and out with tweens and
 * timed calls. The switch is the root's parent, so cat, bubble and position markers go on and off
 * together. Each slide takes its resting place from the markers, not from wherever the cat was
 * left.
 */
#include "shell/main_menu/events/offer_mascot.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/safe_area.h"

namespace mv {
namespace {

// The cat sits in the bottom left corner, and its bubble to its right, in the strip below the
// popups' frames.
constexpr Place kCat{Anchor::BottomLeft, {10, 10}, {330, 385}, {0, 0}};
constexpr Place kBubble{Anchor::BottomLeft, {310, 16}, {660, 280}, {0, 0}};
constexpr Place kBubbleText{Anchor::Center, {0, 8}, {520, 200}};
constexpr float kBubbleTextSize = 42;

}  // namespace

OfferMascot& OfferMascot::Create(Node& layer) {
  Node& root = AddStretch(AddSafeArea(layer), "CatAndBubble").GetNode();
  auto& mascot = root.Add<OfferMascot>();
  mascot.initCatPos = AddRect(root, "InitCatPos", kCat).GetNode();
  mascot.endCatPos = AddRect(root, "EndCatPos", kCat).GetNode();
  mascot.cat = AddImage(root, "Cat", "offers/mascot", kCat).GetNode();
  Image& bubble = AddImage(root, "Bubble", "offers/bubble", kBubble);
  mascot.catBubble = bubble.GetNode();
  mascot.textBubble =
      AddParagraph(bubble, "TextBubble", {}, kBubbleText, kBubbleTextSize, TextStyles::kOnCream);
  root.Parent()->SetActive(false);
  return mascot;
}

void OfferMascot::Spawn(std::string_view text) {
  Node& group = *GetNode().Parent();
  // A leave still sliding would otherwise pull the cat away again and switch the group off at its
  // end.
  KillTweensOf(*cat);
  KillTweensOf(*catBubble);
  catBubble->SetActive(false);
  catBubble->SetLocalScale(Vec2(kBubbleFrom));
  textBubble->SetText(std::string(text));
  group.SetActive(true);
  group.SetAsLastSibling();
  RefitCanvases();
  const Vec2 rest = initCatPos->Position();
  cat->SetPosition({rest.x - kEnterFrom, rest.y});
  Tween(*cat).Move(endCatPos->Position(), kEnterSeconds).Ease(Ease::InOutBack);
  // The slide takes 0.4 s, so the bubble pops up at 0.42 s, just after the cat arrives.
  After(kBubbleAfter, [this] {
    catBubble->SetActive(true);
    Tween(*catBubble).Scale(1, kBubbleSeconds).Ease(Ease::OutBack);
  });
}

// The bubble goes at once; the cat waits 0.1 s and slides for 0.45 s, so the group switches off
// about 0.55 s after the call.
void OfferMascot::Hide() {
  catBubble->SetActive(false);
  After(kLeaveAfter, [this] {
    const Vec2 rest = initCatPos->Position();
    Tween(*cat).MoveX(rest.x - kLeaveTo, kLeaveSeconds).Ease(Ease::InOutBack).OnComplete([this] {
      cat->SetPosition(initCatPos->Position());
      GetNode().Parent()->SetActive(false);
    });
  });
}

}  // namespace mv
