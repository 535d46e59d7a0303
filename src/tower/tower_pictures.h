// The names of everything the fortune tower draws, shows, plays and says: its pictures, effects,
// the host cat, sounds, the playlist and the text keys, in one place. The arrays follow the order
// in which the card, the strip and the counter index them.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace mv::tower {

// ---- The scene -----------------------------------------------------------------------------

/// The tower's hall behind everything, 1080 x 1920.
inline constexpr std::string_view kBackdrop = "tower/backdrop";
/// The wooden shelf the four cards float over.
inline constexpr std::string_view kTable = "tower/table";
/// The round claim button's plate (the label is a text over it).
inline constexpr std::string_view kClaimButton = "tower/claim_button";
/// How far the tower's full-screen fades reach past their screen's edges, in pixels: the screens
/// shrink to fit one wider than 9:16, and their fades must still cover all of it.
inline constexpr float kFadeOverhang = 100;

// ---- The card ------------------------------------------------------------------------------

/// Backs: an ordinary floor's, a jackpot floor's, a super-jackpot floor's.
inline constexpr std::array<std::string_view, 3> kCardBacks{"tower/back", "tower/back_jackpot",
                                                            "tower/back_super_jackpot"};
inline constexpr std::string_view kCardBack = kCardBacks[0];

/// Face backgrounds after the turn: 0 gems, 1 lives, 2 boosters, 3 the rat.
inline constexpr std::array<std::string_view, 4> kFaces{"tower/face_gems", "tower/face_lives",
                                                        "tower/face_boosters", "tower/face_rat"};

/// Face frames: 0 gems, 1 lives, 2 boosters.
inline constexpr std::array<std::string_view, 3> kFrames{"tower/frame_gems", "tower/frame_lives",
                                                         "tower/frame_boosters"};

/// Reward icons of the card: 0 Gem100, 1 Gem250, 2 Gem500, 3 every lives card, 4 to 6 the
/// hammers 1 to 3, 7 the paw, 8 the disco ball, 9 the triple firework, 10 the double firework,
/// 11 the rat.
inline constexpr std::array<std::string_view, 12> kIcons{
    "tower/icon_gem_100",  "tower/icon_gem_250",  "tower/icon_gem_500",  "tower/icon_lives",
    "tower/icon_hammer_1", "tower/icon_hammer_2", "tower/icon_hammer_3", "tower/icon_paw",
    "tower/icon_disco",    "tower/icon_triple",   "tower/icon_double",   "tower/icon_rat"};
inline constexpr std::string_view kRatIcon = kIcons[11];

/// The shines on the picked card, as effects: 0 to 3 boosters, 4 to 7 gems, 8 to 11 lives.
/// Each kind has a glow, turning rays, a ring and sparkles, in that order.
inline constexpr std::array<std::string_view, 12> kShines{
    "tower/shine_glow:boosters",   "tower/shine_rays:boosters", "tower/shine_ring:boosters",
    "tower/shine_sparks:boosters", "tower/shine_glow:gems",     "tower/shine_rays:gems",
    "tower/shine_ring:gems",       "tower/shine_sparks:gems",   "tower/shine_glow:lives",
    "tower/shine_rays:lives",      "tower/shine_ring:lives",    "tower/shine_sparks:lives"};

/// Effects that play on every card of a jackpot floor, and of floors 25 and 50.
inline constexpr std::string_view kJackpotEffect = "tower/jackpot";
inline constexpr std::string_view kSuperJackpotEffect = "tower/super_jackpot";

/// The rat card as it dissolves: the noise the engine's dissolve cuts it by is its own; this is
/// the ember glow that rides the cut edge, shown over the card while it goes.
inline constexpr std::string_view kRatDissolveEffect = "tower/rat_dissolve";
/// The colour of the edge that the dissolve material burns into the rat card, the same green.
inline constexpr Color kRatDissolveEdge{0.35f, 1.f, 0.69f, 1.f};

