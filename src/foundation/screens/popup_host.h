// The popups of one scene and all that they share: one dark backdrop, kept directly under the
// topmost popup; a gate that drops taps for a moment after the backdrop comes or goes; the back
// key; a queue of popups that wait their turn; and the answer that a popup gives whoever opened it.
//
//   PopupHost& host = PopupHost::Of(layer);
//   host.SetLayer(layer);
//   host.Register(PopupType::QuitPopup, [&host](Node& layer) -> Node& { ... });
//   host.Show(PopupType::QuitPopup, *this, [this](const PopupResult& answer) { ... });
//
// Every scene has one host, on its root, made by the first that asks for it. Popups come in two
// kinds. The host builds those of a registered `PopupType`, once a scene, and shows and hides them
// with the motion of their `PopupStyle`. A popup that builds itself and plays its own motion opens
// an `OwnPopup` instead, and the host only keeps the backdrop, the gate and the back key for it.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/popup_type.h"

namespace mv {

class CanvasGroup;
class Image;
using MVPopup::PopupType;

/// What a popup tells whoever opened it as it closes: empty for a plain close.
using PopupResult = std::any;
using PopupAnswer = std::function<void(const PopupResult&)>;
/// Builds the popup as a new child of `layer` and returns its root. The host switches it off.
using PopupBuilder = std::function<Node&(Node& layer)>;

/// How the backdrop leaves when the last popup closes.
struct BackdropExit {
  float delay = 0.3f;
  float seconds = 0.3f;
  /// It still swallows taps for this long once it is clear.
  float linger = 0;
  /// From the moment it sets off until it is gone, lingering aside.
  constexpr float Seconds() const { return delay + seconds; }
};

/// How a built popup comes and goes. The defaults are the standard show and hide.
struct PopupStyle {
  enum class Motion {
    /// After `showDelay`, it grows from 0.3 of its size with a slight overshoot while the backdrop
    /// darkens, and fades in as it grows; it shrinks back away.
    Standard,
    /// The stock panel motion, `Animations::ScalePanelUp` and `ScalePanelDown`, with no delay.
    Panel,
  };
  Motion motion = Motion::Standard;
  /// Played as it shows and as it hides; none when null.
  const char* sound = "Popup";
  float showDelay = 0.1f;
  /// How dark the backdrop becomes under it.
  float backdropAlpha = 0.78f;
  /// The backdrop comes on at its darkness at once, rather than fading in.
  bool backdropFadesIn = true;
  /// It shows at its full size at once rather than growing, as a popup whose parts move in by
  /// themselves does.
  bool grows = true;
  /// As the last popup hides while the queue still holds entries, the backdrop stays dark and the
  /// layer in front, for the next entry's popup.
  bool backdropStaysWhileQueued = false;
  /// At 0 or above, the backdrop comes on, clear, with the call to show, and darkens after this
  /// many seconds, so that it takes taps from the start; below, it comes with the popup.
  float backdropDelay = -1;
  /// A tap on the backdrop does what the back key does.
  bool backdropTapIsBack = false;
  /// The back key asks the popup before the buttons on it that take the key; without, it presses
  /// the newest of them, which plays its press as a tap would.
  bool backAsksPopupFirst = true;
  /// Above 0, the standard hide shrinks it to this scale, whatever the fit scale.
  float shrinksTo = 0;
  /// Above 0, and without `shrinksTo`, the standard hide shrinks it to this share of its fit
  /// scale rather than to the 0.3 that it grew from.
  float shrinksToShare = 0;
  /// How long the standard hide waits before the popup shrinks.
  float shrinkDelay = 0.1f;
  /// At 0 or above, the hide leaves it at its size, while parts of its own move out, and switches
  /// it off this many seconds after the call.
  float leavesAfter = -1;
  /// The size of its artwork where it follows the screen by a rule of its own, in place of the
  /// host's `fitScale`.
  float (*fit)() = nullptr;
  /// Above 0, the backdrop comes up to this alpha at once, so that it covers the scene before the
  /// popup moves.
  float preDarkenedAlpha = 0;
  /// A guarded show or hide is refused while the gate is closed, and closes it for this long.
  float showGuardSeconds = 0;
  float hideGuardSeconds = 0;
  /// The layer goes back behind the scene once the backdrop has faded, rather than once the popup
  /// has shrunk.
  bool lateReturn = false;
  /// Its hide blocks every tap for a second, while the scene settles, whether or not another
  /// popup stays open.
  bool clickBlocker = true;
  /// The popup fades in as it grows.
  bool groupOpacity = true;
  /// How the backdrop leaves as the last popup shrinks away, unless the hide names another.
  BackdropExit exit;
};

/// What one showing of a built popup asks beyond its style.
struct PopupHooks {
  /// What the back key, and a tap on the backdrop where the style says so, do in place of hiding
  /// it.
  Callback onBack;
  /// Once it has grown.
  Callback onShown;
  /// Once it has shrunk away.
  Callback onGone;
};

/// A popup with its own motion, which asks the host for the backdrop while it is up.
struct OwnPopup {
  /// The backdrop stays directly under it. Without one, a backdrop that was down comes up over all
  /// of the layer, so that what is added next goes over it, and one that was up stays where it is.
  Ref<Node> node;
  /// What a tap on the backdrop does while this is on top.
  Callback onBackdropTap;
  /// What the back key does while this is on top and nothing newer has a back action.
  Callback onBack;
  /// How dark a backdrop that was down becomes, and how long it takes. A popup that stands over a
  /// cover of its own asks for 0: the backdrop then only takes the taps.
  float alpha = 0.78f;
  float fadeInSeconds = 0.3f;
  /// While it is open, the host's layer, backdrop and all, sorts here: over a loading curtain, say.
  std::optional<Sorting> liftedTo;
};

class PopupHost : public Component {
 public:
  /// The host of the scene that `node` belongs to, made on first use.
  static PopupHost& Of(Node& node);
  /// The same, but null rather than a new one, as while the scene ends.
  static PopupHost* ExistingOf(const Node& node);
  /// The host of the newest scene that has one; failing that, a new one for the newest scene. Null
  /// while no scene is loaded. A host that `coversLaterScenes` comes before all of them.
  static PopupHost* Current();

