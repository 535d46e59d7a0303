/*
 * Checks that a scene can tell why taps are held off, by asking from a node for the reasons of the
 * blockers active around it. Blockers of two kinds feed the same answer: nodes switched directly
 * and the popup host's own timed gate.
 */
#include "foundation/screens/click_block.h"

#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Reasons = std::vector<ClickBlockReason>;

class ClickBlockTest : public UiTest {
 protected:
  Node& layer = AddStretch(canvas, "Popups").GetNode();
};

TEST_F(ClickBlockTest, ASceneAnswersWhyTapsAreHeldOffByTheBlockersThatAreOnThere) {
  Node& panel = AddStretch(canvas, "Panel").GetNode();
  Node& stars = AddBlocker(canvas, "Stars").GetNode();
  Node& chest = AddBlocker(panel, "Chest").GetNode();
  Node& other = AddStretch(canvas, "Other").GetNode();
  // The blockers exist already, but being present is not enough: a reason appears only once one is
  // switched on.
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{}) << "a blocker never switched is no reason";

  BlockClicks(stars, ClickBlockReason::StarsFlying, true, /*raise=*/true);
  EXPECT_EQ(stars.SiblingIndex(), other.SiblingIndex() + 1) << "raised over its siblings";
  BlockClicks(chest, ClickBlockReason::ChestReward, true);
  // The chest was switched on last yet comes first, so the answer does not follow the order of
  // switching.
  EXPECT_EQ(ClickBlockReasons(layer),
            (Reasons{ClickBlockReason::ChestReward, ClickBlockReason::StarsFlying}));

  panel.SetActive(false);
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{ClickBlockReason::StarsFlying})
      << "a blocker under a hidden panel holds nothing off";
  BlockClicks(stars, ClickBlockReason::MenuQueue, true);
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{ClickBlockReason::MenuQueue})
      << "the latest reason names it";
  BlockClicks(stars, ClickBlockReason::MenuQueue, false);
  EXPECT_FALSE(stars.IsActiveSelf());
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{});
}

TEST_F(ClickBlockTest, ThePopupHostsGateNamesWhyItIsShutAndOpensOnTime) {
  PopupHost& host = PopupHost::Of(layer);
  host.SetLayer(layer);
  host.BlockClicks(1, ClickBlockReason::PopupSettling);
  EXPECT_TRUE(host.AreClicksBlocked());
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{ClickBlockReason::PopupSettling});
  // The gate was shut for 1 second, so 1.1 is just past its end.
  RunFor(1.1f);
  EXPECT_FALSE(host.AreClicksBlocked());
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{});

  host.Enqueue(scene, [] {});
  // Running a queued entry shuts the gate by itself, even though this entry does nothing.
  host.DecideNextAnim();
  EXPECT_EQ(ClickBlockReasons(layer), Reasons{ClickBlockReason::PopupQueue});
}

}  // namespace
}  // namespace mv
