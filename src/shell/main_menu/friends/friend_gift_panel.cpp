/*
 * Builds and runs the gift panel that hangs below the lives popup, together with the four
 * sub-panels it opens. FacebookGiftManager decides what the two rows say and who may be picked,
 * and its panelChanged signal brings control back to SetupLifePanel to redraw them. A tap on a row
 * button either goes straight to the manager or fills a list of ticked friends, whose confirm
 * button hands the ticked ids to Ask or Send. Opening and closing the sub-panels goes through
 * AnimatePanel, which shares one darkness among them. While an accept waits for the server,
 * accepting_ keeps the ask button shut, and EndWaiting releases it.
 */
#include "shell/main_menu/friends/friend_gift_panel.h"

#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/social/friends_list.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/button_setup.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "shell/loading/loading_popup.h"

namespace mv {
namespace {

// The panel below the lives popup: two rows, each a caption, up to four pictures and a button.
constexpr Vec2 kPanelSize{900, 400};
constexpr float kPanelGap = 30;
// Other code can reserve room through the header's constant, so 30 + 400 = 430 has to equal it.
// Changing the gap or the height here stops the build until the header follows.
static_assert(kPanelGap + kPanelSize.y == FriendGiftPanel::kHangsBelow);
// A row reads from its sign: the heart that says which way the lives go, the words beside it in
// the middle of the row, or above the friends' pictures when there are some, then the button.
constexpr float kRowHeight = 170;
constexpr Place kRowIcon{Anchor::Left, {18, 0}, {112, 104}, {0, 0.5f}};
// Across a row 840 wide, the icon covers 18 to 130, the text 144 to 554 and the button 570 to 820.
// Widening the text by more than 16 would run it under the button.
constexpr float kRowTextLeft = 144;
constexpr float kRowTextWidth = 410;
constexpr Place kRowCaption{Anchor::Left, {kRowTextLeft, 0}, {kRowTextWidth, 140}, {0, 0.5f}};
// Measured from the top of a 170-high row, this caption takes 10 to 68 and the pictures take 68 to
// 158, so the two touch without overlapping. Raising either height needs the other lowered.
constexpr Place kRowCaptionOverPictures{
    Anchor::TopLeft, {kRowTextLeft, -10}, {kRowTextWidth, 58}, {0, 1}};
constexpr Place kRowPictures{Anchor::BottomLeft, {kRowTextLeft, 12}, {kRowTextWidth, 90}, {0, 0}};
constexpr Place kRowButton{Anchor::Right, {-20, 0}, {250, 120}, {1, 0.5f}};
// Four pictures with gaps of 12 need 4 * 90 + 3 * 12 = 396, which fits the 410 of kRowPictures. A
// fifth would not.
constexpr Vec2 kPictureSize{90, 90};
constexpr Place kBadge{Anchor::Center, {0, 0}, {90, 90}};
constexpr float kCaptionSize = 40;
constexpr float kNoteSize = 48;

// The choose-friends panels.
constexpr Vec2 kChooseSize{880, 1280};
constexpr Place kAllToggle{Anchor::TopRight, {-50, -40}, {90, 90}, {1, 1}};
constexpr Place kAllLabel{Anchor::TopRight, {-160, -40}, {420, 90}, {1, 1}};
constexpr Place kList{Anchor::Top, {0, -150}, {800, 740}, {0.5f, 1}};
constexpr float kFriendRowHeight = 150;
constexpr Place kConfirm{Anchor::Bottom, {0, 40}, {380, 150}, {0.5f, 0}};
constexpr Place kNoFriends{Anchor::Center, {0, 60}, {720, 300}};
constexpr Vec2 kFailSize{800, 620};
constexpr float kFriendNameSize = 50;

constexpr Color kFadePanelColor{0, 0, 0, 0.78f};
constexpr Color kFadeClear{0, 0, 0, 0};
constexpr float kOpenAfter = 0.2f;

// A sub-panel's motion: the darkness moves from behind the lives popup to in front of it, and
// back as it closes.
constexpr float kFadeInSeconds = 0.3f;
constexpr float kMainFadeOutSeconds = 0.35f;
constexpr float kSecondaryFadeOutSeconds = 0.35f;
// On opening, the panel grows from 0.1 s to 0.3 s and so finishes together with the darkness. On
// closing it shrinks until 0.4 s, just after the darkness has cleared at 0.35 s.
constexpr float kPanelDelay = 0.1f;
constexpr float kPanelGrowSeconds = 0.2f;
constexpr float kPanelShrinkSeconds = 0.3f;
constexpr float kPanelShrunk = 0.3f;

// Tolerates an empty reference, so callers can switch a part without checking that it exists.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void ClearChildren(Node& holder) {
  for (const auto& child : holder.Children()) child->Destroy();
}

/// A friend's picture in its gold ring; empty until the picture has arrived.
Image& AddFriendPicture(NodeArg parent, std::string name, const std::string& bytes,
                        const Place& place) {
  Image& ring = AddImage(parent, std::move(name), "profile/avatar_frame", place);
  Image& photo = AddImage(ring, "Photo", "", Place::Stretch(10));
  photo.picture = PictureFromBytes(bytes);
  photo.GetNode().SetActive(photo.picture != nullptr);
  photo.GetNode().SetAsFirstSibling();  // under the ring
  return photo;
}

/// The screen's own canvas, over the popups: what shows there stays when the lives popup goes.
Node& ScreenOf(Node& node) {
  for (Node* up = &node; up; up = up->Parent()) {
    if (up->Get<RootCanvas>()) return *up;
  }
  // With no root canvas above it, the node itself serves as the parent.
  return node;
}

// Searches the profile's friends one by one and returns null for an unknown id. The pointer leads
// into the fbFriends container, so use it at once and don't keep it across a change of that list.
const FacebookFriendMV* FriendOf(const std::string& id) {
  for (const FacebookFriendMV& f : PlayfabProfile::Instance().fbFriends) {
    if (f.playfabID == id) return &f;
  }
  return nullptr;
}

}  // namespace

