#include "obstacles/orangutan/orangutan_prefab.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "foundation/sorting_layers.h"
#include "obstacles/collectors/collector_parts.h"

namespace mv::BasicMatch3 {
namespace {

constexpr std::array kIdleAnimationNames{"idle 1", "idle 2", "idle_göz kırpmalı"};
constexpr float kMinIdleSeconds = 4;
constexpr float kMaxIdleSeconds = 7;
constexpr float kPulseSeconds = 0.06f;

/// From the centre of its top left tile to that of its block.
constexpr Vec2 kBlockCenter{0.62f, -1.24f};
// From the block's centre.
constexpr Vec2 kSeat{0, -0.74f};
constexpr Vec2 kHead{0, 0.6f};
constexpr Vec2 kIcon{-0.46f, -1.26f};
constexpr Vec2 kCounter{0.44f, -1.26f};

}  // namespace

void OrangutanPrefab::SetData(const OrangutanData& data, Ref<GameSceneController> gsc,
                              int columnCount) {
  data_ = data;
  gsc_ = gsc;
  tileIndex = data.coord;
  dropType = data.dropType;
  targetCount = data.dropCount;
  for (int i = 0; i < std::ssize(tileArea_); ++i)
    tileArea_[i] = tileIndex - i / 2 * columnCount + i % 2;
  Build();
  targetCountText->SetText(std::to_string(targetCount));
  ShowIdle();
}

void OrangutanPrefab::Build() {
  Node& block = GetNode().AddChild("Block", kBlockCenter - kOffset);
  // Over the drops beside it, which its arms reach across.
  block.Add<SortingGroup>().sorting = {Layer::Snow, -1};
  AddPiece(block, "Bower", "orangutan/bower", 0);
  lightsParticles_ = AddHiddenEffect(block, "Lights", "orangutan/lights", 1, kHead);
  lightsRay_ = AddHiddenEffect(block, "Ray", "orangutan/ray", 2, kHead);
  orangutan_ = AddPiece<Skeleton>(block, "Figure", "orangutan", 3, kSeat);
  AddPiece(block, "Board", "orangutan/board", 4, {0, kIcon.y});
  dropImage_ = AddPiece(block, "Drop", OfColor("drops/", dropType), 5, kIcon).GetNode();
  dropImage_->SetLocalScale(0.66f);
  targetCountText = AddCounter(block, 6, kCounter);
  checkMark_ = AddPiece(block, "CheckMark", "collectors/check", 7, kCounter).GetNode();
  checkMark_->SetActive(false);
  checkMarkParticles_ = AddHiddenEffect(block, "Done", "collectors/done", 8, kCounter);
}

bool OrangutanPrefab::ContainsIndex(int tile) const {
  return std::ranges::count(tileArea_, tile) > 0;
}

void OrangutanPrefab::ShowIdle() {
  if (orangutanState != OrangutanState::Idle) return;
  orangutan_->Play(DecorRandom().Pick(kIdleAnimationNames), Loop::Yes);
  nextIdleAt_ = Time().game + ToMoments(DecorRandom().Range(kMinIdleSeconds, kMaxIdleSeconds));
}

// Not a delayed call: a moment that decoration numbers chose would then be one more step of the
// tick, where the triggers tell a firework's way so far, and the level would play otherwise.
void OrangutanPrefab::LateUpdate() {
  if (orangutanState == OrangutanState::Idle && Time().game >= nextIdleAt_) ShowIdle();
}

void OrangutanPrefab::DisplayRemaining() {
  const int missing = targetCount - visibleCollectedCount;
  targetCountText->SetText(missing > 0 ? std::to_string(missing) : "");
  Node& counter = targetCountText->GetNode();
  KillTweensOf(counter);
  Tween(counter).Scale(1.2f, kPulseSeconds);
  Tween(counter).Scale(1, kPulseSeconds).Delay(kPulseSeconds);
}

void OrangutanPrefab::ShowCheckMark() {
  // The last drop may land after the throw has begun.
  if (orangutanState != OrangutanState::Throwing) {
    orangutanState = OrangutanState::ReadyToThrow;
    orangutan_->Play("waiting", Loop::Yes);
    lightsParticles_->SetActive(true);
  }
  KillTweensOf(*checkMark_);
  KillTweensOf(*targetCountText);
  checkMark_->SetLocalScale(0);
  checkMark_->SetActive(true);
  Tween(*targetCountText).Fade(0, 0.2f);
  Tween(*checkMark_).Scale(0.8f, 0.24f).OnComplete([this] {
    checkMark_->SetLocalScale(0.5f);
    checkMarkParticles_->SetActive(true);
    Sounds().Play("orangutan_completion");
    After(0.4f, [this] { checkMarkParticles_->SetActive(false); });
  });
}

}  // namespace mv::BasicMatch3
