/*
 * Runs a scene's popups on one stack, where open popups and plain back actions lie in the order
 * they came. A registered popup goes through `Show`, `PlayShow`, `Hide` and `PlayHide` until its
 * entry is removed; a popup with its own motion enters by `Open` and leaves by `Close`. The first
 * popup to open and the last to go raise and lower the shared backdrop, close the gate and signal
 * the change. Entries end with their owners, so `DropEnded` clears the stack before a new popup or
 * a key press reads it. Steps that run after a delay look at the stack again, since it may have
 * changed.
 */
#include "foundation/screens/popup_host.h"

#include <algorithm>

#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/general_helper.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/animations.h"

namespace mv {
namespace {

constexpr float kBackdropAlpha = Animations::kFadePanelColor.a;
// The header writes the default darkness as a plain number; this stops the build if that number
// and the panel colour drift apart.
static_assert(PopupStyle{}.backdropAlpha == kBackdropAlpha);
/// Beyond the layer, which may be only the safe area.
constexpr float kOverhang = 400;

// The standard show and hide. Sizes are shares of the fit scale.
constexpr float kSmallSize = 0.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kBackdropSeconds = 0.3f;
// The fade waits 0.15 s and then takes 0.15 s, so it ends at 0.3 s, together with the growth.
constexpr float kOpacityDelay = 0.15f;
constexpr float kOpacitySeconds = 0.15f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPreDarkenSeconds = 0.1f;
// For the exits that no single popup's style decides: when owners have gone, and when the queue
// runs dry.
constexpr BackdropExit kStandardExit{};
constexpr float kSettleBlockSeconds = 1;

// The panel motion: its backdrop takes as long as `Animations::FadePanelIn`, and the popup is gone
// a tick after `Animations::ScalePanelDown` is done.
constexpr float kPanelBackdropSeconds = 0.2f;
constexpr float kPanelGoneSeconds = 0.45f;
constexpr BackdropExit kPanelExit{.delay = 0, .seconds = kPanelBackdropSeconds};

constexpr float kBackLockSeconds = 0.55f;
constexpr float kQueueBlockSeconds = 1.2f;
/// Over everything, the loading curtain too.
constexpr Sorting kClickBlockerSorting{Layer::Loading, 100};

// Takes a const node so that `Of` and `ExistingOf` can share one climb to the root; only `Of` adds
// anything to the result.
Node& RootOf(const Node& node) {
  const Node* at = &node;
  while (at->Parent()) at = at->Parent();
  return const_cast<Node&>(*at);
}

}  // namespace

PopupHost& PopupHost::Of(Node& node) { return RootOf(node).GetOrAdd<PopupHost>(); }

PopupHost* PopupHost::ExistingOf(const Node& node) { return RootOf(node).Get<PopupHost>(); }

// Two passes. The first looks for a host that covers later scenes, wherever its root stands; the
// second goes from the newest root back and takes the first host it meets. `newest` keeps the
// first root of that second pass, which gets a host only if no root has one. The persistent root
// and doomed roots count in neither pass.
PopupHost* PopupHost::Current() {
  World& world = TheWorld();
  const auto& roots = world.Roots();
  for (const auto& root : roots) {
    if (root.get() == &world.Persistent() || root->IsDoomed()) continue;
    if (auto* host = root->Get<PopupHost>(); host && host->coversLaterScenes) return host;
  }
  Node* newest = nullptr;
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (root->get() == &world.Persistent() || (*root)->IsDoomed()) continue;
    if (auto* host = (*root)->Get<PopupHost>()) return host;
    if (!newest) newest = root->get();
  }
  return newest ? &newest->GetOrAdd<PopupHost>() : nullptr;
}

void PopupHost::OnCreate() { GeneralHelper::Instance(); }

// Needed before the first `Show` or `Open`: built popups, the backdrop and the click blocker are
// all made as children of this node.
void PopupHost::SetLayer(Node& layer) { layer_ = layer; }

// Built popups.

void PopupHost::Register(PopupType type, PopupBuilder builder, PopupStyle style) {
  // Two builders of one type mean two lists that each believe they own it; keeping either would
  // hide the other's wiring.
  if (slots_.contains(type)) {
    LogError("Popup {} is registered twice; the second is refused", static_cast<int>(type));
    return;
  }
  Slot& slot = slots_[type];
  slot.builder = std::move(builder);
  slot.style = style;
}

