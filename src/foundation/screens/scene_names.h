// The game's scenes, by the names they are loaded with. The level and the menu know each other
// only by these.
#pragma once

namespace mv::scenes {

/// Where the game starts: the login and the loading bar.
inline constexpr char kLogin[] = "LoginScene";
inline constexpr char kMainMenu[] = "MainMenuScene";
inline constexpr char kLevel[] = "Match3Scene";
/// The level editor, for the designers.
inline constexpr char kLevelEditor[] = "LevelEditorScene";
/// The fortune tower, loaded over the main menu.
inline constexpr char kFortuneTower[] = "FortuneTowerScene";
/// For the developers: the classic chest screen in each of its modes.
inline constexpr char kChestPreview[] = "ChestPreviewScene";
/// For the developers: the level-enter popup with the older gauge-and-moves boosters.
inline constexpr char kGaugePanelPreview[] = "GaugePanelPreviewScene";
/// For the developers: the quest page, and the quest draws that only the developer tools call.
inline constexpr char kQuestPreview[] = "QuestPreviewScene";
/// For the developers: the flying note of the menu's event buttons.
inline constexpr char kEventNotePreview[] = "EventNotePreviewScene";
/// For the developers: the older settings panel, which no screen opens.
inline constexpr char kSettingsPanelPreview[] = "SettingsPanelPreviewScene";
/// For the developers: the bank's purchase reward screen, for each product.
inline constexpr char kPurchaseSuccessPreview[] = "PurchaseSuccessPreviewScene";
/// For the developers: the older bank popups, which only their templates' controls open.
inline constexpr char kBankPopupPreview[] = "BankPopupPreviewScene";
/// For the developers: the main menu with the hidden treasure running.
inline constexpr char kHiddenTreasurePreview[] = "HiddenTreasurePreviewScene";
/// For the developers: the daily gift's screen in each of its modes.
inline constexpr char kDailyGiftPreview[] = "DailyGiftPreviewScene";
/// For the developers: the gift panel between friends, its ask and send panels, the friends popup.
inline constexpr char kFriendGiftsPreview[] = "FriendGiftsPreviewScene";
/// For the developers: the rescue mission's fail window, which nothing opens.
inline constexpr char kRescueMissionPreview[] = "RescueMissionPreviewScene";
/// For the developers: the festival's second popup, which nothing opens.
inline constexpr char kFestivalPopupPreview[] = "FestivalPopupPreviewScene";
/// For the developers: the fortune tower's strip and claim screen, with a run under way.
inline constexpr char kTowerClaimPreview[] = "TowerClaimPreviewScene";

}  // namespace mv::scenes
