// A scene for the developers that opens the fortune tower over itself with a run already under
// way: its strip filling with picks, a claim to make on floor 23, or the top floor's ending.
// `mistvale-playtest` opens it with `scene TowerClaimPreviewScene`, then `tap Strip`, `tap Floor23`
// or `tap Floor50`.
#pragma once

namespace mv {

class Node;

void BuildTowerClaimPreviewScene(Node& root);

}  // namespace mv
