/*
 * Builds the bank's picture from stacked images and plays its break as one timed chain of tweens.
 * Create adds the open bank and the shards switched off beside the whole bank; InitPurchase resets
 * the pictures and runs the swell and the shake, whose end calls Break. Break throws the shards
 * out and fades from one picture to the other. The table of shards sets both how many nodes are
 * built and where each flies.
 */
#include "events/kitty_bank/kitty_bank_whole_image.h"

#include <array>
#include <string>

#include "engine/audio/sound_manager.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

constexpr Vec2 kSize{440, 440};
constexpr float kSwellAfter = 0.5f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.3f;
constexpr Vec2 kShakeStrength{13, 13};
constexpr float kShakeSeconds = 1;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kBreakVolume = 0.8f;
constexpr float kKittyFadeSeconds = 0.1f;
constexpr float kGemsFadeAfter = 0.1f;
constexpr float kGemsFadeSeconds = 0.2f;

/// A piece of porcelain or a gem that flies off as the bank breaks: its picture, and where it lands
/// from the bank's middle.
struct Shard {
  const char* picture;
  Vec2 flight;
  // The angle the shard turns to from 0 during its flight; the sign gives the direction.
  float spin;
};
constexpr std::array kShards{
    Shard{"events/kitty_bank/piece1", {-230, 150}, -200},
    Shard{"events/kitty_bank/piece2", {220, 170}, 240},
    Shard{"events/kitty_bank/piece3", {-250, -90}, 160},
    Shard{"events/kitty_bank/piece1", {250, -60}, -260},
    Shard{"events/kitty_bank/piece2", {-60, 250}, 120},
    Shard{"ui/gem", {-150, 260}, 90},
    Shard{"ui/gem", {160, 240}, -110},
    Shard{"ui/gem", {40, 300}, 60},
};
constexpr Vec2 kShardSize{90, 90};
constexpr float kShardSeconds = 0.8f;
// 0.45 + 0.35 = 0.8 seconds, so a shard has faded out just as its flight ends.
constexpr float kShardFadeAfter = 0.45f;
constexpr float kShardFadeSeconds = 0.35f;

}  // namespace

KittyBankWholeImage& KittyBankWholeImage::Create(Node& parent) {
  Node& root = AddRect(parent, std::string(kNodeName), {.size = kSize}).GetNode();
  auto& bank = root.Add<KittyBankWholeImage>();
  bank.imgGem = AddImage(root, "Gems", "events/kitty_bank/broken", Place::Stretch());
  bank.imgGem->GetNode().SetActive(false);
  bank.imgKitty = AddImage(root, "Kitty", "events/kitty_bank/whole", Place::Stretch());
  Node& particles = AddRect(root, "Particles").GetNode();
  for (std::size_t i = 0; i < kShards.size(); ++i) {
    Node& shard =
        AddImage(particles, "Shard" + std::to_string(i), kShards[i].picture, {.size = kShardSize})
            .GetNode();
    shard.SetActive(false);
    bank.purchaseParticles.push_back(shard);
  }
  return bank;
}

void KittyBankWholeImage::InitPurchase() {
  Node& node = GetNode();
  // A tween left on the node would work against the scale reset below.
  KillTweensOf(node);
  node.SetLocalScale(1);
  imgGem->color = kWhite.WithAlpha(0);
  imgKitty->color = kWhite;
  imgKitty->GetNode().SetActive(true);
  // Break comes 0.5 + 0.3 + 1 = 1.8 seconds after the call.
  Sequence()
      .AppendInterval(kSwellAfter)
      .Append(Tween(node).Scale(kSwellScale, kSwellSeconds))
      .Append(Tween(node).ShakePosition(kShakeStrength, kShakeSeconds, kShakeVibrato,
                                        kShakeRandomness, /*fadeOut=*/true))
      .AppendCallback([this] { Break(); });
}

void KittyBankWholeImage::Break() {
  for (std::size_t i = 0; i < purchaseParticles.size(); ++i) {
    Node& shard = *purchaseParticles[i];
    // The list of nodes is public, so the remainder keeps the index inside the table whatever its
    // length.
    const Shard& flight = kShards[i % kShards.size()];
    shard.SetActive(true);
    shard.SetLocalPosition({0, 0});
    shard.SetLocalRotation(0);
    Image& picture = shard.Require<Image>();
    picture.color = kWhite;
    Tween(shard).MoveLocal(flight.flight, kShardSeconds);
    Tween(shard).RotateLocal(flight.spin, kShardSeconds);
    Tween(picture).Fade(0, kShardFadeSeconds).Delay(kShardFadeAfter);
  }
  Sounds().Play("kitty_Break", kBreakVolume);
  imgGem->GetNode().SetActive(true);
  // The whole bank is gone after 0.1 seconds, which is when the gems' own fade begins.
  Tween(*imgKitty).Fade(0, kKittyFadeSeconds).OnComplete([this] {
    imgKitty->GetNode().SetActive(false);
  });
  Tween(*imgGem).Fade(1, kGemsFadeSeconds).Delay(kGemsFadeAfter);
}

}  // namespace mv