// Copies info into the widgets and starts listening to the tick. The name, photo, _toggle and info
// must be set first, because the widgets are used here without a check.
void FriendCartManager::SetValues(std::function<void(bool)> checkToggles) {
  name->SetText(info.name);
  photo->picture = PictureFromBytes(info.profilePic);
  photo->GetNode().SetActive(photo->picture != nullptr);
  _toggle->onValueChanged.Add(*this, std::move(checkToggles));
}

// The panel's own rows go under the first node, while the sub-panels and their darkness go under
// the second, so they can cover the whole popup. The handlers capture the panel by reference but
// hold nodes through Ref copies, since the locals of this function are gone by the time a button
// is tapped.
FriendGiftPanel& FriendGiftPanel::Build(Node& rows, Node& over, std::function<void()> closeAll,
                                        std::function<Image*()> mainFade) {
  // The pivot is the panel's top edge and the anchor is the parent's bottom, so the offset of -30
  // puts the whole panel below the parent.
  Node& root = AddPanel(rows, "GiftPanel", "ui/panel_cream",
                        {Anchor::Bottom, {0, -kPanelGap}, kPanelSize, {0.5f, 1}})
                   .GetNode();
  FriendGiftPanel& panel = root.Add<FriendGiftPanel>();
  panel.closeAll_ = std::move(closeAll);
  panel.mainFade_ = std::move(mainFade);
  panel.over_ = over;

  // The connected part: askers above, senders below.
  Node& connected = AddStretch(root, "Connected").GetNode();
  panel.connectedBottomPanel = connected;
  const auto row = [&](std::string name, float y) -> Node& {
    return AddPanel(connected, std::move(name), "ui/well_cream",
                    {Anchor::Top, {0, y}, {840, kRowHeight}, {0.5f, 1}})
        .GetNode();
  };
  const auto caption = [&](Node& row, std::string_view icon) -> Text& {
    AddImage(row, "Icon", icon, kRowIcon);
    Text& text = AddLabel(row, "Caption", "", kRowCaption, kCaptionSize, TextStyles::kOnCream);
    text.format.Edit().alignment = TextAlignment::Left;
    text.format.Edit().wordWrap = true;
    return text;
  };
  Node& askers = row("Askers", -25);
  // The send members belong to the row of friends who asked, because its button sends lives to
  // them. The ask members likewise belong to the row of friends who sent.
  panel.sendText = caption(askers, "menu_hud/life_send");
  panel.sendProfileHolder = AddRow(askers, "Pictures", kRowPictures, 12).GetNode();
  panel.sendProfileHolder->Require<RowLayout>().alignment = {0, 0.5f};
  panel.sendButton =
      AddStyledButton(askers, "SendButton", ButtonColor::Green, "FB_GiftButton_Send", kRowButton);
  panel.sendButton->onClick.Add(panel, [&panel] { panel.MainPanelSendButtonHandler(); });

  // This comes to -215, and 170 of height ends the row at 385, leaving 15 of the panel's 400 below
  // it.
  Node& senders = row("Senders", -25 - kRowHeight - 20);
  panel.askText = caption(senders, "menu_hud/life_ask");
  panel.askProfileHolder = AddRow(senders, "Pictures", kRowPictures, 12).GetNode();
  panel.askProfileHolder->Require<RowLayout>().alignment = {0, 0.5f};
  // The label starts empty because SetupLifePanel writes Accept or Ask into it whenever the row is
  // drawn.
  panel.askButton = AddStyledButton(senders, "AskButton", ButtonColor::Blue, "", kRowButton);
  panel.askButtonText = panel.askButton->GetNode().Find("Label")->Require<Text>();
  panel.askButton->onClick.Add(panel, [&panel] { panel.MainPanelAskButtonHandler(); });

  panel.notConnectedBottomPanel =
      AddLocalizedParagraph(root, "NotConnected", "FB_Gift_NotConnected", Place::Stretch(50),
                            kNoteSize)
          .GetNode();
  panel.noInternetBottomPanel =
      AddLocalizedParagraph(root, "NoInternet", "FB_Gift_NoInternet", Place::Stretch(50), kNoteSize)
          .GetNode();

  // The sub-panels, over the whole lives popup, behind a darkness of their own.
  panel.secondaryFadePanel = AddFill(over, "SecondaryFade", kFadeClear);
  // The fill is switched off as well as clear, because an active one would lie over the popup and
  // take its taps.
  panel.secondaryFadePanel->GetNode().SetActive(false);
  // Builds one choose-friends panel and stores its parts through the reference parameters, which
  // are the panel's own fields. The confirm handler is added after the call, since asking and
  // sending differ there.
  const auto choose = [&](std::string name, std::string_view title, std::string_view confirmKey,
                          Ref<Node>& holder, Ref<MVButton>& confirm, Ref<Toggle>& all,
                          Ref<Node>& noFriends) -> Node& {
    const PopupFrame frame = AddPopupFrame(over, std::move(name), kChooseSize, title);
    frame.close.onClick.Add(
        panel, [&panel, node = Ref<Node>(frame.root)] { panel.AnimatePanel(*node, false); });
    all = AddToggle(frame.body, "AllToggle", "ui/well_dark", "ui/check", kAllToggle);
    all->SetOnWithoutNotify(true);
    AddLocalizedLabel(frame.body, "AllLabel", "FB_Gift_SelectAll", kAllLabel, kFriendNameSize,
                      TextStyles::kOnCream)
        .format.Edit()
        .alignment = TextAlignment::Right;
    ScrollView& list = AddScrollView(frame.body, "Friends", kList);
    holder = list.content->GetNode();
    confirm = AddStyledButton(frame.body, "Confirm", ButtonColor::Green, confirmKey, kConfirm);
    noFriends =
        AddLocalizedParagraph(frame.body, "NoFriends", "FB_Gift_NoFriends", kNoFriends, kNoteSize)
            .GetNode();
    noFriends->SetActive(false);
    // Ticking "all" ticks every row, and unticking it unticks them.
    all->onValueChanged.Add(panel, [&panel, holder = Ref<Node>(holder)](bool on) {
      for (FriendCartManager* row : holder->GetAllInChildren<FriendCartManager>()) {
        row->_toggle->SetOnWithoutNotify(on);
      }
      panel.CheckToggles(on);
    });
    frame.root.SetActive(false);
    return frame.root;
  };
  panel.askGiftPanel =
      choose("AskGiftPanel", "FB_Gift_AskTitle", "FB_GiftButton_Ask", panel.askFriendHolder,
             panel.askFriendButton, panel.askFriendAllToggle, panel.askFriendNoFriendPanel);
  panel.askFriendButton->onClick.Add(panel, [&panel] { panel.PopupAskButtonHandler(); });
  panel.sendGiftPanel =
      choose("SendGiftPanel", "FB_Gift_SendTitle", "FB_GiftButton_Send", panel.sendFriendHolder,
             panel.sendFriendButton, panel.sendFriendAllToggle, panel.sendFriendNoFriendPanel);
  panel.sendFriendButton->onClick.Add(panel, [&panel] { panel.PopupSendButtonHandler(); });

  const auto fail = [&](std::string name, std::string_view title, std::string_view note) -> Node& {
    const PopupFrame frame = AddPopupFrame(over, std::move(name), kFailSize, title);
    AddLocalizedParagraph(frame.body, "Note", note, Place::Stretch(50), kNoteSize);
    frame.close.onClick.Add(
        panel, [&panel, node = Ref<Node>(frame.root)] { panel.AnimatePanel(*node, false); });
    frame.root.SetActive(false);
    return frame.root;
  };
  panel.askGiftFailPanel = fail("AskGiftFailPanel", "FB_Gift_AskTitle", "FB_Gift_AllAsked");
  panel.sendGiftFailPanel = fail("SendGiftFailPanel", "FB_Gift_SendTitle", "FB_Gift_AllSent");

  FacebookGiftManager::Instance().panelChanged.Add(panel, [&panel] { panel.SetupLifePanel(); });
  PlayfabProfile::Instance().friendPictureArrived.Add(panel, [&panel] { panel.ShowPictures(); });
  FacebookFriendsList::Instance().friendsLoaded.Add(
      panel, [] { FacebookGiftManager::Instance().SetupLifePanel(); });
  // SetupLifePanel fills the rows but doesn't choose which of these three parts is visible, so the
  // no-internet note stays until ShowMainPanel chooses again.
  FacebookFriendsList::Instance().noReply.Add(panel, [&panel] {
    Show(panel.connectedBottomPanel, false);
    Show(panel.notConnectedBottomPanel, false);
    Show(panel.noInternetBottomPanel, true);
  });
  return panel;
}

