/*
 * Builds a pooled token from a badge, a picture and a points text, and plays its short flight.
 * Build binds the three parts, so it has to come before either Init. Each Init dresses the parts
 * for its event and hands over to Play, which pops the token up, lets it rise, fades it and
 * switches its node off.
 */
#include "events/victory_feast/victory_feast_fish_prefab.h"

#include <string>

#include "engine/audio/sound_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/event_pictures.h"
#include "foundation/sorting_layers.h"

namespace mv {
namespace {

constexpr float kSoundDelay = 0.3f;
constexpr float kShownSeconds = 2.5f;
constexpr float kFireworkScale = 0.8f;

// It pops up over the merge, drifts upwards and fades before it hides.
constexpr float kPopSeconds = 0.3f;
constexpr float kRise = 1.1f;
constexpr float kRiseSeconds = 2.2f;
// The fade ends at 1.7 + 0.6 = 2.3 s and the rise at 2.2, both before the token is hidden at 2.5.
constexpr float kFadeFrom = 1.7f;
constexpr float kFadeSeconds = 0.6f;

// The parts take three orders in a row: the badge 40, the picture over it 41 and the points on top
// 42.
constexpr int kOrder = 40;
constexpr Vec2 kPointsAt{0.55f, -0.3f};
constexpr float kPointsSize = 60;

}  // namespace

void VictoryFeastFishPrefab::Build(Node& token, std::string_view /*name*/) {
  auto& prefab = token.Add<VictoryFeastFishPrefab>();
  auto& badge = token.AddChild("FireworkBadge").Add<Sprite>("events/firework_badge");
  badge.sorting = {Layer::HUD, kOrder};
  prefab.fireworkBadge_ = badge;
  auto& picture = token.AddChild("Picture").Add<Sprite>();
  picture.sorting = {Layer::HUD, kOrder + 1};
  prefab.sprite_ = picture;
  auto& points = token.AddChild("Points", kPointsAt)
                     .Add<Text>("", kPointsSize, TextStyle::Outlined(Color::Hex(0x5a2c0e), 0.16f));
  points.sorting = {Layer::HUD, kOrder + 2};
  points.worldBox = {160, 80};
  prefab.text_ = points;
}

void VictoryFeastFishPrefab::InitVictoryFeast(int streak, int point) {
  fireworkBadge_->GetNode().SetActive(false);
  sprite_->SetPicture(EventPictures::Fish(streak));
  text_->SetText("+" + std::to_string(point));
  Play(1);
}

void VictoryFeastFishPrefab::InitFireworkFest(int streak, int point) {
  fireworkBadge_->GetNode().SetActive(true);
  sprite_->SetPicture(EventPictures::Firework(streak));
  text_->SetText("+" + std::to_string(point));
  Play(kFireworkScale);
}

void VictoryFeastFishPrefab::Play(float scale) {
  Node& token = GetNode();
  KillTweensOf(token);
  KillTweensOf(*sprite_);
  KillTweensOf(*text_);
  // The last flight left the parts faded out, so a reused token needs its full colour back.
  for (Ref<Sprite>* part : {&sprite_, &fireworkBadge_}) (*part)->color = kWhite;
  text_->color = kWhite;
  token.SetLocalScale(0);
  token.SetActive(true);

  Tween(token).Scale(scale, kPopSeconds).Ease(Ease::OutBack);
  // The rise is measured from where the token stands now, so it has to be placed before an Init is
  // called.
  Tween(token).MoveY(token.Position().y + kRise, kRiseSeconds).Ease(Ease::OutSine);
  for (Ref<Sprite>* part : {&sprite_, &fireworkBadge_}) {
    Tween(**part).Fade(0, kFadeSeconds).Delay(kFadeFrom);
  }
  Tween(*text_).Fade(0, kFadeSeconds).Delay(kFadeFrom);
  After(kSoundDelay, [] { Sounds().Play("ft_cardOpened"); });
  After(kShownSeconds, [this] { GetNode().SetActive(false); });
}

}  // namespace mv