// ---- The earned strip ----------------------------------------------------------------------

/// Slot pictures: 0 to 2 Gem100, Gem250, Gem500; 3 to 5 Lives30Min, Lives1Hour, Lives2Hour; 6 to
/// 12 the boosters 16 to 22 in type order.
inline constexpr std::array<std::string_view, 13> kStripPictures{
    "tower/strip_gem_100",  "tower/strip_gem_250",   "tower/strip_gem_500",  "tower/strip_lives_30",
    "tower/strip_lives_60", "tower/strip_lives_120", "tower/strip_hammer_1", "tower/strip_hammer_2",
    "tower/strip_hammer_3", "tower/strip_paw",       "tower/strip_disco",    "tower/strip_triple",
    "tower/strip_double"};
/// A slot's frames, the card's without its ribbon: 0 gems, 1 lives, 2 boosters. The tab of the gem
/// and lives frames holds the amount, as on the card.
inline constexpr std::array<std::string_view, 3> kSlotFrames{
    "tower/slot_frame_gems", "tower/slot_frame_lives", "tower/slot_frame_boosters"};
/// The ribbon the stickers won are written on, in the same order: it goes with the count when the
/// claim screen pours the count into the bar, so that the slot is left whole.
inline constexpr std::array<std::string_view, 3> kSlotRibbons{
    "tower/slot_ribbon_gems", "tower/slot_ribbon_lives", "tower/slot_ribbon_boosters"};
/// The strip's shelf, sliced: the slots scroll over it.
inline constexpr std::string_view kStrip = "tower/strip";
/// A slot's bar (sliced) and its green fill.
inline constexpr std::string_view kBarBase = "tower/bar_base";
inline constexpr std::string_view kBarFill = "tower/bar_fill";
/// The round badge with the count of completed items.
inline constexpr std::string_view kItemBadge = "tower/item_badge";

/// Level-up effects when a slot completes an item: hearts, gems, boosters.
inline constexpr std::array<std::string_view, 3> kLevelUpEffects{
    "tower/level_up_heart", "tower/level_up_gem", "tower/level_up_booster"};

// ---- The claim screen ----------------------------------------------------------------------

inline constexpr std::string_view kFirework = "tower/firework";
/// The turning light behind the slot on show.
inline constexpr std::string_view kClaimGlow = "tower/claim_glow";
inline constexpr std::string_view kRewardGlow = "tower/reward_glow";
inline constexpr std::string_view kEarnedShine = "tower/earned_shine";
/// The place an item lands on: a soft socket on a plate.
inline constexpr std::string_view kItemMarker = "tower/item_marker";
/// Where the markers stand, in pixels from the middle of the screen, y up: three rows of four,
/// read left to right and top to bottom; 4 and 8 open the second and third rows.
struct MarkerPlace {
  float x, y;
};
inline constexpr std::array<MarkerPlace, 12> kItemMarkerPlaces{{
    {-330, 330},
    {-110, 330},
    {110, 330},
    {330, 330},  //
    {-330, 110},
    {-110, 110},
    {110, 110},
    {330, 110},  //
    {-330, -110},
    {-110, -110},
    {110, -110},
    {330, -110},  //
}};
/// The title's ribbon, and the title written on it.
inline constexpr std::string_view kClaimRibbon = "tower/claim_ribbon";
inline constexpr std::string_view kTextWellDone = "Match3_Summary_Well_Done";

// ---- The floor counter ---------------------------------------------------------------------

