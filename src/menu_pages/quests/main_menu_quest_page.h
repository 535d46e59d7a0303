// The daily-quest page, shown as the menu's daily-quest popup: a panel for each of the solo, hero
// and clan quests with its picture, description, bar and chest, and the time left until they are
// renewed. Its parts come in one after another as it opens and go in reverse as it closes.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "foundation/records/quest.h"
#include "foundation/time/date_time.h"

namespace mv {

class CanvasGroup;
class DailyQuestThumbnail;
class Image;
class Text;
class TextEffect;
class MVButton;

/// One category's panel.
struct QuestPanel {
  /// Its group alpha fades it in and out; its image goes while the quest is done.
  Ref<CanvasGroup> panel;
  Ref<Image> panelImage;
  /// As wide as the share of the target reached.
  Ref<Image> fill;
  Ref<Image> chest;
  Ref<DailyQuestThumbnail> thumbnail;
  Ref<Text> description;
  Ref<Text> bar;
  /// The content of an active quest, the done mark, and what stands while none is given.
  std::array<Ref<Node>, 3> children;
  Ref<Text> doneText;
};

class MainMenuQuestPage : public Component {
 public:
  /// Its node is the popup's root; it sits under `layer`.
  static MainMenuQuestPage& Build(Node& layer);

  /// Fills the page from the player's record. The quest rules call it whenever they change it.
  void Init();
  /// `index` 1 solo, 2 hero, 3 clan.
  void SetQuestStatus(int index, QuestStatus questStatus);
  void UpdateTimers();

  /// Every part small and faint, and switched off, ready to come in.
  void InitState();
  void OpenPopup();
  void ClosePopup();

  void Update() override;

  /// The remaining time as the counter shows it: never below zero, for the quests are renewed only
  /// at the menu's next start.
  static std::string CounterText(TimeSpan remaining);

  std::array<QuestPanel, 3> panels;
  Ref<Text> textRemainingTime;
  Ref<Text> textRemainingCounter;
  /// The line that holds the label and the counter.
  Ref<Node> textTimer;
  Ref<Text> titleText;
  Ref<Node> title;
  Ref<MVButton> closeButton;
  /// The menu's button that opens the page, hidden once every quest is done for good.
  Ref<Node> questSymbol;

  float totalAnimTime = 0.4f;
  float singleAnimTime = 0.2f;
  Ease scaleEase = Ease::OutBack;

 private:
  static void SetFill(QuestPanel& panel, float share);
  /// The title, the three panels, the timer line, the counter and the close button.
  std::array<Node*, 7> Parts() const;
  /// The counter, the timer line, the close button, and each panel: what moves in and out.
  void Stage(Node& node, float scale, float alpha, float seconds);
  void Enter(Node& node, float delay, float scale);
  void Leave(Node& node, float delay, float hideAfter);

  PlayerQuestData _pqd;
  DateTime _lastQuestTime{};
  int _playerLevel = 1;
  int _interval = 1;
  float _nextTime = 2;
  bool counting_ = true;
};

}  // namespace mv