Node* PopupHost::Popup(PopupType type) {
  const auto found = slots_.find(type);
  if (found == slots_.end() || !found->second.builder) {
    LogError("No popup of type {} is registered", static_cast<int>(type));
    return nullptr;
  }
  // The reference stays good while the builder runs, even if that registers further types, because
  // a map does not move its elements.
  Slot& slot = found->second;
  if (slot.popup) return slot.popup.Get();
  if (!layer_) {
    LogError("Popup {} has no layer to go on", static_cast<int>(type));
    return nullptr;
  }
  Node& popup = slot.builder(*layer_);
  // `PlayShow` and `PlayHide` both require this group, so a builder need not add it.
  popup.GetOrAdd<CanvasGroup>();
  popup.SetActive(false);
  slot.popup = popup;
  return &popup;
}

Node* PopupHost::Show(PopupType type) { return Show(type, *this, {}); }

Node* PopupHost::Show(PopupType type, const Referable& opener, PopupAnswer answer,
                      PopupHooks hooks) {
  Node* popup = Popup(type);
  if (!popup) return nullptr;
  Slot& slot = slots_.at(type);
  // The guard comes before the slot is touched, so a refused show leaves the present opener,
  // answer and hooks as they were.
  if (slot.style.showGuardSeconds > 0) {
    if (!CanPlayerMakeAction()) return nullptr;
    CloseGate(slot.style.showGuardSeconds);
  }
  slot.opener = opener.GetHandle();
  slot.answer = std::move(answer);
  slot.hooks = std::move(hooks);
  // If the last open popup has lost its owner, this signals false before `BackdropCame` signals
  // true for the new one.
  DropEnded();
  // Asking for a popup that is already up changes who gets its answer and replays no motion. One
  // that is closing loses its old entry and gets a new id below, so a removal still pending under
  // the old id cannot take the new entry off.
  if (const Entry* shown = Find(slot.entry)) {
    if (!shown->isClosing) return popup;
    // It comes back on its way out.
    Remove(slot.entry);
  }

  // Read before `Push`, since the new entry would count as an open popup itself. `CoverTopPopup`
  // comes before it for the same reason: it must find the popup that is about to be covered.
  const bool isFirst = !HasOpenPopups();
  CoverTopPopup();
  Entry& entry = Push(*popup);
  entry.node = *popup;
  entry.onBack = slot.hooks.onBack ? slot.hooks.onBack : [this, type] { Hide(type); };
  if (slot.style.backdropTapIsBack) entry.onBackdropTap = entry.onBack;
  slot.entry = entry.id;
  if (isFirst) BackdropCame();
  PlayShow(type);
  return popup;
}

void PopupHost::Hide(PopupType type, PopupResult result) {
  // Checked here as well as in the overload, because `at` throws for a type that was never
  // registered.
  if (!IsShown(type)) return;
  Hide(type, std::move(result), slots_.at(type).style.exit);
}

void PopupHost::Hide(PopupType type, PopupResult result, BackdropExit exit) {
  if (!IsShown(type)) return;
  Slot& slot = slots_.at(type);
  if (slot.style.hideGuardSeconds > 0) {
    if (!CanPlayerMakeAction()) return;
    CloseGate(slot.style.hideGuardSeconds);
  }
  // Marked before `PlayHide`, which asks whether other popups are open and must not count this
  // one. `Find` has a result here, since `IsShown` has just found the same entry.
  Find(slot.entry)->isClosing = true;
  const Handle opener = slot.opener;
  // Taken out of the slot, so one showing answers at most once. The answer runs last, when the
  // hide is already under way, so it may show this popup again or open another.
  const PopupAnswer answer = std::exchange(slot.answer, {});
  PlayHide(type, exit);
  if (answer && opener.IsAlive()) Guarded("A popup's answer", [&] { answer(result); });
}

// A popup that was never shown has entry 0, which matches nothing, as ids start at 1.
bool PopupHost::IsShown(PopupType type) const {
  const auto found = slots_.find(type);
  if (found == slots_.end()) return false;
  const auto entry = std::ranges::find(stack_, found->second.entry, &Entry::id);
  return entry != stack_.end() && !entry->isClosing && entry->owner.IsAlive();
}