/// The counter's board that holds the five squares and the lamps, sliced.
inline constexpr std::string_view kCounterBoard = "tower/counter_board";
inline constexpr std::string_view kCounterSquare = "tower/counter_square";
inline constexpr std::string_view kCounterSquareJackpot = "tower/counter_square_jackpot";
inline constexpr std::string_view kCounterSquareSuperJackpot = "tower/counter_square_super_jackpot";
inline constexpr std::string_view kCounterIndicator = "tower/counter_indicator";
inline constexpr std::string_view kCounterStar = "tower/counter_star";
inline constexpr std::string_view kCounterStarGlow = "tower/counter_star_glow";
/// A lamp of the chase row, and the lit bulb that is its first child.
inline constexpr std::string_view kLamp = "tower/lamp";
inline constexpr std::string_view kLampLit = "tower/lamp_lit";

// ---- The host cat --------------------------------------------------------------------------

/// The character (content/characters/tower/host.json) with its clips.
inline constexpr std::string_view kHostCat = "tower/host";
inline constexpr std::string_view kHostIdleClip = "idle";
inline constexpr std::string_view kHostTalkClip = "talk";
inline constexpr std::string_view kHostCheerClip = "cheer";
/// The host's flat picture, for where a skeleton is not wanted.
inline constexpr std::string_view kHostPicture = "tower/host";
/// The bubble (sliced) and its two tails: one to the left, one under it.
inline constexpr std::string_view kBubble = "tower/bubble";
inline constexpr std::string_view kBubbleTailLeft = "tower/bubble_tail_left";
inline constexpr std::string_view kBubbleTailBottom = "tower/bubble_tail_bottom";

// ---- The menu's side -----------------------------------------------------------------------

/// The event button's picture and the entry popup's tower.
inline constexpr std::string_view kEventButton = "events/fortune_tower/button";
inline constexpr std::string_view kEntryPopupTower = "events/fortune_tower/popup_tower";

// ---- Sounds and music ----------------------------------------------------------------------

inline constexpr std::string_view kPlaylist = "fortuneTowerList";
inline constexpr std::string_view kSoundCardsComing = "ft_cardsComing";
inline constexpr std::string_view kSoundCardsComing3 = "ft_cardsComing3";
inline constexpr std::string_view kSoundCardTurning = "ft_cardTurning";
inline constexpr std::string_view kSoundCardOpened = "ft_cardOpened";
inline constexpr std::string_view kSoundCardOpenedGem = "ft_cardOpenedGem";
inline constexpr std::string_view kSoundCardOpenedRat = "ft_cardOpenedRat";
inline constexpr std::string_view kSoundJackpotFloorEntrance = "ft_jackpotFloorEntrance";
inline constexpr std::string_view kSoundItemAdded = "ft_itemAdded";
inline constexpr std::string_view kSoundItemWinAfterAdded = "ft_itemWinAfterAdded";
inline constexpr std::string_view kSoundRewardsEntranceExit = "ft_rewardsEntranceExit";
inline constexpr std::string_view kSoundRewardsEntrance50Steps = "ft_rewardsEntrance50Steps";
/// Shared with other screens.
inline constexpr std::string_view kSoundRatDefeated = "rat_defeated";
inline constexpr std::string_view kSoundCardAdding = "CardAdding";
inline constexpr std::string_view kSoundCardPlacement = "chestCardPlacement";
inline constexpr std::string_view kSoundFirework = "chestFirework";
inline constexpr std::string_view kSoundPopup = "Popup";
inline constexpr std::string_view kSoundChestCompleted = "ChestCompleted";

// ---- Texts ---------------------------------------------------------------------------------