  /// Its scene is drawn over the scenes loaded after it, as the start-up over the menu that loads
  /// beneath it: while the scene lasts, the back key is its own.
  bool coversLaterScenes = false;

  /// Where popups, the backdrop and the click blocker go: a node over the whole screen, with a
  /// canvas of its own. Bringing it to the front makes it the last of its siblings.
  void SetLayer(Node& layer);
  Node* Layer() const { return layer_.Get(); }

  // Built popups.

  /// The layer that owns the popup registers it, so that the host needs to know none of them.
  /// A type registers once a scene: a second builder for it is refused, and logged.
  void Register(PopupType type, PopupBuilder builder, PopupStyle style = {});
  /// Built on first use, and kept for the rest of the scene. Null, and logged, without a builder.
  Node* Popup(PopupType type);
  /// Builds it if need be and shows it over the backdrop. Null if it has no builder or its guard
  /// refuses. `opener`, if it is still there, gets the popup's answer as the popup closes.
  Node* Show(PopupType type);
  Node* Show(PopupType type, const Referable& opener, PopupAnswer answer, PopupHooks hooks = {});
  /// Hides it, and hands `result` to whoever opened it. Nothing happens unless it is shown. The
  /// backdrop leaves by `exit` if given, and else by the popup's style.
  void Hide(PopupType type, PopupResult result = {});
  void Hide(PopupType type, PopupResult result, BackdropExit exit);
  /// From the call to show it until the call to hide it.
  bool IsShown(PopupType type) const;
  /// Lets go of every built popup that is shown, without moving it, as a full-screen panel takes
  /// over. None of them answers.
  void ReleaseShown();

  // Popups with their own motion.

  /// Returns the id to close it by. It ends with `owner`.
  int Open(const Referable& owner, OwnPopup popup);
  /// Nothing happens if it is not open. If it was the last popup, the backdrop leaves by `exit`.
  void Close(int id, BackdropExit exit = {});

  // The backdrop and the gate.

  /// Some popup is up, or on its way up.
  bool HasOpenPopups() const;
  /// True when the first popup opens and false when the last one closes.
  Signal<bool> anyPopupChanged;
  /// While it is up, and until it has left.
  Node* Backdrop() const;
  /// The gate: closed for a while after `CloseGate`, and after the backdrop comes or goes.
  bool CanPlayerMakeAction() const { return !closedGate_.IsActive(); }
  /// A closed gate stays closed until the later of the two ends.
  void CloseGate(float seconds);
  /// How long the gate closes when the backdrop comes or goes; 0 leaves it alone.
  float backdropGateSeconds = 0;
  /// Blocks every tap in the scene for that long, or longer if it was blocked for longer already.
  void BlockClicks(float seconds, ClickBlockReason reason, bool realTime = false);
  bool AreClicksBlocked() const;
  /// The size of the popups' artwork, as a share of its own; it follows the screen.
  std::function<float()> fitScale = [] { return 1.f; };