void PopupHost::PlayShow(PopupType type) {
  Slot& slot = slots_.at(type);
  const PopupStyle& style = slot.style;
  Node& popup = *slot.popup;
  // Stops what an earlier show or hide left running, such as a shrink that would switch the popup
  // off in the middle of this show.
  slot.pending.Kill();
  KillTweensOf(popup);
  CanvasGroup& group = popup.Require<CanvasGroup>();
  KillTweensOf(group);
  // Undoes what `PlayHide` set.
  group.interactable = true;
  if (style.preDarkenedAlpha > 0) {
    BringLayerToFront();
    RaiseBackdrop(style.preDarkenedAlpha, kPreDarkenSeconds);
  }
  if (style.sound) Sounds().Play(style.sound);
  // This popup takes over a backdrop that was kept for the queue, so `DecideNextAnim` no longer
  // has to lower it.
  backdropKept_ = false;

  if (style.motion == PopupStyle::Motion::Panel) {
    RaiseBackdrop(style.backdropAlpha, style.backdropFadesIn ? kPanelBackdropSeconds : 0);
    popup.SetActive(true);
    PutBackdropUnder(popup);
    Animations::ScalePanelUp(popup);
    return;
  }
  const float fit = FitOf(style);
  // With a fit of 0.8, a popup that grows starts at 0.3 * 0.8 = 0.24 and ends at 0.8; one that
  // does not is at 0.8 from the start.
  popup.SetLocalScale(style.grows ? kSmallSize * fit : fit);
  const float backdropSeconds = style.backdropFadesIn ? kBackdropSeconds : 0;
  // `RaiseBackdrop` switches the image on before its delay runs, which is how the backdrop takes
  // taps while it is still clear.
  if (style.backdropDelay >= 0) {
    BringLayerToFront();
    RaiseBackdrop(style.backdropAlpha, backdropSeconds, style.backdropDelay);
    PutBackdropUnder(popup);
  }
  const Ref<Node> shown = popup;
  const Ref<CanvasGroup> opacity = group;
  // Kept in the slot so that a hide can cancel it: with the default delay of 0.1 s, a hide after
  // 0.05 s kills this step and the popup is not switched on.
  slot.pending = After(style.showDelay, [this, type, shown, opacity, fit, style, backdropSeconds] {
    BringLayerToFront();
    if (style.backdropDelay < 0) RaiseBackdrop(style.backdropAlpha, backdropSeconds);
    shown->SetActive(true);
    // Its buttons have just put their back actions on the stack; the back key still asks the
    // popup first, which may refuse, rather than pressing one of them.
    if (style.backAsksPopupFirst) RaiseEntry(slots_.at(type).entry);
    PutBackdropUnder(*shown);
    // A fit of 0 tells `GrowIn` to leave the scale alone.
    GrowIn(*shown, *opacity, style.grows ? fit : 0, style.groupOpacity,
           slots_.at(type).hooks.onShown);
  });
}

void PopupHost::GrowIn(Node& popup, CanvasGroup& group, float fit, bool fade, Callback grown) {
  if (fade) {
    group.alpha = 0;
    group.Fade(*this, 1, kOpacitySeconds).Delay(kOpacityDelay);
  }
  // Nothing grows, so `grown` runs at once, even if the fade has only begun.
  if (fit <= 0) {
    if (grown) grown();
    return;
  }
  Tween(popup).Scale(fit, kGrowSeconds).Ease(Ease::OutBack).OnComplete(std::move(grown));
}

void PopupHost::ShrinkAway(Node& popup, float to, float delay, bool isLast, bool lateReturn,
                           Callback gone) {
  Tween(popup)
      .Scale(to, kShrinkSeconds)
      .Delay(delay)
      .Ease(Ease::InBack)
      .OnComplete([this, shrunk = Ref<Node>(popup), isLast, lateReturn, gone = std::move(gone)] {
        // `isLast` was true when the hide began; by default 0.1 s of delay and 0.3 s of shrinking
        // have passed since, and a popup opened in that time still needs the layer in front.
        if (isLast && !lateReturn && !HasOpenPopups()) SendLayerToBack();
        shrunk->SetActive(false);
        if (gone) gone();
      });
}

// The answer is cleared before the entry goes. `Close` then takes the entry off without touching
// the popup's node or running its hooks, and the last one closed lowers the backdrop. Popups
// already closing are passed over and finish their own hide.
void PopupHost::ReleaseShown() {
  for (auto& [type, slot] : slots_) {
    if (!IsShown(type)) continue;
    slot.answer = {};
    Close(slot.entry);
  }
}