/// The jackpot words that fill {JackPotType}.
inline constexpr std::string_view kTextSuperJackpot = "tofSuperJackPot";
inline constexpr std::string_view kTextJackpot = "tofJackPot";
/// {amount} floors to the next {JackPotType}.
inline constexpr std::string_view kTextExitCatBubble = "tofExitClickedCatBubble";
/// On a jackpot floor: {JackPotType}.
inline constexpr std::string_view kTextExitOnJackpotFloor = "tofExitClickedYourAreInJPFloor";
/// The claim popup's main text, with the floor as {amount}.
inline constexpr std::string_view kTextExitMain = "tofSceneExitMainText";
inline constexpr std::string_view kTextCatBubble50Win = "tofSceneCatBubble50Win";
/// {value}: "30" and "Minutes_Short", or "1" or "2" and "Hours_Short".
inline constexpr std::string_view kTextHeartSticker = "tofSceneHeartStickerByTpe";
/// {amount}: 100, 250 or 500.
inline constexpr std::string_view kTextGemSticker = "tofSceneGemStickerByTpe";
/// {stickerType}: one of kTextBoosterTypes.
inline constexpr std::string_view kTextBoosterSticker = "tofSceneWinScreenStickerTypeText";
/// The boosters 16 to 22 in type order.
inline constexpr std::array<std::string_view, 7> kTextBoosterTypes{
    "boosterTypeHammer1", "boosterTypeHammer2", "boosterTypeHammer3", "boosterTypeGlove",
    "boosterTypeDisco",   "boosterTypeTriple",  "boosterTypeDouble"};
inline constexpr std::string_view kTextMinutesShort = "Minutes_Short";
inline constexpr std::string_view kTextHoursShort = "Hours_Short";
inline constexpr std::string_view kTextNoInternetForVideo = "InternetConnectionNeededToWatchAds";
inline constexpr std::string_view kTextConnectionError = "ConnectionErrorPopupMainTextFT";

/// The fixed captions of the scene and of the entry popup.
inline constexpr std::string_view kTextPopupTitle = "tofPopupTitle";
inline constexpr std::string_view kTextPopupRules = "tofPopupMain3Rules";
inline constexpr std::string_view kTextPopupNextFreeEntry = "tofPopupNextFreeEntryInHours";
inline constexpr std::string_view kTextPopupSuperJackpotLevels = "tofPopupSuperJackpotLevels";
inline constexpr std::string_view kTextPopupPlayNow = "tofPopupPlayNow";
inline constexpr std::string_view kTextPopupPlayNow2 = "tofPopupPlayNow2";
inline constexpr std::string_view kTextPopupWatchVideo = "tofPopupWatchAVideoAndPlayFree";
inline constexpr std::string_view kTextFreeEntry = "freeEntry";
inline constexpr std::string_view kTextInfoTitleStory = "tofInfoPopupTitleStory";
inline constexpr std::string_view kTextInfoStory = "tofInfoPopup1stPageParagh";
inline constexpr std::string_view kTextInfoNext = "tofInfoPopupNextButton";
inline constexpr std::string_view kTextInfoTitleRules = "tofInfoPopupTitleRules";
inline constexpr std::array<std::string_view, 6> kTextInfoRules{
    "tofInfoPopupRule1", "tofInfoPopupRule2", "tofInfoPopupRule3",
    "tofInfoPopupRule4", "tofInfoPopupRule5", "tofInfoPopupRule6"};
inline constexpr std::string_view kTextRewardsTitle = "tofSceneRewardsPopupTitle";
inline constexpr std::string_view kTextRewardsExit = "tofSceneRewardsExitButton";
inline constexpr std::string_view kTextRewardsExitToClaim = "tofSceneRewardsExitToClaim";
inline constexpr std::string_view kTextRatCard = "tofSceneRatCardText";
inline constexpr std::string_view kTextGiveUp = "tofSceneLoseGiveUpButton";
inline constexpr std::string_view kTextLoseCatBubble = "tofSceneLoseCatBubbleText";
inline constexpr std::string_view kTextPlayOn = "tofSceneLosePlayOnButton";
inline constexpr std::string_view kTextExitAreYouSure = "tofSceneExitAreYouSure";
inline constexpr std::string_view kTextStay = "tofSceneStay";
inline constexpr std::string_view kTextPlayForFree = "tofScenePlayForFree";
inline constexpr std::string_view kTextTapToClaim = "tofSceneTaptoClaimWinScreen";

}  // namespace mv::tower
