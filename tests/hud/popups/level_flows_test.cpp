#include "hud/popups/level_flows.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "popup_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using LevelFlowList = PopupTest;

/// A flow is reached by its kind, so the level must hold exactly one of each kind it lists.
template <class... Flows>
void ExpectEachRegisteredOnce(HudPopupController& popups, FlowList<Flows...>) {
  const auto expectOnce = [&]<class Flow>() {
    const auto& components = popups.GetNode().Components();
    const auto count = std::ranges::count_if(
        components, [](const auto& component) { return dynamic_cast<Flow*>(component.get()); });
    EXPECT_EQ(count, 1) << typeid(Flow).name();
    EXPECT_THROW(popups.Register<Flow>(), std::logic_error) << typeid(Flow).name();
  };
  (expectOnce.template operator()<Flows>(), ...);
}

TEST_F(LevelFlowList, TheLevelRegistersEachOfItsFlowsOnceAndRefusesASecond) {
  PlayWithGems(0);
  ExpectEachRegisteredOnce(Popups(), LevelFlows{});
}

}  // namespace
}  // namespace mv::BasicMatch3