void FriendGiftStart::OnStart() {
  // The reference is passed as a parameter and not captured, because a coroutine keeps its
  // parameters across co_await while the captures die with the temporary lambda. The loop has no
  // time limit and checks the login again on each tick.
  Run([](Ref<FriendGiftStart>) -> Routine {
    while (!MVPlayfabAPI::Instance().IsClientLoggedIn()) co_await NextTick();
    // The friends list draws the gift panel again as it comes; the lists wait for the panel.
    FacebookFriendsList::Instance().PopulateAllFriendsList();
    FacebookGiftManager::Instance().PopulateLists(false);
  }(*this));
}

// Exactly one of the three parts is shown: offline gives the no-internet note whatever the link
// state, online without Facebook gives the not-connected note, and online with it gives the rows.
// The rows are drawn at once from what is already known, before fresh lists are requested.
void FriendGiftPanel::ShowMainPanel() {
  const bool online = MVPlayfabAPI::Instance().IsClientLoggedIn();
  const bool linked = PlayerDataManager::Instance().isFBLinked;
  Show(connectedBottomPanel, online && linked);
  Show(notConnectedBottomPanel, online && !linked);
  Show(noInternetBottomPanel, !online);
  if (!online || !linked) return;
  SetupLifePanel();
  FacebookFriendsList::Instance().PopulateAllFriendsList();
  FacebookGiftManager::Instance().PopulateLists(true);
}

