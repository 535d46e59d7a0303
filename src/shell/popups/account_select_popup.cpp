/*
 * Lays out two account cards with a button under each, and carries the player's choice to whoever
 * asked. Register gives the host a builder, which wires the cards' numbers and the buttons to the
 * component; Show then fills in the numbers and opens the popup. A tap goes through SelectAccount,
 * which closes the popup with a bool as its result, and Show's callback passes that bool to the
 * caller. Only after that, and only if the backend has a conflict pending, does the choice go to
 * the backend call for the current kind of connection.
 */
#include "shell/popups/account_select_popup.h"

#include "backend/mv_playfab_api.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "shell/game_services/google_play_auth.h"

namespace mv {
namespace {

constexpr PopupType kType = PopupType::AccountSelectPopup;
constexpr Vec2 kFrameSize{960, 1180};
constexpr Place kDescription{Anchor::Top, {0, -50}, {840, 200}, {0.5f, 1}};
constexpr float kDescriptionSize = 46;
constexpr Vec2 kCardSize{410, 470};
// Half the distance between the cards' centres: at 410 wide they run from 10 to 420 on either side
// of the middle, which leaves a gap of 20 and stays inside the frame's half width of 480.
constexpr float kCardX = 215;
constexpr float kCardY = -50;
constexpr Place kCardTitle{Anchor::Top, {0, -30}, {370, 80}, {0.5f, 1}};
constexpr Place kGemIcon{Anchor::Center, {-90, 50}, {110, 110}};
constexpr Place kGemCount{Anchor::Center, {60, 50}, {200, 110}};
constexpr Place kLevelCaption{Anchor::Center, {0, -70}, {370, 70}};
constexpr Place kLevelCount{Anchor::Center, {0, -160}, {370, 110}};
constexpr Vec2 kButtonSize{400, 150};
constexpr float kButtonY = 100;

// No close: the link waits for an answer, and the back key has none to give.
constexpr PopupStyle kStyle{.fit = [] { return ScreenFitScale(); }};

Text& AddCount(NodeArg card, std::string name, const Place& place, float size) {
  return AddLabel(card, std::move(name), "0", place, size, TextStyles::kCounter);
}

// Binds `gems` and `level` to the labels it makes, so the caller passes the popup's own fields and
// SetData can write to them later. Both read 0 until then.
void BuildCard(NodeArg body, std::string name, float x, std::string_view titleKey, Ref<Text>& gems,
               Ref<Text>& level) {
  Image& card =
      AddPanel(body, std::move(name), "ui/well_cream", {Anchor::Center, {x, kCardY}, kCardSize});
  AddLocalizedLabel(card, "Title", titleKey, kCardTitle, 54, TextStyles::kOnCream);
  AddImage(card, "Gem", "ui/gem", kGemIcon);
  gems = AddCount(card, "GemCount", kGemCount, 78);
  AddLocalizedLabel(card, "LevelCaption", "AccountSelect_Level", kLevelCaption, 50,
                    TextStyles::kOnCream);
  level = AddCount(card, "Level", kLevelCount, 96);
}

}  // namespace

void AccountSelectPopup::Register(PopupHost& host) {
  host.Register(
      kType,
      [owner = Ref<PopupHost>(host)](Node& layer) -> Node& {
        Node& root = AddStretch(layer, "AccountSelectPopup").GetNode();
        const PopupFrame frame = AddPopupFrame(root, "Frame", kFrameSize, "AccountSelect_Title");
        frame.close.GetNode().SetActive(false);
        auto& popup = root.Add<AccountSelectPopup>();
        // SelectAccount closes the popup through this reference, and does nothing without it.
        popup.host_ = owner;
        AddLocalizedParagraph(frame.body, "Description", "AccountSelect_Desc", kDescription,
                              kDescriptionSize);
        BuildCard(frame.body, "Local", -kCardX, "AccountSelect_ThisDevice", popup.localGemCount,
                  popup.localLevel);
        BuildCard(frame.body, "Remote", kCardX, "AccountSelect_OtherAccount", popup.remoteGemCount,
                  popup.remoteLevel);
        // The buttons' handlers outlive this builder, so each keeps its own copy of this
        // reference.
        const Ref<AccountSelectPopup> self = popup;
        AddStyledButton(frame.body, "KeepLocal", ButtonColor::Green, "AccountSelect_Keep",
                        {Anchor::Bottom, {-kCardX, kButtonY}, kButtonSize})
            .onClick.Add(popup, [self] { self->SelectAccount(true); });
        AddStyledButton(frame.body, "TakeRemote", ButtonColor::Blue, "AccountSelect_Switch",
                        {Anchor::Bottom, {kCardX, kButtonY}, kButtonSize})
            .onClick.Add(popup, [self] { self->SelectAccount(false); });
        return root;
      },
      kStyle);
}

// False when the host has no popup to give or refuses to show it; `onChosen` is not called in that
// case, so the caller has to settle the matter itself.
bool AccountSelectPopup::Show(PopupHost& host, const Referable& owner, int currGem, int currLevel,
                              int otherGem, int otherLevel,
                              std::function<void(bool localSelected)> onChosen) {
  Node* node = host.Popup(kType);
  if (!node) return false;
  // Filled in before the popup is shown, as the same built popup can still hold the numbers of an
  // earlier choice.
  node->Require<AccountSelectPopup>().SetData(currGem, currLevel, otherGem, otherLevel);
  return host.Show(kType, owner, [onChosen](const PopupResult& answer) {
    // The pointer form of any_cast gives null instead of throwing when the result holds no bool,
    // so a close without a choice never reaches `onChosen`. The result must be exactly a bool, as
    // SelectAccount passes it.
    if (const bool* local = std::any_cast<bool>(&answer); local && onChosen) onChosen(*local);
  }) != nullptr;
}

// Needs the four labels bound by the builder; it writes to them without a check.
void AccountSelectPopup::SetData(int currGem, int currLevel, int otherGem, int otherLevel) {
  localGemCount->SetText(std::to_string(currGem));
  localLevel->SetText(std::to_string(currLevel));
  remoteGemCount->SetText(std::to_string(otherGem));
  remoteLevel->SetText(std::to_string(otherLevel));
}

void AccountSelectPopup::SelectAccount(bool localSelected) {
  // A tap that arrives when the popup is no longer shown must not send a second choice to the
  // backend.
  if (!host_ || !host_->IsShown(kType)) return;
  // The opener puts its loading popup up as this closes, so that an outcome that comes at once
  // takes it down again.
  host_->Hide(kType, localSelected);
  MVPlayfabAPI& api = MVPlayfabAPI::Instance();
  // Without a conflict of the backend's, the choice is the caller's alone.
  if (!api.PendingConflict()) return;
  using Connection = SocialAuth::ConnectionType;
  // Facebook has a separate call for each answer, where the other two take the choice as an
  // argument. A kind not listed here sends nothing.
  switch (SocialAuth::CurrentSocialConnection) {
    case Connection::GooglePlay:
      api.GooglePlayChangeLinkedAccount(localSelected);
      break;
    case Connection::GameCenter:
      api.GameCenterChangeLinkedAccount(localSelected);
      break;
    case Connection::Facebook:
      if (localSelected) {
        api.AskLocalOrFacebookLocalSelected();
      } else {
        api.AskLocalOrFacebookFacebookSelected();
      }
      break;
  }
}

}  // namespace mv