void PopupHost::PlayHide(PopupType type, BackdropExit exit) {
  Slot& slot = slots_.at(type);
  const PopupStyle style = slot.style;
  Node& popup = *slot.popup;
  slot.pending.Kill();
  KillTweensOf(popup);
  popup.Require<CanvasGroup>().interactable = false;
  if (style.sound) Sounds().Play(style.sound);
  const int entry = slot.entry;
  // Holds the id and the hook of this showing, so a later show, with a new entry and new hooks,
  // changes neither.
  const auto gone = [this, entry, goneHook = slot.hooks.onGone] {
    Remove(entry);
    if (goneHook) goneHook();
  };

  // The popup's own entry is already marked as closing, so this asks about the others.
  const bool isLast = !HasOpenPopups();
  // The signal and the gate come with the start of the hide, not with the end of the fade, and
  // also when the backdrop stays for the queue.
  if (isLast) BackdropWent();
  // The next entry's popup comes over the same dark screen; should the queue open none, the
  // backdrop leaves as it runs dry.
  const bool keepsBackdrop = isLast && style.backdropStaysWhileQueued && HasQueuedEntries();
  if (style.motion == PopupStyle::Motion::Panel) {
    Animations::ScalePanelDown(popup);
    if (isLast) LowerBackdrop(kPanelExit);
    After(kPanelGoneSeconds, [this, gone, isLast] {
      gone();
      if (!isLast) PutBackdropUnderTop();
    });
    return;
  }

  // Also over a popup that stays: the one underneath takes no tap while this one leaves.
  if (style.clickBlocker) BlockClicks(kSettleBlockSeconds, ClickBlockReason::PopupSettling);
  // From here either the next `PlayShow` clears the flag, or `DecideNextAnim` lowers the backdrop
  // when it finds no live entry.
  if (keepsBackdrop) {
    backdropKept_ = true;
  } else if (isLast) {
    LowerBackdrop(exit, [this, late = style.lateReturn] {
      if (late && !HasOpenPopups()) SendLayerToBack();
    });
  } else {
    // The popups underneath keep it dark, and it goes under the top one once the fade would be
    // over.
    Tween(*backdrop_).Fade(kBackdropAlpha, exit.seconds).Delay(exit.delay).OnComplete([this] {
      // The top popup is looked up now rather than at the hide: with the default exit 0.6 s have
      // passed, and others may have opened or closed.
      PutBackdropUnderTop();
    });
  }
  if (style.leavesAfter >= 0) {
    After(style.leavesAfter, [this, left = Ref<Node>(popup), isLast = isLast && !keepsBackdrop,
                              late = style.lateReturn, gone] {
      if (isLast && !late && !HasOpenPopups()) SendLayerToBack();
      left->SetActive(false);
      gone();
    });
    return;
  }
  const float share = style.shrinksToShare > 0 ? style.shrinksToShare : kSmallSize;
  // With a fit of 0.8, the defaults give 0.3 * 0.8 = 0.24; a `shrinksToShare` of 0.5 gives 0.4; a
  // `shrinksTo` of 0.5 gives 0.5 at any fit.
  const float to = style.shrinksTo > 0 ? style.shrinksTo : share * FitOf(style);
  // A kept backdrop also keeps the layer in front, so the popup then does not count as the last.
  ShrinkAway(popup, to, style.shrinkDelay, isLast && !keepsBackdrop, style.lateReturn, gone);
}

void PopupHost::BringLayerToFront() {
  if (layer_) layer_->SetAsLastSibling();
}

void PopupHost::SendLayerToBack() {
  if (layer_) layer_->SetAsFirstSibling();
}

// Popups with their own motion.

int PopupHost::Open(const Referable& owner, OwnPopup popup) {
  DropEnded();
  const bool isFirst = !HasOpenPopups();
  CoverTopPopup();
  Entry& entry = Push(owner);
  entry.node = popup.node;
  entry.onBackdropTap = std::move(popup.onBackdropTap);
  entry.onBack = std::move(popup.onBack);
  entry.lifts = popup.liftedTo.has_value();
  // Copied before `BackdropCame`, whose listeners may open something: a push can move the stack's
  // entries and leave `entry` dangling.
  const int id = entry.id;
  if (popup.liftedTo && layer_) {
    Lift(*layer_, *popup.liftedTo);
    lifted_ = true;
  }
  if (isFirst) {
    // Makes the backdrop if there is none yet, so it must come before the next line uses it.
    BackdropCame();
    backdrop_->GetNode().SetAsLastSibling();
    RaiseBackdrop(popup.alpha, popup.fadeInSeconds);
  }
  if (popup.node) PutBackdropUnder(*popup.node);
  return id;
}

