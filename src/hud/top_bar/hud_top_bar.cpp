#include "hud/top_bar/hud_top_bar.h"

#include <algorithm>

#include "backend/transaction_log/data_balance_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/general_helper.h"
#include "foundation/widgets/kit.h"
#include "hud/hud_layout.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "play/game_scene_controller.h"
#include "pool/effect_templates.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

/// Above the middle of the screen.
constexpr float kBarHeight = 772;
constexpr float kTallScreenLift = 100;

/// The shares of the gauge from which the hero gets ready.
constexpr float kReadyShare = 0.8f;
constexpr float kPregameReadyShare = 0.83f;

constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightStagger = 0.02f;
constexpr float kFlightLookAhead = 0.01f;
/// For the flame's tail to burn out.
constexpr float kLingerSeconds = 0.5f;

/// The flames of one burst fan out to alternate sides, each pair lower than the last.
Vec2 BendOf(int index) { return {index % 2 == 0 ? -200 : 200, 300 - 100 * (index / 2)}; }

void BuildGaugeFire(Node& effect, std::string_view name) {
  auto& fire = effect.Add<ParticleSystem>(name, Units::Pixels);
  fire.followsTreeOrder = false;
  fire.sorting = HudLayout::kGaugeFireSorting;
}

constexpr EffectTemplate kTemplates[] = {{"hud/gauge_fire", BuildGaugeFire}};

// Everything the bar draws has a rectangle: the sign, the ring with its halo, the button.
float LowestEdgeUnder(const Node& node, float lowest) {
  if (!node.IsActiveSelf()) return lowest;
  if (const auto* rect = node.Get<RectTransform>()) {
    if (const Rect world = rect->WorldRect(); !world.IsEmpty())
      lowest = std::min(lowest, world.min.y);
  }
  for (const auto& child : node.Children()) lowest = LowestEdgeUnder(*child, lowest);
  return lowest;
}

}  // namespace

HudTopBar& HudTopBar::Build(Node& hud, GameSceneController& gsc) {
  return AddRect(AddRect(hud, "TopBarHolder"), "TopBar").GetNode().Add<HudTopBar>(gsc);
}

void HudTopBar::OnCreate() {
  Pool().UseTemplates(kTemplates);
  movesPanel = AddRect(*this, "Moves", {.position = {-364, 26}}).GetNode().Add<HudMovesPanel>();
  gaugePanel = AddRect(*this, "Gauge").GetNode().Add<HudGaugePanel>(gsc);
  heroPanel = gaugePanel->heroPanel;
  heroPanel->AfterDiscoDiscoHandler.Set(*this, [this] { HandleAfterDiscoDisco(); });
  settingsButton = AddRoundButton(*this, "Settings", ButtonColor::Blue, "hud/gear",
                                  {.position = {424, 70}, .size = {150, 150}});
  FitToScreen();
}

void HudTopBar::LateUpdate() {
  if (TheScreen().Size() != fittedScreen_) FitToScreen();
}

void HudTopBar::FitToScreen() {
  fittedScreen_ = TheScreen().Size();
  const GeneralHelper& helper = GeneralHelper::Instance();
  const float lift = helper.IsTallScreen() ? helper.GetSafeAreaBottomHeight() + kTallScreenLift : 0;
  // A screen that is only just tall has less sky to spare than that.
  const float room = (fittedScreen_.y - kReferenceScreen.y) / 2 - helper.GetSafeAreaTopHeight();
  RectOf(*GetNode().Parent()).SetAnchoredPosition({0, kBarHeight + std::min(lift, room)});
}

void HudTopBar::SetMovesCount(int movesCount, bool animate) {
  movesPanel->SetMovesCount(movesCount, animate);
}

void HudTopBar::FillGauge(int gaugeFactor, Vec2 pos, int index) {
  totalGaugeFactor_ += gaugeFactor;
  gsc.dbm.SetTotalGaugeParticleCount(totalGaugeFactor_);

  Node& sky = *GetNode().Parent();
  const Vec2 start = sky.WorldToLocal(pos);
  const Vec2 end = sky.WorldToLocal(gaugePanel->gaugeTargetObject->Position());
  const Ref<Node> fire = Pool().GetGaugeParticle();
  // Switched off while it is placed, or it would leave a trail from where it last was.
  fire->SetActive(false);
  fire->SetParent(sky, Keep::LocalPose);
  fire->SetLocalPosition(start);
  fire->SetLocalScale(1);
  fire->SetActive(true);

  Tween(*fire)
      .PathLocal({start, start + BendOf(index), end}, kFlightSeconds)
      .Ease(Ease::Linear)
      .Delay(kFlightStagger * index)
      .FaceAlongPath(kFlightLookAhead)
      .OnComplete([this, fire, gaugeFactor] {
        StopEffects(*fire);
        After(kLingerSeconds, [fire] {
          fire->SetActive(false);
          fire->SetParent(Pool().GetNode());
        });
        AddEnergy(gaugeFactor, kReadyShare);
      });
}

void HudTopBar::FillGaugeForPregame(int gaugeFactor) { AddEnergy(gaugeFactor, kPregameReadyShare); }

void HudTopBar::AddEnergy(int gaugeFactor, float readyShare) {
  gaugePanel->FillGauge(gaugeFactor);
  if (gaugePanel->GetGaugeValue() >= readyShare) heroPanel->SetForAttack(false);
}

void HudTopBar::ResetGauge() {
  gaugePanel->ResetGauge();
  heroPanel->canSetForAttack = true;
}

float HudTopBar::LowestEdge() const { return LowestEdgeUnder(GetNode(), GetNode().Position().y); }

void HudTopBar::HandleAfterDiscoDisco() {
  if (gaugePanel->GetGaugeValue() >= kReadyShare) {
    heroPanel->SetForAttack(false);
  } else {
    heroPanel->StartIdleAnim();
  }
}

}  // namespace mv::BasicMatch3
