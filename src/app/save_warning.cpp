/*
 * Tells the player about trouble with the save in two independent ways. OnStart shows a passing
 * notice if the preferences report a recovery. Update asks on each frame why saving fails, and
 * swaps the strip when the answer differs from the one last shown. Both are built under the
 * component's own node, on canvases that share one sorting.
 */
#include "app/save_warning.h"

#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr Sorting kOverEverything{Layer::Loading, 1000};
constexpr float kLineHeight = 70;
constexpr float kCauseHeight = 46;

// The notice drops in below where the strip would be, stays long enough to be read twice, and
// goes back up.
constexpr Vec2 kNoticeSize{960, 210};
constexpr float kNoticeTop = 140;
constexpr float kNoticeRise = 120;
/// After the loading curtain has lifted.
constexpr float kNoticeDelay = 1.2f;
constexpr float kNoticeInSeconds = 0.45f;
constexpr float kNoticeOutSeconds = 0.35f;
constexpr float kNoticeSeconds = 7;

/// What the player might do something about.
std::string_view CauseKey(SaveFailure cause) {
  // An empty key means that the player is given no reason, and BuildStrip then leaves out the
  // second line.
  switch (cause) {
    case SaveFailure::DiskFull:
      return "SAVE_cause_disk_full";
    case SaveFailure::ReadOnly:
      return "SAVE_cause_read_only";
    default:
      return {};
  }
}

Node& BuildStrip(Node& parent, SaveFailure cause) {
  const std::string_view causeKey = CauseKey(cause);
  // The strip is 70 high with the warning alone and 70 + 46 = 116 with a cause; its centre then
  // lies at -58, so that its upper edge meets the top of the screen.
  const float height = kLineHeight + (causeKey.empty() ? 0 : kCauseHeight);
  Node& canvas = AddCanvas(parent, "SaveWarning", kOverEverything).GetNode();
  Image& strip = AddFill(canvas, "Strip", Color::Hex(0xc8283c),
                         {Anchor::Top, {0, -height / 2}, {1440, height}});
  AddLocalizedLabel(strip, "Warning", "SAVE_failing",
                    {Anchor::Top, {0, -kLineHeight / 2}, {1020, 60}}, 38, TextStyles::kOnRed);
  if (!causeKey.empty()) {
    AddLocalizedLabel(strip, "Cause", causeKey,
                      {Anchor::Bottom, {0, kCauseHeight / 2 + 6}, {1020, kCauseHeight}}, 30,
                      TextStyles::kOnRed);
  }
  return canvas;
}

std::string_view NoticeKey(SaveRecovery recovery) {
  return recovery == SaveRecovery::Restored ? "SAVE_restored" : "SAVE_part_lost";
}

}  // namespace

void SaveWarning::OnStart() {
  if (Prefs().Recovery() != SaveRecovery::None) ShowNotice(Prefs().Recovery());
}

void SaveWarning::ShowNotice(SaveRecovery recovery) {
  Node& canvas = AddCanvas(GetNode(), "SaveNotice", kOverEverything).GetNode();
  auto& group = canvas.Add<CanvasGroup>(0.0f);
  // The plate is placed by its centre: -140 - 210 / 2 = -245 at rest. It comes from 120 higher,
  // -125, and goes back there.
  const float restY = -kNoticeTop - kNoticeSize.y / 2;
  RectTransform& plate = RectOf(AddImage(canvas, "Plate", "ui/panel_cream",
                                         {Anchor::Top, {0, restY + kNoticeRise}, kNoticeSize}));
  AddLocalizedParagraph(plate, "Notice", NoticeKey(recovery), Place::Stretch({50, 50, 30, 45}), 46);
  const auto placeAt = [plate = Ref(plate)](float y) { plate->SetAnchoredPosition({0, y}); };
  // Each fade is joined to the move before it, so the two run together. From start to removal the
  // notice takes 1.2 + 0.45 + 7 + 0.35 = 9 seconds.
  Sequence()
      .AppendInterval(kNoticeDelay)
      .Append(TweenValue(restY + kNoticeRise, restY, kNoticeInSeconds, placeAt).Ease(Ease::OutBack))
      .Join(group.Fade(*this, 1, kNoticeInSeconds))
      .AppendInterval(kNoticeSeconds)
      .Append(TweenValue(restY, restY + kNoticeRise, kNoticeOutSeconds, placeAt).Ease(Ease::InBack))
      .Join(group.Fade(*this, 0, kNoticeOutSeconds))
      .AppendCallback([canvas = Ref(canvas)] { canvas->Destroy(); })
      .RealTime();
}

void SaveWarning::Update() {
  const SaveFailure cause = Prefs().SaveProblemCause();
  // Without this the strip would be torn down and built anew on every frame.
  if (cause == shownCause_) return;
  if (strip_) strip_->Destroy();
  // Cleared here because a cause of None builds no new strip to replace the destroyed one.
  strip_ = nullptr;
  if (cause != SaveFailure::None) strip_ = BuildStrip(GetNode(), cause);
  shownCause_ = cause;
}

}  // namespace mv
