// A scene for the developers that places the older bank popups with stand-ins for their owners:
// the bank popup of each owning screen with its purchases, reward screen, gift and hand-backs, its
// tower notice, the two slide-in banks with the real level-enter popup, the bundle panel and the
// reward screen of each kind of product. What an owner would do is written on the screen.
// `mistvale-playtest` opens it with `scene BankPopupPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildBankPopupPreviewScene(Node& root);

}  // namespace mv
