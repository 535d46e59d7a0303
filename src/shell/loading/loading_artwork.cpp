/*
 * Builds the picture sets of the loading screen as switched-off panels, of which the selector
 * switches on exactly one whenever it is enabled. The choice passes through `randomIndex_`, set
 * beforehand or drawn on the spot, and is forgotten shortly after. `RandomLoadingScreenImages`
 * works without panels and dresses three images it is given.
 */
#include "shell/loading/loading_artwork.h"

#include "engine/core/random.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr Vec2 kSkyOverhang{300, 200};
constexpr Vec2 kSmokeSize{1080, 1080};
constexpr Place kMiddle{.position = {0, -30}};
/// How long a showing's panel stays chosen for a showing that follows at once.
constexpr float kChoiceStandsSeconds = 0.1f;

std::string PictureOf(std::string_view part, int set) {
  return fmt::format("loading/{}_{}", part, set);
}

}  // namespace

LoadingScreenPanel& LoadingScreenPanel::Create(Node& parent, int set) {
  Node& root = AddStretch(parent, fmt::format("Panel{}", set)).GetNode();
  // Off while it is being built: `OnEnable` uses all three images, which are assigned only below.
  root.SetActive(false);
  auto& panel = root.Add<LoadingScreenPanel>();
  panel.gradient = AddImage(root, "Gradient", PictureOf("gradient", set), Place::Stretch());
  AddImage(root, "Stars", "loading/stars", {.anchor = Anchor::Top, .pivot = {0.5f, 1}});
  AddImage(root, "Valley", "loading/valley", {.anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
  panel.smoke = AddImage(root, "Smoke", PictureOf("smoke", set), kMiddle);
  panel.element = AddImage(root, "Element", PictureOf("element", set), kMiddle);
  return panel;
}

void LoadingScreenPanel::OnEnable() {
  // The sky reaches past its parent by 300 at each side and by 200 at top and bottom.
  RectOf(*gradient).SetOffsets(-kSkyOverhang, kSkyOverhang);
  RectOf(*smoke).SetSize(kSmokeSize);
  element->SetNativeSize();
}

LoadingScreenSelectRandomPanel& LoadingScreenSelectRandomPanel::Create(Node& parent) {
  Node& root = AddStretch(parent, "Artwork").GetNode();
  auto& selector = root.Add<LoadingScreenSelectRandomPanel>();
  for (int set = 0; set < kLoadingArtworkSets; ++set) {
    // Panels are added in order of their set, so an index into `panels` is also the set's number.
    selector.panels.push_back(LoadingScreenPanel::Create(root, set).GetNode());
  }
  return selector;
}

void LoadingScreenSelectRandomPanel::OnEnable() {
  const int count = static_cast<int>(panels.size());
  if (count == 0) return;
  // `kRandom` and an index out of range, such as 6 with six panels, both lead to a draw; a valid
  // index is kept.
  if (randomIndex_ < 0 || randomIndex_ >= count) randomIndex_ = DecorRandom().Range(0, count);
  shownIndex_ = randomIndex_;
  for (int i = 0; i < count; ++i) panels[i]->SetActive(i == shownIndex_);
  After(kChoiceStandsSeconds, [this] { randomIndex_ = kRandom; });
}

void RandomLoadingScreenImages::OnStart() {
  RectOf(*imgGradient).SetSize(Vec2(TheScreen().Size().y));
  imgElement->SetNativeSize();
  // One draw serves all three images, so that they come from the same set.
  const int set = DecorRandom().Range(0, kLoadingArtworkSets);
  imgGradient->SetPicture(PictureOf("gradient", set));
  imgSmoke->SetPicture(PictureOf("smoke", set));
  imgElement->SetPicture(PictureOf("element", set));
}

}  // namespace mv