// Redraws both rows from the gift manager's present state, so it can be called repeatedly. Without
// a linked Facebook account it leaves everything as it was.
void FriendGiftPanel::SetupLifePanel() {
  if (!PlayerDataManager::Instance().isFBLinked) return;
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  const GiftRow askers = gifts.AskersRow();
  sendText->SetText(askers.caption);
  FillPictures(*sendProfileHolder, askers.friendIds, askers.badge);
  LayCaption(*sendText, !askers.friendIds.empty());

  const GiftRow senders = gifts.SendersRow();
  askText->SetText(senders.caption);
  FillPictures(*askProfileHolder, senders.friendIds, senders.badge);
  LayCaption(*askText, !senders.friendIds.empty());
  askButtonText->SetText(LocalizationManager::Instance().GetString(
      gifts.IsAccepting() ? "FB_GiftButton_Accept" : "FB_GiftButton_Ask"));
  // While an accept is waiting the button is off in either role. Otherwise Ask can be tapped, and
  // Accept can be tapped only if CanAccept agrees.
  askButton->interactable = !accepting_ && (!gifts.IsAccepting() || gifts.CanAccept());
}

// Draws the two rows again but updates the friend lists in place. Rebuilding those would tick
// every friend again and lose what the player had unticked.
void FriendGiftPanel::ShowPictures() {
  SetupLifePanel();
  for (Node* holder : {&*askFriendHolder, &*sendFriendHolder}) {
    for (FriendCartManager* row : holder->GetAllInChildren<FriendCartManager>()) {
      const FacebookFriendMV* f = FriendOf(row->info.playfabID);
      // Equal bytes mean the row already has this picture, so it isn't decoded again.
      if (!f || f->profilePic == row->info.profilePic) continue;
      row->info.profilePic = f->profilePic;
      row->photo->picture = PictureFromBytes(f->profilePic);
      row->photo->GetNode().SetActive(row->photo->picture != nullptr);
    }
  }
}

