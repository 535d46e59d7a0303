#include "hud/level_background.h"

#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

/// The scenery is cut into bands that barely overlap, so that each pixel is painted once. The
/// lowest reaches below the screen, for when it is lifted.
struct Band {
  std::string_view picture;
  float bottom;
};
constexpr Band kBands[] = {
    {"valley/sky", 1896},
    {"valley/meadow", -120},
    {"valley/mountains", 1240},
};

void AddBands(Node& scenery) {
  for (const Band& band : kBands) {
    AddImage(scenery, "Band", band.picture, {.position = {0, band.bottom}, .pivot = {0.5f, 0}});
  }
}

}  // namespace

Node& BuildLevelBackground(Node& scene) {
  Node& canvas = AddCanvas(scene, "BackgroundCanvas", {Layer::Background}).GetNode();
  Node& scenery = AddRect(canvas, "Background", {Anchor::Bottom}).GetNode();
  AddBands(scenery);
  scenery.AddChild("Air").Add<ParticleSystem>("valley/air", Units::Pixels);
  return scenery;
}

Node& AddValleyPictures(Node& parent, float raised) {
  Node& valley = AddRect(parent, "Valley", {Anchor::Bottom, {0, raised}}).GetNode();
  AddBands(valley);
  return valley;
}

}  // namespace mv::BasicMatch3
