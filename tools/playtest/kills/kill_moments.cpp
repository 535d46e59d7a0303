#include "playtest/kills/kill_moments.h"

#include <array>

namespace mv::playtest {
namespace {

/// Every run: a player who has signed in before, on the week's first morning, online, with none of
/// the week's events but those a moment sets up.
constexpr std::string_view kPrelude = R"(seed 7
screen 540 960
clock 2026-03-02T10:00:00Z
remote-server {server} {database}
pref playfab_user_id "0123456789ABCDEF"
event quiet
)";

constexpr std::array kMoments{
    // The chapter chest that the first level of a chapter opens in the menu.
    KillMoment{"chest", R"(player playerLevel 21
wait 5
moment start-up
tap PlayButton
moment menu
wait 9
moment chest
tap-through 30
moment after
wait 3
)"},
    // A pack of gems from the shop's page, through the store's dialog, its reward screen and the
    // unlimited lives that come with it.
    KillMoment{"purchase", R"(player playerLevel 12
wait 5
tap PlayButton
wait 6
tap Shop
wait 1.5
moment shop
tap Buy0
wait 1
moment dialog
tap Buy
moment paid
wait 3
moment reward
tap-through 6
moment after
wait 3
)"},
    // The same, with the server's grant slow to come back, so that the kills land while it is on
    // its way.
    KillMoment{"grant", R"(player playerLevel 12
wait 5
tap PlayButton
wait 6
tap Shop
wait 1.5
reply delay 4 GrantPurchase
moment shop
tap Buy0
wait 1
tap Buy
moment granting
wait 6
moment reward
tap-through 6
moment after
wait 3
)"},
    // The daily gift's first day: its video, its chest and the bonus panel's exit.
    KillMoment{"daily-gift", R"(video watched
player playerLevel 12
wait 5
tap PlayButton
wait 9
moment menu
tap DailyGiftButton
wait 3
moment gift
tap Watch
wait 14
moment chest
tap-through 12
moment after
wait 3
)"},
    // The profile's name and picture, saved.
    KillMoment{"profile", R"(player playerLevel 12
wait 5
tap PlayButton
wait 6
open EditProfilePopup
wait 1
moment popup
tap ChangeName
wait 1
tap NameField
key End
type Bold
key Return
moment named
tap Avatar2
wait 0.5
tap Save
moment saved
wait 3
)"},
    // A friend's life taken from the lives popup, two lives short after two levels given up,
    // with the server's answer slow to come back, so that the kills land while it is on its way.
    // The lives popup reads the lists again as it opens.
    KillMoment{"gift", R"(player playerLevel 24
video absent
wait 5
tap PlayButton
wait 6
social-dialog new Taker whiskers-at-noon
tap SettingsButton
wait 1.5
tap SocialConnect
wait 4
key Escape
wait 1
key Escape
wait 1
friend-sends Giver
tap Tabs/Play
wait 2
tap HeroSelectionPanel/Play
wait 6
settle
tap Settings
wait 1
tap Leave
wait 1.5
tap Quit
wait 3
tap HeroSelectionPanel/Play
wait 6
settle
tap Settings
wait 1
tap Leave
wait 1.5
tap Quit
wait 3
key Escape
wait 8
key Escape
wait 2
reply delay 3 DailyGiftAction
moment menu
tap LivesButton
wait 1.5
moment popup
tap AskButton
moment accepting
wait 5
moment after
wait 3
)",
               /*judgesGift=*/true},
    // A victory feast's chest, won on a level's summary.
    KillMoment{"event-chest", R"(player playerLevel 22
level 5
fest feast 0 47 30
wait 10
moment level
auto 80
moment summary
tap-through 30
moment after
wait 3
)"},
};

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
    text.replace(at, what.size(), with);
}

}  // namespace

std::span<const KillMoment> KillMoments() { return kMoments; }

std::string ScriptOf(const KillMoment& moment, const std::string& url, const std::string& database,
                     bool setUpOnly) {
  std::string script = std::string(kPrelude) + std::string(moment.script);
  if (setUpOnly) script.resize(script.find("moment "));
  ReplaceAll(script, "{server}", url);
  ReplaceAll(script, "{database}", database);
  return script;
}

}  // namespace mv::playtest