// Sets anchor and pivot as well as position and size, because the two places differ in all four
// and a half-applied one would land elsewhere.
void FriendGiftPanel::LayCaption(Text& caption, bool overPictures) {
  const Place& place = overPictures ? kRowCaptionOverPictures : kRowCaption;
  RectTransform& rect = RectOf(caption);
  rect.SetAnchor(place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
}

void FriendGiftPanel::FillPictures(Node& holder, const std::vector<std::string>& ids,
                                   const std::string& badge) {
  ClearChildren(holder);
  // The send animation switches the layout off, and new pictures need it on to be set side by
  // side.
  holder.Require<RowLayout>().SetEnabled(true);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // An id without a known friend still gets its ring, with no photo in it, so the number of
    // pictures matches the number of ids.
    const FacebookFriendMV* f = FriendOf(ids[i]);
    AddFriendPicture(holder, "Friend" + std::to_string(i), f ? f->profilePic : "",
                     {.size = kPictureSize});
    if (i + 1 == ids.size() && !badge.empty()) {
      // The ring just added is the holder's newest child. The disc and the count go on top of it,
      // so with four ids and a badge the fourth picture carries the count.
      Node& last = *holder.Children().back();
      AddImage(last, "BadgeMarker", "ui/round_purple", Place::Stretch(12));
      AddLabel(last, "Count", badge, kBadge, 44, TextStyles::kOnBlue);
    }
  }
}

// Rebuilds the list with one row per id, found in the friends list. CheckToggles is connected to
// each row, so a tick updates the confirm button and the "all" box.
void FriendGiftPanel::FillRows(Node& holder, const std::vector<std::string>& ids) {
  ClearChildren(holder);
  // The height follows the number of ids: three make 450, with rows starting at 0, -150 and -300.
  // Each row is 138 high, which leaves a gap of 12 before the next.
  holder.Require<RectTransform>().SetSizeDelta(
      {800, kFriendRowHeight * static_cast<float>(ids.size())});
  const auto& friends = FacebookFriendsList::Instance()._allFriends;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto found = friends.find(ids[i]);
    if (found == friends.end()) continue;
    Node& row = AddRect(holder, "Friend" + std::to_string(i),
                        {Anchor::Top,
                         {0, -kFriendRowHeight * static_cast<float>(i)},
                         {800, kFriendRowHeight - 12},
                         {0.5f, 1}})
                    .GetNode();
    AddPanel(row, "Well", "ui/well_cream", Place::Stretch());
    FriendCartManager& cart = row.Add<FriendCartManager>();
    cart.info = found->second;
    // The friends list's copy was made before the picture arrived.
    if (const FacebookFriendMV* f = FriendOf(ids[i])) cart.info.profilePic = f->profilePic;
    // The picture and the name are created empty because SetValues fills both from info below.
    cart.photo =
        AddFriendPicture(row, "Picture", "", {Anchor::Left, {20, 0}, {110, 110}, {0, 0.5f}});
    cart.name = AddLabel(row, "Name", "", {Anchor::Left, {150, 0}, {480, 90}, {0, 0.5f}},
                         kFriendNameSize, TextStyles::kOnCream);
    cart.name->format.Edit().alignment = TextAlignment::Left;
    cart._toggle = AddToggle(row, "Tick" + std::to_string(i), "ui/well_dark", "ui/check",
                             {Anchor::Right, {-30, 0}, {90, 90}, {1, 0.5f}});
    cart._toggle->SetOnWithoutNotify(true);
    cart.SetValues([this](bool val) { CheckToggles(val); });
  }
}