void PopupHost::Close(int id, BackdropExit exit) {
  const Entry* entry = Find(id);
  if (!entry) return;
  // Compared before `Remove`, after which `entry` points at nothing valid. Closing a popup further
  // down leaves the backdrop where it is, under the top one.
  const bool wasTop = entry == TopPopup();
  Remove(id);
  if (!HasOpenPopups()) {
    BackdropWent();
    LowerBackdrop(exit);
  } else if (wasTop) {
    PutBackdropUnderTop();
  }
}

// The backdrop and the gate.

bool PopupHost::HasOpenPopups() const {
  // An entry whose owner has gone stops counting at once, before `LateUpdate` has taken it off.
  return std::ranges::any_of(stack_, [](const Entry& entry) {
    return !entry.isBackAction && !entry.isClosing && entry.owner.IsAlive();
  });
}

Node* PopupHost::Backdrop() const {
  return backdrop_ && backdrop_->GetNode().IsActiveSelf() ? &backdrop_->GetNode() : nullptr;
}

Image& PopupHost::MakeBackdrop() {
  if (!backdrop_) {
    Button& button = AddButton(*layer_, "imgFade", {}, Place::Stretch(-kOverhang));
    button.transition = ButtonTransition::None;
    button.onClick.Add(*this, [this] { OnBackdropTapped(); });
    backdrop_ = button.GetNode().Require<Image>();
  }
  return *backdrop_;
}

void PopupHost::BackdropCame() {
  // Before the signal, so that its listeners already find the gate closed.
  if (backdropGateSeconds > 0) CloseGate(backdropGateSeconds);
  MakeBackdrop();
  anyPopupChanged.Emit(true);
}

void PopupHost::BackdropWent() {
  if (backdropGateSeconds > 0) CloseGate(backdropGateSeconds);
  anyPopupChanged.Emit(false);
}

void PopupHost::RaiseBackdrop(float alpha, float seconds, float delay) {
  Image& backdrop = MakeBackdrop();
  // A linger still running from the last exit would switch the backdrop off under the new popup.
  backdropLeaving_.Kill();
  KillTweensOf(backdrop);
  // Only a backdrop that was off starts from clear; one caught on its way out darkens again from
  // where it is.
  if (!backdrop.GetNode().IsActiveSelf()) {
    backdrop.color = kClear;
    backdrop.GetNode().SetActive(true);
  }
  Tween(backdrop).Fade(alpha, seconds).Delay(delay);
}

void PopupHost::LowerBackdrop(BackdropExit exit, Callback gone) {
  if (!backdrop_) return;
  backdropLeaving_.Kill();
  KillTweensOf(*backdrop_);
  Tween(*backdrop_).Fade(0, exit.seconds).Delay(exit.delay).OnComplete([this, exit, gone] {
    const auto off = [this, gone] {
      backdrop_->GetNode().SetActive(false);
      backdrop_->GetNode().SetAsFirstSibling();
      if (gone) gone();
    };
    // The image is clear by now but still active, so it goes on taking taps. With a delay of 0.3,
    // a fade of 0.3 and a linger of 0.2, it is clear at 0.6 s and off at 0.8 s.
    if (exit.linger > 0) {
      backdropLeaving_ = After(exit.linger, off);
    } else {
      off();
    }
  });
}

void PopupHost::PutBackdropUnder(Node& node) {
  // Sibling indices compare only under one parent, so a node elsewhere leaves the backdrop where
  // it is.
  if (!backdrop_ || node.Parent() != backdrop_->GetNode().Parent()) return;
  Node& backdrop = backdrop_->GetNode();
  const int from = backdrop.SiblingIndex(), above = node.SiblingIndex();
  // Moving the backdrop up first takes it out from below the node, which drops by one. From 1,
  // under a node at 4, it goes to 3 and the node ends at 4 again; from 5, under a node at 2, it
  // goes to 2 and pushes the node to 3. From 3, under a node at 4, it is already in place.
  const int to = from < above ? above - 1 : above;
  if (to != from) backdrop.SetSiblingIndex(to);
}

void PopupHost::PutBackdropUnderTop() {
  if (const Entry* top = TopPopup(); top && top->node) PutBackdropUnder(*top->node);
}

