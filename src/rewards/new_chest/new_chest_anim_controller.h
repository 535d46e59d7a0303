// The chest-opening screen of the star chests, the daily gift's chests and the level summary's
// quest and feast chests. The chest has been drawn and granted before the screen starts: it drops
// in, opens on a tap, deals its cards one by one to their slots, lets off fireworks and closes on
// a second tap, handing control back to whoever opened it.
//
//   NewChestAnimController& screen = NewChestAnimController::Build(parent);
//   screen.rewardType = ChestRewardType::Quest;
//   screen.chestType = ChestType::Chest2;
//   screen.chestRewardsDataOther = draw;
//   screen.closed.Set(*this, [this] { DecideNextQuest(); });
//   screen.GetNode().SetActive(true);
//   screen.Init();
#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/records/quest.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Button;
class Text;
class NewChestCardLayout;
class NewChestPrefab;
class NewChestRefPoints;
class NewChestSpitCards;

class NewChestAnimController : public Component {
 public:
  /// The first tap counts from this long after `Init`: the chest's set-up, drop and settling.
  static constexpr float kSetUpDelay = 0.6f;
  static constexpr float kFirstTapAfterDrop = 2.0f;

  /// The screen, built inactive under `parent`; the opener sets the fields, then calls Init.
  static NewChestAnimController& Build(Node& parent);
  void Init();

  ChestRewardType rewardType = ChestRewardType::None;
  /// Kinds 1 to 3 pick the chest's pictures; the feast chest has its own three.
  ChestType chestType = ChestType::None;
  Ref<ChestRewards> chestRewardsData;             // star chests
  Ref<ChestRewardM3Scene> chestRewardsDataOther;  // daily gift, quests, feast
  QuestCategory questCategory = QuestCategory::None;

  /// The opener's steps of the close, run by CloseByRewardType after the screen's own (it hides
  /// itself). A star chest's opener brings the menu's bars back, hides the click blocker, marks
  /// the star chest done and runs the start-up queue on; the daily gift's tells the daily gift;
  /// the level summary sets the chest's flag and steps on.
  Delegate<> closed;

  // The menu's bars go, with the dark fade, as a star chest starts; they come back as it closes,
  // and as a daily-gift chest closes unless the streak has come to a fifth day. The rest of what
  // the main menu does around a star or daily-gift chest is below; unbound, a step is skipped.
  /// A third star chest, 1.2 s after `Init`: the star bar behind the screen empties.
  Delegate<> resetStarBar;
  /// A star chest, at `Init`: the bar's icon of the chest that is opening goes.
  Delegate<ChestType> hideStarBarIcon;
  /// The daily gift's bonus: the screen has hidden itself, and the daily gift offers the video.
  /// It answers with `SpitCardsDailyForGiftMore` when the video was watched, else with
  /// `FinishSpitCardsForDailyGift`. Unbound, the screen shows the video itself.
  Delegate<> showBonusScene;

  // The steps; the taps, the cards and the daily gift call them.
  void TapToOpenClicked();
  void TapToContinueClicked();
  /// Deals the next card still to be shown, or ends the cards.
  void SpitCards();
  /// The chest's jump before the next card.
  void PlayJumpAnimation();
  /// `count` fireworks at random places over the screen, 0.25 s apart.
  void PlayFireWorks(int count);
  void CardsFinished();
  /// After the daily gift's bonus was left: the screen asks for the tap to continue.
  void FinishSpitCardsForDailyGift();
  /// After the daily gift's bonus video was watched: draws and deals the bonus card.
  void SpitCardsDailyForGiftMore();
  void CloseByRewardType();

  /// The drawn cards of this chest, in the order they are dealt.
  CardRows noDupes;

  bool CanTapToOpen() const { return _canTap1Click && !_tap1Clicked; }
  bool CanTapToContinue() const { return _canTap2Click && !_tap2Clicked; }
  bool IsClosed() const { return isClosed_; }
  bool DGBonusCardClaimed() const { return _dgBonusCardClaimed; }

  // The parts of the screen.
  Ref<NewChestCardLayout> chestCardLayout;
  Ref<NewChestPrefab> chestPrefab;
  Ref<NewChestPrefab> feastChestPrefab;
  Ref<NewChestRefPoints> chestRefPoints;
  Ref<NewChestSpitCards> spitCards;
  Ref<Button> tapButton;
  Ref<Text> textReward;
  Ref<Text> textTapToOpen;
  Ref<Node> particleChestHitBottom;
  Ref<Node> particleChestGlow1;
  Ref<Node> particleChestGlowFeast;
  /// Where the fireworks go; each is made fresh and goes when it has burnt out.
  Ref<Node> fireworkLayer;

  /// Opens on a fixed chest of seven cards, for a look at every kind of card.
  bool isTesting = false;

 private:
  void SetUpChest();
  void DropChest();
  void ShowBonusVideo();
  /// Cards with stickers that have not yet gone to their slots.
  int CardsLeft() const;
  static CardRows PreviewCards();

  bool _tap1Clicked = false, _canTap1Click = false;
  bool _tap2Clicked = false, _canTap2Click = false;
  bool _dgBonusCardClaimed = false;
  bool isClosed_ = false;
};

}  // namespace mv
