/*
 * Draws the hero's warning from an EventsAtStake: a text and a row with a section for each event
 * at stake. Init has to fill it before ShowAfter plays the entry, and Hide plays the exit and
 * switches the node off. motion_ holds whichever of the two runs, so that starting one kills the
 * other.
 */
#include "hud/popups/warning/out_of_moves_bubble.h"

#include <algorithm>
#include <array>

#include "engine/audio/sound_manager.h"
#include "events/event_pictures.h"
#include "events/rescue_mission/rescue_mission_fail_badge.h"
#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/plea_panel.h"
#include "hud/popups/warning/events_at_stake.h"

namespace mv::BasicMatch3 {
namespace {

// One above the order that SecondScreen gives the hero and the choices, so the bubble is drawn
// over them.
constexpr Sorting kBubbleSorting{Layer::Tutorial, 1};
constexpr float kLittleFadeSeconds = 0.05f;
constexpr float kFadeInSeconds = 0.1f;

/// From the hero's cheek to the bubble.
constexpr Place kLittleBubbles[] = {{.position = {322, -318}, .size = Vec2(34)},
                                    {.position = {266, -314}, .size = Vec2(50)},
                                    {.position = {200, -284}, .size = Vec2(68)}};
constexpr float kRowWidth = 500;
constexpr float kLargestSection = 190;
constexpr int kRescueShares = 2;

struct Section {
  const char* name;
  /// None for the rescue mission, whose steps at stake are drawn by its own badge.
  const char* picture;
  /// Shown unless it is 0.
  int gain = 0;
};

/// There are pictures for streaks of one to three acorns. A longer streak, which the game never
/// stores, is left out of the warning.
bool ShowsAcorns(const EventsAtStake& stake) {
  // SectionsOf and TextKeyOf both ask this, so the words mention acorns just when the picture is
  // there.
  return stake.acornStreak >= 1 && stake.acornStreak <= 3;
}

std::vector<Section> SectionsOf(const EventsAtStake& stake) {
  std::vector<Section> sections;
  if (ShowsAcorns(stake)) sections.push_back({"Acorn", EventPictures::Acorns(stake.acornStreak)});
  if (stake.feastDiff > 0) {
    // Both are functions from the event's level to a picture.
    const auto picture = stake.isFireworkFest ? EventPictures::Firework : EventPictures::Fish;
    sections.push_back({"Feast", picture(stake.feastLevel), stake.feastDiff});
  }
  if (stake.hiddenTreasureGems > 0) {
    sections.push_back({"HiddenTreasure", EventPictures::Chest(stake.hiddenTreasureLevel),
                        stake.hiddenTreasureGems});
  }
  if (stake.rescueMission) sections.push_back({"RescueMission", nullptr});
  return sections;
}

// Only the acorns and the fest have words of their own: acorns with hidden treasure still read
// acornEventBubble.
const char* TextKeyOf(const EventsAtStake& stake) {
  const bool hasAcorns = ShowsAcorns(stake);
  // The rest, a rescue mission or hidden treasure, goes by the bubble's general words.
  if (stake.feastDiff <= 0) return hasAcorns ? "acornEventBubble" : "progressEventBubble";
  if (stake.isFireworkFest) {
    return hasAcorns ? "fireworkFestAndAcornEventBubble" : "fireworkFestEventBubble";
  }
  return hasAcorns ? "feastAndAcornEventBubble" : "feastEventBubble";
}

}  // namespace

OutOfMovesBubble& OutOfMovesBubble::AddTo(const PleaPanel& panel) {
  return panel.bubble->Add<OutOfMovesBubble>();
}

OutOfMovesBubble& OutOfMovesBubble::Of(const PleaPanel& panel) {
  return panel.bubble->Require<OutOfMovesBubble>();
}

void OutOfMovesBubble::OnCreate() {
  GetNode().Add<Canvas>(kBubbleSorting);
  for (const Place& place : kLittleBubbles) {
    littleBubbles_.emplace_back(AddImage(*this, "LittleBubble", "popups/little_bubble", place));
    littleBubbles_.back()->color.Edit().a = 0;
  }
  Image& cloud = AddImage(*this, "Bubble", "popups/bubble");
  bubble_ = cloud.GetNode().Add<CanvasGroup>(0.f);
  bubbleText_ = AddParagraph(cloud, "BubbleText", {}, {.position = {0, 108}, .size = {500, 170}},
                             44, TextStyles::kOnCream);
  GetNode().SetActive(false);
}

void OutOfMovesBubble::Init(const EventsAtStake& stake) {
  BindText(*bubbleText_, TextKeyOf(stake));
  // Init may run again for a new stake; the earlier row goes first, or the two would overlap.
  if (sections_) sections_->Destroy();
  sections_ = AddRect(*bubble_, "Sections", {.position = {0, -74}}).GetNode();

  const std::vector<Section> sections = SectionsOf(stake);
  // The rescue mission's plank is long and low, so it takes the room of two pictures.
  const auto shares = [](const Section& section) { return section.picture ? 1 : kRescueShares; };
  int total = 0;
  for (const Section& section : sections) total += shares(section);
  // An acorn, a feast and a rescue mission make 1 + 1 + 2 = 4 shares of 125 each; two pictures
  // alone would get 250 and are held to 190.
  const float size = std::min(kLargestSection, kRowWidth / total);
  // Centres the row: four shares of 125 start at -250, and the first picture's centre is at
  // -187.5.
  float left = -size * total / 2;
  for (const Section& section : sections) {
    const float width = size * shares(section);
    const Place place{.position = {left + width / 2, 0}, .size = {width, size}};
    left += width;
    if (!section.picture) {
      Node& holder = AddRect(*sections_, section.name, place).GetNode();
      RescueMissionFailBadge::Create(holder, {.size = place.size});
      continue;
    }
    Image& picture = AddImage(*sections_, section.name, section.picture, place);
    if (section.gain > 0) {
      AddLabel(picture, "Gain", "+" + std::to_string(section.gain),
               {Anchor::Bottom, {0, -12}, {size, 70}}, 50, TextStyles::kCounter);
    }
  }
}

void OutOfMovesBubble::ShowAfter(TweenSequence lead) {
  // A running exit would end by switching the node off, so it is killed before the node is
  // switched on.
  motion_.Kill();
  // `lead` already carries the hero's move, so a Hide during that move also stops the entry that
  // waits behind it.
  motion_ = lead;
  GetNode().SetActive(true);
  lead.AppendCallback([] { Sounds().Play("warning_bubble"); });
  for (const Ref<Image>& little : littleBubbles_) {
    lead.Append(Tween(*little).Fade(1, kLittleFadeSeconds));
  }
  lead.Append(bubble_->Fade(*this, 1, kFadeInSeconds));
}

void OutOfMovesBubble::Hide(float seconds) {
  motion_.Kill();
  // The big bubble goes first, then the little ones at 0.05 s each: a fade of 0.2 s makes 0.35 s
  // in all.
  const TweenSequence exit = Sequence().Append(bubble_->Fade(*this, 0, seconds));
  for (const Ref<Image>& little : littleBubbles_) {
    exit.Append(Tween(*little).Fade(0, kLittleFadeSeconds));
  }
  motion_ = exit.OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace mv::BasicMatch3