void PopupHost::CoverTopPopup() {
  Entry* top = TopPopup();
  if (!top || top->node || !Backdrop()) return;
  const Node& backdrop = backdrop_->GetNode();
  // With the backdrop at 2, the node at 3 is remembered, and `PutBackdropUnderTop` can bring the
  // backdrop back below it once the newer popup has gone. If the backdrop is the last child, there
  // is nothing to remember.
  const int over = backdrop.SiblingIndex() + 1;
  if (over < backdrop.Parent()->ChildCount()) top->node = backdrop.Parent()->Child(over);
}

void PopupHost::OnBackdropTapped() {
  DropEnded();
  const Entry* top = TopPopup();
  if (!top || !top->onBackdropTap) return;
  // A copy, since the tap may close the popup, and that destroys the entry along with the function
  // it holds.
  const Callback tap = top->onBackdropTap;
  tap();
}

void PopupHost::CloseGate(float seconds) {
  const Moment end = Time().game + ToMoments(seconds);
  // With the gate closed until 1.0 s, a call at 0.5 s for 0.3 s would end at 0.8 s and is ignored;
  // one for 0.8 s moves the end to 1.3 s.
  if (closedGate_.IsActive() && gateEnd_ >= end) return;
  closedGate_.Kill();
  // The empty action is only a timer: the gate is closed for as long as the handle is active.
  closedGate_ = After(seconds, [] {});
  gateEnd_ = end;
}

void PopupHost::BlockClicks(float seconds, ClickBlockReason reason, bool realTime) {
  if (!layer_) return;
  if (!clickBlocker_) {
    clickBlocker_ = AddBlocker(*layer_, "ClickBlocker").GetNode();
    clickBlocker_->Add<Canvas>(kClickBlockerSorting);
  }
  const GameTime& time = Time();
  const Moment end = (realTime ? time.real : time.game) + ToMoments(seconds);
  // Two ends can be compared only on the same clock, so a block asked for on the other clock
  // replaces the running one.
  if (clicksBlocked_.IsActive() && clicksBlockedRealTime_ == realTime && clicksBlockedEnd_ >= end) {
    return;
  }
  // The qualifier reaches the free function; the plain name would find this method.
  mv::BlockClicks(*clickBlocker_, reason, true, /*raise=*/true);
  // The earlier timer would otherwise lift the new block too soon.
  clicksBlocked_.Kill();
  clicksBlocked_ =
      After(seconds, [this, reason] { mv::BlockClicks(*clickBlocker_, reason, false); });
  if (realTime) clicksBlocked_.RealTime();
  clicksBlockedEnd_ = end;
  clicksBlockedRealTime_ = realTime;
}

bool PopupHost::AreClicksBlocked() const { return clickBlocker_ && clickBlocker_->IsActiveSelf(); }

// The back key.

void PopupHost::SetSceneBackAction(const Referable& owner, Callback action) {
  sceneBackOwner_ = owner.GetHandle();
  sceneBack_ = std::move(action);
}

void PopupHost::AddNewBackButtonAction(const Referable& owner, Callback action,
                                       std::string_view name) {
  DropEnded();
  Entry& entry = Push(owner);
  entry.isBackAction = true;
  entry.name = name;
  entry.onBack = std::move(action);
  LockBackButton();
}

void PopupHost::RemoveBackButtonAction(const Referable& owner, std::string_view name) {
  const auto entry = std::ranges::find_if(stack_, [&](const Entry& candidate) {
    // The name has to match even when it is empty: a call without one finds only an action added
    // without one, not just any action of the owner.
    return candidate.isBackAction && candidate.owner == owner.GetHandle() && candidate.name == name;
  });
  if (entry != stack_.end()) stack_.erase(entry);
}

void PopupHost::ClearBackButtonStack() {
  std::erase_if(stack_, [](const Entry& entry) { return entry.isBackAction; });
}

void PopupHost::BackButtonPressed() {
  if (!CanBackButtonAction()) return;
  DropEnded();
  if (stack_.empty()) {
    if (sceneBack_ && sceneBackOwner_.IsAlive()) sceneBack_();
    return;
  }
  // Only the top entry is asked. If it is a popup that is closing or has no back action, the press
  // ends there and neither the entries below nor the scene's action runs.
  Entry& top = stack_.back();
  if (top.isBackAction) {
    // Off the stack first: the action may remove itself or add another.
    const Callback action = std::move(top.onBack);
    stack_.pop_back();
    LockBackButton();
    action();
  } else if (!top.isClosing && top.onBack) {
    // The popup's back action stays until the popup has closed, since the popup may refuse.
    const Callback action = top.onBack;
    action();
  }
}