// Reads the ticks straight from the rows, so there is no separate selection to keep in step. The
// ids come back empty if nothing is ticked.
std::vector<std::string> FriendGiftPanel::Ticked(Node& holder) const {
  std::vector<std::string> ids;
  for (FriendCartManager* row : holder.GetAllInChildren<FriendCartManager>()) {
    if (row->_toggle->IsOn()) ids.push_back(row->info.playfabID);
  }
  return ids;
}

void FriendGiftPanel::ShowFriends(Node& noFriends, MVButton& confirm, Toggle& all) {
  // The panel may have been opened before any friend was known, with its note and a grey button.
  noFriends.SetActive(false);
  confirm.GetNode().Require<MvButtonSetup>().ChangeColor(ButtonColor::Green);
  confirm.interactable = true;
  // FillRows has just ticked the new rows, so "all" must match, even if it was left unticked the
  // last time.
  all.SetOnWithoutNotify(true);
}

void FriendGiftPanel::OpenLater(Node& panel) {
  After(kOpenAfter, [this, node = Ref<Node>(panel)] { AnimatePanel(*node, true); }).RealTime();
}

// The button has two roles. Lives waiting to be accepted come first; otherwise it opens the choose
// panel with its note if there are no friends, the fail panel if there are friends but no
// candidates, or the choose panel with its rows.
void FriendGiftPanel::MainPanelAskButtonHandler() {
  if (accepting_) return;
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  if (gifts.IsAccepting()) return Accept();
  if (FacebookFriendsList::Instance()._allFriends.empty()) {
    askFriendNoFriendPanel->SetActive(true);
    askFriendButton->GetNode().Require<MvButtonSetup>().ChangeColor(ButtonColor::Grey);
    askFriendButton->interactable = false;
    AnimatePanel(*askGiftPanel, true);
    return;
  }
  const std::vector<std::string> candidates = gifts.AskCandidates();
  if (candidates.empty()) return OpenLater(*askGiftFailPanel);
  FillRows(*askFriendHolder, candidates);
  ShowFriends(*askFriendNoFriendPanel, *askFriendButton, *askFriendAllToggle);
  OpenLater(*askGiftPanel);
}

// Takes the lives and holds the button until the server answers. The flag and the disabled button
// are set before the request goes out, so a second tap can't start another one.
void FriendGiftPanel::Accept() {
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  if (!gifts.CanAccept()) return;
  accepting_ = true;
  askButton->interactable = false;
  spinner_ = LoadingPopup::Show(ScreenOf(*over_));
  // Running out of time doesn't cancel the request. It replaces the spinner with a notice, and
  // accepting_ stays true until the answer arrives and EndWaiting takes the notice down.
  waitingTooLong_ = After(kServerWaitSeconds, [this] {
    if (spinner_) spinner_->KillObj();
    spinner_ = {};
    ShopNoConnectionPopup& shown = ShopNoConnectionPopup::Create(ScreenOf(*over_));
    shown.SetSign(Localized("FB_Gift_Accept_Sign"));
    shown.SetText(Localized("FB_Gift_Accept_Pending"));
    notice = shown;
  });
  // The result isn't looked at, so success and failure end the wait in the same way. The rows are
  // drawn from whatever the manager then holds.
  gifts.AcceptLives([panel = Ref<FriendGiftPanel>(*this)](bool) {
    if (!panel) return;
    // This has to come before SetupLifePanel, which reads accepting_ and would otherwise leave the
    // button disabled.
    panel->EndWaiting();
    panel->SetupLifePanel();
    // The player may have closed the lives popup while the notice was up.
    if (panel->GetNode().IsActiveInHierarchy()) panel->closeAll_();
  });
}

