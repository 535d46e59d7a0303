/*
 * Lists friends as ticked rows and passes the ticked ones' IDs on to be asked. The rows are thrown
 * away and rebuilt from freshly loaded data when the popup is enabled, and again when a friends
 * list arrives while it is showing. Each row keeps its own tick state, which the ask button reads
 * by walking the rows. When there is no one to offer, a note takes the list's place, with its
 * wording chosen by whether any friend is known at all.
 */
#include "shell/popups/facebook_friends_popup.h"

#include "backend/playfab_profile.h"
#include "backend/social/friends_list.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kSize{900, 1500};
constexpr Place kList{Anchor::Top, {0, -40}, {800, 1050}, {0.5f, 1}};
constexpr float kRowHeight = 150;
constexpr Place kAsk{Anchor::Bottom, {0, 50}, {440, 160}, {0.5f, 0}};
constexpr Place kNote{Anchor::Center, {0, 120}, {720, 300}};
constexpr float kNameSize = 50;
constexpr float kNoteSize = 52;

// The standard motion without its sound: after 0.1 s the backdrop darkens as it grows and fades
// in, and it shrinks away while the backdrop clears. Nothing blocks taps as it goes.
constexpr PopupStyle kStyle{.sound = nullptr, .clickBlocker = false};
constexpr MVPopup::PopupType kType = MVPopup::PopupType::FacebookFriendsPopup;

}  // namespace

// Copies the toggle's state into the row, where AskButtonPressed reads it.
void FacebookFriendListOneFriendPrefab::ToggleClicked() { isChecked = toggle->IsOn(); }

FacebookFriendsPopup& FacebookFriendsPopup::Build(Node& layer, std::function<void()> close) {
  const PopupFrame frame = AddPopupFrame(layer, "FacebookFriendsPopup", kSize, "FB_Friends_Title");
  FacebookFriendsPopup& popup = frame.root.Add<FacebookFriendsPopup>();
  frame.close.onClick.Add(popup, close);
  ScrollView& list = AddScrollView(frame.body, "Friends", kList);
  popup.friendListContainer = list.content->GetNode();
  popup.allAskedNote =
      AddLocalizedParagraph(frame.body, "AllAsked", "FB_Friends_AllAsked", kNote, kNoteSize);
  // Hidden from the start; FillRows decides whether it shows.
  popup.allAskedNote->GetNode().SetActive(false);
  // A list that arrives while it is up fills it.
  FacebookFriendsList::Instance().friendsLoaded.Add(popup, [&popup] {
    // A hidden popup can ignore the news, since OnEnable fills the rows at the next showing.
    if (popup.GetNode().IsActiveInHierarchy()) popup.FillRows();
  });
  AddStyledButton(frame.body, "AskButton", ButtonColor::Green, "FB_Friends_AskButton", kAsk)
      .onClick.Add(popup, [&popup] { popup.AskButtonPressed(); });
  return popup;
}

void FacebookFriendsPopup::OnEnable() {
  if (friendListContainer) FillRows();  // not while it is being built
}

// Rebuilds the list from nothing. A tick the player has removed does not survive this, as new rows
// start ticked.
void FacebookFriendsPopup::FillRows() {
  asked_.Load();
  const std::vector<FacebookFriendMV> friends = asked_.FriendsToOffer();
  RectTransform& content = friendListContainer->Require<RectTransform>();
  for (const Ref<Node>& row : friendsListObject) {
    // A row's node may already be gone, so the Ref is tested before use.
    if (row) row->Destroy();
  }
  friendsListObject.clear();
  // The scrolled content is as tall as its rows: 3 friends make 450, none make 0.
  content.SetSizeDelta({800, kRowHeight * static_cast<float>(friends.size())});
  for (std::size_t i = 0; i < friends.size(); ++i) {
    // Row i hangs 150 times i below the top and is 138 high, leaving a gap of 12. Row 2, for
    // example, runs from 300 to 438.
    Node& row = AddRect(content, "Friend" + std::to_string(i),
                        {Anchor::Top,
                         {0, -kRowHeight * static_cast<float>(i)},
                         {800, kRowHeight - 12},
                         {0.5f, 1}})
                    .GetNode();
    AddPanel(row, "Well", "ui/well_cream", Place::Stretch());
    auto& one = row.Add<FacebookFriendListOneFriendPrefab>();
    // The row takes its own copy of the ID, since the friends vector ends with this call.
    one.userID = friends[i].playfabID;
    Image& ring = AddImage(row, "Picture", "profile/avatar_frame",
                           {Anchor::Left, {20, 0}, {110, 110}, {0, 0.5f}});
    one.profPic = AddImage(ring, "Photo", "", Place::Stretch(10));
    one.profPic->picture = PictureFromBytes(friends[i].profilePic);
    // Without a picture the photo node is switched off and just the ring remains.
    one.profPic->GetNode().SetActive(one.profPic->picture != nullptr);
    one.profPic->GetNode().SetAsFirstSibling();
    one.userName =
        AddLabel(row, "Name", friends[i].name, {Anchor::Left, {150, 0}, {480, 90}, {0, 0.5f}},
                 kNameSize, TextStyles::kOnCream);
    one.userName->format.Edit().alignment = TextAlignment::Left;
    one.toggle = AddToggle(row, "Tick" + std::to_string(i), "ui/well_dark", "ui/check",
                           {Anchor::Right, {-30, 0}, {90, 90}, {1, 0.5f}});
    // Matches the initial value of isChecked. The two must agree, because no notification is sent
    // to bring them in line.
    one.toggle->SetOnWithoutNotify(true);
    one.toggle->onValueChanged.Add(one, [&one](bool) { one.ToggleClicked(); });
    friendsListObject.emplace_back(row);
  }
  // Tells two empty lists apart. With five known friends and none left to offer, the note says
  // that all were asked; with no known friends, it says there are none. The key is set even when
  // the note stays hidden.
  const bool anyFriend = !PlayfabProfile::Instance().fbFriends.empty();
  allAskedNote->GetNode().Require<LocalizationTMPComponent>().SetKey(
      anyFriend ? "FB_Friends_AllAsked" : "FB_Gift_NoFriends");
  allAskedNote->GetNode().SetActive(friends.empty());
}

// Collects the IDs of the rows still ticked, in list order. With none ticked, Ask is still called,
// with an empty list. The popup is neither refilled nor hidden here.
void FacebookFriendsPopup::AskButtonPressed() {
  std::vector<std::string> chosen;
  for (const Ref<Node>& row : friendsListObject) {
    if (!row) continue;
    const auto& one = row->Require<FacebookFriendListOneFriendPrefab>();
    if (one.isChecked) chosen.push_back(one.userID);
  }
  asked_.Ask(chosen, *this);
}

// Both lambdas hold the host by reference, so it must outlive the registration and the popups
// built from it.
void RegisterFacebookFriendsPopup(PopupHost& host) {
  host.Register(
      kType,
      [&host](Node& layer) -> Node& {
        return FacebookFriendsPopup::Build(layer, [&host] { host.Hide(kType); }).GetNode();
      },
      kStyle);
}

}  // namespace mv
