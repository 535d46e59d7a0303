// A scene for the developers that shows the bank's purchase reward screen for any product, or for
// each in turn. `mistvale-playtest` opens it with `scene PurchaseSuccessPreviewScene`.
#pragma once

namespace mv {

class Node;

void BuildPurchaseSuccessPreviewScene(Node& root);

}  // namespace mv
