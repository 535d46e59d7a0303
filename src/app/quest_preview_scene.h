// A scene for the developers: the daily-quest page over the menu's backdrop, with buttons for the
// quest draws that nothing else in the game calls: the solo draw that never gives back the quest
// it replaces, new quests in every category at once, and a quest of the table put in by its id.
// `mistvale-playtest` opens it with `scene QuestPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildQuestPreviewScene(Node& root);

}  // namespace mv