// Covers both endings. An early answer stops the timer, so the notice doesn't appear, and removes
// the spinner; a late one finds the spinner already gone and hides the notice.
void FriendGiftPanel::EndWaiting() {
  accepting_ = false;
  waitingTooLong_.Kill();
  if (spinner_) spinner_->KillObj();
  spinner_ = {};
  if (notice) notice->HideSettingsPopup();
}

// Friends who have asked are answered directly, with no list to choose from. Without askers, the
// button leads to a list of friends to send to, or to the fail panel if there are no candidates.
void FriendGiftPanel::MainPanelSendButtonHandler() {
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  if (!gifts._dailyLists.giftAskers.empty()) {
    // The answer may come after the menu, and the panel with it, is gone.
    gifts.AnswerAskers([panel = Ref<FriendGiftPanel>(*this)] {
      if (!panel) return;
      // The askers' pictures fly off, the last one first.
      Node& holder = *panel->sendProfileHolder;
      // With the layout still on, the remaining pictures would shift as others were destroyed.
      // Off, they keep their places while they shrink.
      holder.Require<RowLayout>().SetEnabled(false);
      // The pictures are collected first because the animation destroys them, which changes the
      // holder's children.
      std::vector<Ref<Node>> pictures;
      for (const auto& child : holder.Children()) pictures.emplace_back(child.get());
      const int n = static_cast<int>(pictures.size());
      for (int s = 0; s < n; ++s) {
        Ref<Node> picture = pictures[s];
        // With three pictures and a duration d, the third starts at once, the second after 0.25 d
        // and the first after 0.5 d.
        panel->Tween(*picture)
            .Scale(0, panel->sendAnimationDuration)
            .Ease(Ease::InBack)
            .Delay(0.25f * panel->sendAnimationDuration * static_cast<float>(n - 1 - s))
            .OnComplete([picture] {
              if (picture) picture->Destroy();
            });
      }
      panel->sendText->SetText(LocalizationManager::Instance().GetString("FB_Gift_Send"));
      // Once the last picture has gone, the words come down to the middle of the row.
      panel->After(0.25f * panel->sendAnimationDuration * static_cast<float>(n),
                   [panel] { LayCaption(*panel->sendText, false); });
    });
    return;
  }
  if (FacebookFriendsList::Instance()._allFriends.empty()) {
    sendFriendNoFriendPanel->SetActive(true);
    sendFriendButton->GetNode().Require<MvButtonSetup>().ChangeColor(ButtonColor::Grey);
    sendFriendButton->interactable = false;
    OpenLater(*sendGiftPanel);
    return;
  }
  const std::vector<std::string> candidates = gifts.SendCandidates();
  if (candidates.empty()) return OpenLater(*sendGiftFailPanel);
  FillRows(*sendFriendHolder, candidates);
  ShowFriends(*sendFriendNoFriendPanel, *sendFriendButton, *sendFriendAllToggle);
  OpenLater(*sendGiftPanel);
}

// With nothing ticked, no request is made and the panel stays open. Otherwise it closes when the
// manager calls back, not at the tap, and the callback first checks that the gift panel still
// exists.
void FriendGiftPanel::PopupAskButtonHandler() {
  const std::vector<std::string> ids = Ticked(*askFriendHolder);
  if (ids.empty()) {
    LogDebug("You have selected no friends.");
    return;
  }
  FacebookGiftManager::Instance().Ask(ids, [panel = Ref<FriendGiftPanel>(*this)] {
    if (panel) panel->AnimatePanel(*panel->askGiftPanel, false);
  });
}