// On the real clock: the lock is against a finger's double press, and a screen shown while the
// game's clock stands still must take the back key too.
void PopupHost::LockBackButton() { backLockedUntil_ = Time().real + ToMoments(kBackLockSeconds); }

bool PopupHost::CanBackButtonAction() const { return Time().real >= backLockedUntil_; }

// The queue.

void PopupHost::Enqueue(const Referable& owner, Callback entry) {
  // Only stores the entry; nothing runs until `DecideNextAnim` is called.
  queue_.push_back({owner.GetHandle(), std::move(entry)});
}

void PopupHost::DecideNextAnim() {
  BlockClicks(kQueueBlockSeconds, ClickBlockReason::PopupQueue, /*realTime=*/true);
  while (!queue_.empty()) {
    // Moved out and erased before it runs, since the entry may queue more or call `DecideNextAnim`
    // itself. Entries without a live owner are dropped on the way, and at most one runs per call.
    const Queued next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    if (next.owner.IsAlive()) return next.entry();
  }
  // Reached only when the queue has run dry. The flag is cleared even if a popup is open, which
  // then keeps the backdrop for itself.
  if (std::exchange(backdropKept_, false) && !HasOpenPopups()) {
    LowerBackdrop(kStandardExit, [this] {
      if (!HasOpenPopups()) SendLayerToBack();
    });
  }
}

bool PopupHost::HasQueuedEntries() const {
  // Counts as `DecideNextAnim` does, so the backdrop is not kept for entries that would only be
  // dropped.
  return std::ranges::any_of(queue_, [](const Queued& queued) { return queued.owner.IsAlive(); });
}

// The stack.

PopupHost::Entry& PopupHost::Push(const Referable& owner) {
  // Ids rise from 1 and are not reused. The reference holds only until the stack next grows or
  // shrinks.
  return stack_.emplace_back(Entry{.id = ++lastId_, .owner = owner.GetHandle()});
}

PopupHost::Entry* PopupHost::Find(int id) {
  const auto entry = std::ranges::find(stack_, id, &Entry::id);
  return entry != stack_.end() ? &*entry : nullptr;
}

PopupHost::Entry* PopupHost::TopPopup() {
  const auto top = std::ranges::find_if(stack_.rbegin(), stack_.rend(), [](const Entry& entry) {
    return !entry.isBackAction && !entry.isClosing && entry.owner.IsAlive();
  });
  return top != stack_.rend() ? &*top : nullptr;
}

void PopupHost::RaiseEntry(int id) {
  const auto entry = std::ranges::find(stack_, id, &Entry::id);
  // Moves the one entry to the end and keeps the order of the rest: raising P in [A, P, b1, b2]
  // gives [A, b1, b2, P].
  if (entry != stack_.end()) std::rotate(entry, entry + 1, stack_.end());
}

void PopupHost::Remove(int id) {
  // An id that is no longer on the stack removes nothing, so a late removal does no harm.
  std::erase_if(stack_, [id](const Entry& e) { return e.id == id; });
  UnliftIfDone();
}

void PopupHost::UnliftIfDone() {
  if (!lifted_ || !layer_) return;
  if (std::ranges::any_of(stack_, [](const Entry& entry) { return entry.lifts; })) return;
  Unlift(*layer_);
  lifted_ = false;
}

void PopupHost::LateUpdate() {
  if (std::ranges::any_of(stack_, [](const Entry& entry) { return !entry.owner.IsAlive(); })) {
    DropEnded();
  }
}

// A popup whose owner has gone closes with it.
void PopupHost::DropEnded() {
  // Unlike `HasOpenPopups`, this counts popups whose owners have gone. The two differ when the
  // last open popups ended with their owners, and only then does the backdrop have to leave here;
  // a popup already closing has seen to it in its own hide.
  const bool wasOpen = std::ranges::any_of(
      stack_, [](const Entry& entry) { return !entry.isBackAction && !entry.isClosing; });
  std::erase_if(stack_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
  UnliftIfDone();
  if (wasOpen && !HasOpenPopups()) {
    BackdropWent();
    LowerBackdrop(kStandardExit);
  }
}

}  // namespace mv