  // The back key. Each action is one entry on the stack; each open popup is another.

  /// What the back key does while no popup is open and no action is on the stack.
  void SetSceneBackAction(const Referable& owner, Callback action);
  /// The action runs once, the next time the back key finds it on top, and ends with its owner.
  /// An owner of several tells them apart by `name`. The key is locked for a moment.
  void AddNewBackButtonAction(const Referable& owner, Callback action, std::string_view name = {});
  /// Removes the oldest such action, if there is one.
  void RemoveBackButtonAction(const Referable& owner, std::string_view name = {});
  void ClearBackButtonStack();
  /// Runs what is on top: the newest action, which goes, or else the top popup's back action,
  /// which stays until its popup closes. With neither, the scene's own back action.
  void BackButtonPressed();
  /// False for a moment after each action is added or run, while its popup moves.
  bool CanBackButtonAction() const;

  // The queue.

  /// `entry` waits until the entries queued before it have run. It is dropped if `owner` is gone
  /// by then, and with the scene.
  void Enqueue(const Referable& owner, Callback entry);
  /// Blocks taps for a moment, then runs the next live entry, if there is one. What a queued popup
  /// calls as it closes, and an entry with nothing to wait for at its end.
  void DecideNextAnim();
  bool HasQueuedEntries() const;

  /// The game-wide helper reads the back key, for the newest host.
  void OnCreate() override;
  /// Closes the popups whose owners have gone.
  void LateUpdate() override;

 private:
  struct Entry {
    int id = 0;
    Handle owner;
    /// A plain back action, which is not a popup and runs once.
    bool isBackAction = false;
    std::string name;
    /// Set while it is hiding: the key and the backdrop pass it by.
    bool isClosing = false;
    /// The node that the backdrop stays under; for an own popup without one, the node that was
    /// over the backdrop when a newer popup covered it.
    Ref<Node> node;
    Callback onBackdropTap;
    Callback onBack;
    /// It lifted the layer, which comes down once no entry lifts it.
    bool lifts = false;
  };
  struct Slot {
    PopupBuilder builder;
    PopupStyle style;
    Ref<Node> popup;
    int entry = 0;
    Handle opener;
    PopupAnswer answer;
    PopupHooks hooks;
    TweenHandle pending;
  };
  struct Queued {
    Handle owner;
    Callback entry;
  };

  Entry& Push(const Referable& owner);
  Entry* Find(int id);
  /// The newest popup that is not closing.
  Entry* TopPopup();
  void Remove(int id);
  /// Puts it on top of the stack, over the back actions added since it was pushed.
  void RaiseEntry(int id);
  void DropEnded();
  void UnliftIfDone();
  /// A popup without a node of its own, about to be covered, keeps its place by the node that is
  /// over the backdrop.
  void CoverTopPopup();
  void LockBackButton();

  Image& MakeBackdrop();
  void RaiseBackdrop(float alpha, float seconds, float delay = 0);
  void LowerBackdrop(BackdropExit exit, Callback gone = {});
  void PutBackdropUnder(Node& node);
  void PutBackdropUnderTop();
  void OnBackdropTapped();
  void BackdropCame();
  void BackdropWent();

  void PlayShow(PopupType type);
  void PlayHide(PopupType type, BackdropExit exit);
  /// The standard motion: it grows from small with an overshoot, fading in if `fade`.
  void GrowIn(Node& popup, CanvasGroup& group, float fit, bool fade, Callback grown);
  float FitOf(const PopupStyle& style) const { return style.fit ? style.fit() : fitScale(); }
  /// And back, after which it is switched off; the layer goes behind the scene then, unless it
  /// waits for the backdrop (`lateReturn`).
  void ShrinkAway(Node& popup, float to, float delay, bool isLast, bool lateReturn, Callback gone);
  void BringLayerToFront();
  void SendLayerToBack();

  Ref<Node> layer_;
  Ref<Image> backdrop_;
  TweenHandle backdropLeaving_;
  Ref<Node> clickBlocker_;
  TweenHandle clicksBlocked_;
  Moment clicksBlockedEnd_ = 0;
  bool clicksBlockedRealTime_ = false;
  TweenHandle closedGate_;
  Moment gateEnd_ = 0;

  std::map<PopupType, Slot> slots_;
  std::vector<Entry> stack_;
  int lastId_ = 0;
  Handle sceneBackOwner_;
  Callback sceneBack_;
  Moment backLockedUntil_ = 0;
  std::vector<Queued> queue_;
  /// The last popup left the backdrop up for the queue's next one.
  bool backdropKept_ = false;
  bool lifted_ = false;
};

}  // namespace mv