void FriendGiftPanel::PopupSendButtonHandler() {
  const std::vector<std::string> ids = Ticked(*sendFriendHolder);
  if (ids.empty()) {
    LogDebug("You have selected no friends.");
    return;
  }
  FacebookGiftManager::Instance().Send(ids, [panel = Ref<FriendGiftPanel>(*this)] {
    if (panel) panel->AnimatePanel(*panel->sendGiftPanel, false);
  });
}

// Moves one sub-panel in or out and swaps the darkness with the popup's own. The popup's fade is
// fetched on each call and may be null, in which case only the front darkness moves.
void FriendGiftPanel::AnimatePanel(Node& panel, bool animateIn) {
  Image& fade = *secondaryFadePanel;
  Image* main = mainFade_ ? mainFade_() : nullptr;
  // Tweens from an earlier call may still be running on these targets and would pull against the
  // new ones, for instance when a panel is closed while it is still growing.
  KillTweensOf(panel);
  KillTweensOf(fade);
  if (main) KillTweensOf(*main);
  if (animateIn) {
    // The darkness behind the lives popup clears as the one in front of it comes. The backdrop
    // stays on, under the sub-panel's darkness, which takes the taps meanwhile.
    if (main) Tween(*main).Fade(0, kMainFadeOutSeconds);
    fade.color = kFadeClear;
    fade.GetNode().SetActive(true);
    // The order matters: the darkness goes last among its siblings, then the panel goes after it.
    // Reversed, the darkness would cover the panel.
    fade.GetNode().SetAsLastSibling();
    panel.SetAsLastSibling();
    Tween(fade).Color(kFadePanelColor, kFadeInSeconds);
    // Set to zero before the panel is activated, or it would show at its old scale during the 0.1
    // s delay.
    panel.SetLocalScale(0);
    panel.SetActive(true);
    Tween(panel).Scale(1, kPanelGrowSeconds).Delay(kPanelDelay);
    return;
  }
  if (main) {
    main->color.Edit().a = 0;
    Tween(*main).Fade(kFadePanelColor.a, kFadeInSeconds);
  }
  Tween(fade).Color(kFadeClear, kSecondaryFadeOutSeconds).OnComplete([fade = Ref<Image>(fade)] {
    if (fade) fade->GetNode().SetActive(false);
  });
  // A close may interrupt the growth, so the shrink starts from full size. It stops at 0.3 and the
  // panel is then switched off; the next opening begins from zero again.
  panel.SetLocalScale(1);
  Tween(panel)
      .Scale(kPanelShrunk, kPanelShrinkSeconds)
      .Delay(kPanelDelay)
      .Ease(Ease::InBack)
      .OnComplete([node = Ref<Node>(panel)] {
        if (node) node->SetActive(false);
      });
}

// Brings the confirm button and the "all" box into line after a tick changes; val is the new state
// of that tick. With three rows, ticking the second leaves "all" off because one is still missing,
// and ticking the third turns it on. Unticking the last ticked row turns off both "all" and the
// confirm button.
void FriendGiftPanel::CheckToggles(bool val) {
  // One handler serves both lists, so the visible one is taken as the list being edited. A holder
  // counts as active only while the panel around it is.
  const bool asking = askFriendHolder->IsActiveInHierarchy();
  Node& holder = asking ? *askFriendHolder : *sendFriendHolder;
  MVButton& confirm = asking ? *askFriendButton : *sendFriendButton;
  Toggle& all = asking ? *askFriendAllToggle : *sendFriendAllToggle;
  const auto rows = holder.GetAllInChildren<FriendCartManager>();
  const bool every = std::ranges::all_of(rows, [](auto* r) { return r->_toggle->IsOn(); });
  const bool any = std::ranges::any_of(rows, [](auto* r) { return r->_toggle->IsOn(); });
  if (val) {
    // Set without notifying, because the box's own handler would copy its state onto the rows and
    // wipe a partial choice.
    all.SetOnWithoutNotify(every);
    confirm.interactable = true;
  } else if (!any) {
    confirm.interactable = false;
    all.SetOnWithoutNotify(false);
  } else {
    confirm.interactable = true;
  }
}

}  // namespace mv
