/*
 * Sets up a bench for the daily quests: the page at nine tenths of its size, and a QuestManager of
 * the scene's own that is given the page through mmqp. The buttons act on that manager, so the
 * link is made before any of them can be pressed. The page gets its first state once all this
 * stands, and its popup opens a tenth of a second later.
 */
#include "app/quest_preview_scene.h"

#include <array>
#include <memory>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "events/model/daily_quests.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/quests/main_menu_quest_page.h"
#include "menu_pages/quests/quest_manager.h"

namespace mv {
namespace {

constexpr Vec2 kButtonSize{330, 110};
constexpr float kButtonsY = 70;
constexpr float kButtonsApart = 350;

MVButton& AddAction(Node& canvas, std::string name, std::string_view label, float x) {
  MVButton& button = AddStyledButton(canvas, std::move(name), ButtonColor::Blue, "",
                                     {Anchor::Bottom, {x, kButtonsY}, kButtonSize});
  button.GetNode().Find("Label")->Require<Text>().SetText(std::string(label));
  return button;
}

}  // namespace

void BuildQuestPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  MainMenuQuestPage& page = MainMenuQuestPage::Build(canvas);
  page.GetNode().SetLocalScale(0.9f);
  QuestManager& quests = root.AddChild("QuestManager").Add<QuestManager>();
  quests.mmqp = page;

  // Each press puts the next quest of a list into its category, one list after another.
  struct Cursor {
    int list = 0;
    std::array<std::size_t, 3> index{};
  };
  // Shared by pointer, because the press handler outlives this function and must find the same
  // counters at each press.
  auto cursor = std::make_shared<Cursor>();
  AddAction(canvas, "Missing", "Missing", -kButtonsApart).onClick.Add(quests, [&quests, &page] {
    quests.AssignQuestIfMissing();
    page.Init();
  });
  AddAction(canvas, "NewQuests", "New", 0).onClick.Add(quests, [&quests] {
    quests.CheatNewQuest();
  });
  AddAction(canvas, "SetQuest", "Set", kButtonsApart).onClick.Add(quests, [&quests, cursor] {
    const QuestsData& table = ShippedQuests();
    const std::vector<SingleQuest>* lists[] = {&table.questsSolo, &table.questsHero,
                                               &table.questsClan};
    const std::vector<SingleQuest>& list = *lists[cursor->list];
    std::size_t& index = cursor->index[cursor->list];
    // Steps before it picks, so entry 0 is passed over: a list of four gives 1, 2, 3, then 1
    // again.
    index = index + 1 < list.size() ? index + 1 : 1;
    // Categories count from one and lists from zero, so the solo list, 0, goes to category 1.
    quests.SetQuestForCheat(list[index].questID, QuestCategory(cursor->list + 1), 1);
    cursor->list = (cursor->list + 1) % 3;
  });
  page.InitState();
  page.After(0.1f, [&page] { page.OpenPopup(); });
}

}  // namespace mv
