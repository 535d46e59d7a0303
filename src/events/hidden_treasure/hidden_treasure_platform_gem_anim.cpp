/*
 * Plays a timed show of gems on a platform. Init works out the number of layers and sets two
 * timers: at half a second the layers pop up with glitter and a sound, and at one second the count
 * springs in, stays and fades. The count's node is switched off at the end, while the gems stay.
 */
#include "events/hidden_treasure/hidden_treasure_platform_gem_anim.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"

namespace mv {
namespace {

constexpr const char* kColors[] = {"green", "red", "purple"};
constexpr const char* kLayers[] = {"bottom", "middle", "top"};
constexpr int kGemsInALayer = 3;
constexpr float kLayerHeight = 40;

constexpr float kPileAt = 0.5f;
constexpr float kCountAt = 1;
constexpr float kCountEnterSeconds = 0.5f;
constexpr float kCountStaySeconds = 3;
constexpr float kCountFadeSeconds = 0.6f;

}  // namespace

HiddenTreasurePlatformGemAnim& HiddenTreasurePlatformGemAnim::Create(Node& parent) {
  Node& node = AddRect(parent, "HiddenTreasurePlatformGemAnim").GetNode();
  return node.Add<HiddenTreasurePlatformGemAnim>();
}

void HiddenTreasurePlatformGemAnim::Init(int gemCount, int level) {
  // Every three gems begin a new layer, up to three: 1 to 3 gems give one, 4 give two, and 7 or
  // more give three. Zero also gives one, as -1 / 3 is 0.
  const int layers = std::min<int>((gemCount - 1) / kGemsInALayer + 1, std::size(kLayers));
  After(kPileAt, [this, layers, level] {
    for (int layer = 0; layer < layers; ++layer) DropLayer(layer, level);
    GetNode().AddChild("Glitter", {0, 50}).Add<ParticleSystem>("events/gem_glitter", Units::Pixels);
    Sounds().Play("treasure_gems");
  });
  After(kCountAt, [this, gemCount] { ShowCount(gemCount); });
}

void HiddenTreasurePlatformGemAnim::DropLayer(int layer, int level) {
  const std::string picture =
      fmt::format("events/gems_{}_{}", kColors[std::clamp(level, 0, 2)], kLayers[layer]);
  Node& gems =
      AddImage(*this, kLayers[layer], picture, {.position = {0, 26 + layer * kLayerHeight}})
          .GetNode();
  // Each higher layer goes behind the ones already there, so the lower gems cover its foot. The
  // layers rise by 40: 26, 66 and 106.
  gems.SetAsFirstSibling();
  gems.SetLocalScale(0);
  Tween(gems).Scale(1, 0.3f).Ease(Ease::OutBack).Delay(layer * 0.06f);
}

void HiddenTreasurePlatformGemAnim::ShowCount(int gemCount) {
  Text& text = AddLabel(*this, "Count", fmt::format("+{}", gemCount), {.position = {0, 180}}, 76,
                        TextStyles::kShinyTitle);
  Node& node = text.GetNode();
  node.SetLocalScale(0);
  node.SetLocalRotation(45);
  Tween(node).Scale(1, kCountEnterSeconds).Ease(Ease::OutBack);
  Tween(node).RotateLocal(0, kCountEnterSeconds);
  // The three tweens start together, so the delay of 3 seconds includes the half second of
  // entering. The fade ends 3.6 seconds after the count appears.
  Tween(text)
      .Fade(0, kCountFadeSeconds)
      .Delay(kCountStaySeconds)
      .OnComplete([count = Ref<Node>(node)] { count->SetActive(false); });
}

}  // namespace mv
