/*
 * Draws the login dialog, hands the player's choice to a `Chooser` and closes or stays open by its
 * answer. `Show` stops the clock, registers the back key and builds the picking form, which leads
 * to `Choose` directly with a new name, or through `AskPassword` with a listed identity. An empty
 * answer closes the dialog, and a label key goes to `Refuse` for another try. `choose_` is emptied
 * as the dialog closes and so marks it as open, while `waiting_` holds back further choices until
 * the answer comes.
 */
#include "backend/social/identity_dialog.h"

#include "backend/client/backend_client.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/builders.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "platform/platform.h"
#include "server/api/game_services.h"

namespace mv {
namespace {

/// Over the popups and the loading curtain: nothing of the game is reached while it shows.
constexpr Sorting kOverEverything{Layer::Loading, 950};
constexpr Vec2 kFrame{920, 1320};
constexpr float kRowHeight = 130;
constexpr float kFirstRow = -300;
/// The top of the list, below the note.
constexpr float kListTop = -240;
// Three rows of 130 make a window 390 high. It starts at -240 and so ends at -630; a fourth
// identity is reached by scrolling.
constexpr float kVisibleRows = 3;
constexpr float kTextSize = 52;
constexpr float kNoteSize = 44;
constexpr float kRefusalSize = 40;
/// A refusal in red ink on the cream, beside the brown of the notes.
constexpr TextStyle kRefusal{.faceColor = Color::Hex(0xc0262e)};

}  // namespace

void IdentityDialogLayer::Show(IdentityKind kind, Chooser choose) {
  // The canvas hangs on the persistent node and not on the active scene, so the dialog does not
  // belong to the scene it was opened over.
  RootCanvas& canvas = AddCanvas(TheWorld().Persistent(), "IdentityDialog", kOverEverything);
  IdentityDialogLayer& dialog = canvas.GetNode().Add<IdentityDialogLayer>();
  dialog.choose_ = std::move(choose);
  dialog.kind_ = kind;
  // The scale is read before it is set to 0, so `Close` puts back the value that was in force,
  // which need not be 1.
  dialog.scaleBefore_ = Time().scale;
  Time().scale = 0;
  // The back key closes the dialog first, whatever the scene below has open.
  if (Node* scene = TheWorld().ActiveScene()) {
    dialog.scene_ = *scene;
    PopupHost::Of(*scene).AddNewBackButtonAction(dialog, [&dialog] { dialog.Choose({}); });
  }
  dialog.Build();
}

void IdentityDialogLayer::Build() {
  AddFill(GetNode(), "Backdrop", Color{0, 0, 0, 0.78f});
  const bool games = kind_ == IdentityKind::GameServices;
  const PopupFrame frame = AddPopupFrame(GetNode(), "Frame", kFrame,
                                         games ? "gameServicesLoginTitle" : "socialLoginTitle");
  picking_ = AddRect(frame.body, "Picking", Place::Stretch()).GetNode();
  body_ = *picking_;
  Node& picking = *picking_;
  AddLocalizedParagraph(picking, "Pick", games ? "gameServicesLoginPick" : "socialLoginPick",
                        {Anchor::Top, {0, -110}, {800, 180}}, kNoteSize);
  AddLocalizedLabel(picking, "NewNameCaption", "socialLoginNewName",
                    {Anchor::Bottom, {0, 530}, {780, 60}}, kNoteSize, TextStyles::kOnCream);
  newName_ = AddTextField(picking, "NewName", "ui/well_cream",
                          {Anchor::Bottom, {0, 450}, {780, 100}}, kTextSize, TextStyles::kOnCream);
  // The limits of both fields count bytes, while the shortest password that `Choose` accepts is
  // counted in characters.
  newName_->byteLimit = api::kMostSocialNameBytes;
  AddLocalizedLabel(picking, "NewPasswordCaption", "socialLoginNewPassword",
                    {Anchor::Bottom, {0, 345}, {780, 60}}, kNoteSize, TextStyles::kOnCream);
  newPassword_ =
      AddTextField(picking, "NewPassword", "ui/well_cream", {Anchor::Bottom, {0, 265}, {780, 100}},
                   kTextSize, TextStyles::kOnCream);
  newPassword_->hidden = true;
  newPassword_->byteLimit = api::kMostPasswordBytes;
  MVButton& create = AddStyledButton(picking, "Create", ButtonColor::Green, "socialLoginCreate",
                                     {Anchor::Bottom, {0, 95}});
  // The buttons of this dialog are switched to real time because the game's clock stands at scale
  // 0 as long as it is open.
  create.realTime = true;
  frame.close.realTime = true;
  create.onClick.Add(*this, [this] {
    newName_->EndEditing();
    newPassword_->EndEditing();
    // Spaces are cut from both ends, so "  Ann Lee " becomes "Ann Lee". A name of nothing but
    // spaces ends up empty, and the press does nothing. The password is passed on exactly as
    // typed.
    std::string name = newName_->GetText();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    if (name.empty()) return;
    Choose({.newName = name, .password = newPassword_->GetText()});
  });
  frame.close.onClick.Add(*this, [this] { Choose({}); });
  // Shared by both requests below. Just the list is replaced by a note; the form for a new name
  // stays usable.
  const auto unread = [this](const BackendError& error) {
    LogWarning("identity dialog: the identities could not be read: {}", error.Report());
    Note("Unreachable", "socialLoginUnreachable");
  };
  if (games) {
    BackendClient::Instance().Send(
        api::kGameServicesPlayers, api::Empty{}, *this,
        [this](const api::GameServicesPlayers& reply) {
          std::vector<api::SocialIdentity> identities;
          // The game services' players are turned into social identities, so `List` and
          // `AskPassword` serve both kinds of dialog.
          for (const api::GameServicesPlayer& player : reply.players) {
            identities.push_back({player.id, player.name});
          }
          List(identities);
        },
        unread);
    return;
  }
  BackendClient::Instance().Send(
      api::kSocialIdentities, api::Empty{}, *this,
      [this](const api::SocialIdentities& reply) { List(reply.identities); }, unread);
}

void IdentityDialogLayer::Note(std::string name, std::string_view key) {
  AddLocalizedLabel(*body_, std::move(name), key, {Anchor::Top, {0, kFirstRow}, {780, 90}},
                    kTextSize, TextStyles::kOnCream);
}

void IdentityDialogLayer::List(const std::vector<api::SocialIdentity>& identities) {
  if (identities.empty()) {
    Note("None", "socialLoginNone");
    return;
  }
  // A window of a few rows above the new name's field, which scrolls when the server knows more.
  ScrollView& scroll =
      AddScrollView(*body_, "Identities",
                    {Anchor::Top, {0, kListTop}, {800, kVisibleRows * kRowHeight}, {0.5f, 1}});
  RectTransform& content = *scroll.content;
  // The content's height follows the number of rows: five identities give 650, more than the
  // window's 390, so the list scrolls.
  content.SetSizeDelta({800, kRowHeight * static_cast<float>(identities.size())});
  for (std::size_t i = 0; i < identities.size(); ++i) {
    // Row `i` hangs 130 times `i` below the content's top, so the third one, with `i` = 2, starts
    // at -260. A row is 120 high, which leaves a gap of 10 before the next.
    const float y = -kRowHeight * static_cast<float>(i);
    Node& row = AddRect(content, "Identity" + std::to_string(i),
                        {Anchor::Top, {0, y}, {800, kRowHeight - 10}, {0.5f, 1}})
                    .GetNode();
    AddPanel(row, "Well", "ui/well_cream", Place::Stretch());
    AddLabel(row, "Name", identities[i].name, {Anchor::Left, {30, 0}, {470, 90}, {0, 0.5f}},
             kTextSize, TextStyles::kOnCream)
        .format.Edit()
        .alignment = TextAlignment::Left;
    MVButton& logIn = AddStyledButton(row, "LogIn", ButtonColor::Blue, "socialLoginAs",
                                      {Anchor::Right, {-20, 0}, {250, 100}, {1, 0.5f}});
    logIn.realTime = true;
    // The identity is copied into the callback, because `identities` belongs to the reply handler
    // and is gone by the time the button is pressed.
    logIn.onClick.Add(*this, [this, identity = identities[i]] { AskPassword(identity); });
  }
}

void IdentityDialogLayer::AskPassword(const api::SocialIdentity& identity) {
  if (asking_) asking_->Destroy();
  picking_->SetActive(false);
  // The panel becomes a sibling of `picking_`, not its child, since a child would be hidden along
  // with the form.
  Node& asking = AddRect(*picking_->Parent(), "Asking", Place::Stretch()).GetNode();
  asking_ = asking;
  AddLabel(asking, "Name", identity.name, {Anchor::Top, {0, -170}, {780, 100}}, 64,
           TextStyles::kOnCream);
  AddLocalizedLabel(asking, "PasswordCaption", "socialLoginPassword",
                    {Anchor::Top, {0, -300}, {780, 60}}, kNoteSize, TextStyles::kOnCream);
  password_ = AddTextField(asking, "Password", "ui/well_cream",
                           {Anchor::Top, {0, -400}, {780, 110}}, kTextSize, TextStyles::kOnCream);
  password_->hidden = true;
  password_->byteLimit = api::kMostPasswordBytes;
  password_->Focus();
  MVButton& logIn = AddStyledButton(asking, "LogInWithPassword", ButtonColor::Blue, "socialLoginAs",
                                    {Anchor::Bottom, {0, 260}});
  logIn.realTime = true;
  logIn.onClick.Add(*this, [this, id = identity.id] {
    password_->EndEditing();
    // An empty password sends nothing. The minimum length is checked in `Choose` for new names
    // alone, so a short password for a listed identity does go out.
    if (!password_->GetText().empty()) Choose({.pickId = id, .password = password_->GetText()});
  });
  MVButton& back = AddStyledButton(asking, "Back", ButtonColor::Green, "socialLoginBack",
                                   {Anchor::Bottom, {0, 95}});
  back.realTime = true;
  back.onClick.Add(*this, [this] {
    // Going back is held off while a choice is being weighed, so that a refusal still finds the
    // panel it belongs to.
    if (waiting_) return;
    asking_->Destroy();
    // `Refuse` looks at this reference to decide where its line goes; once it is empty, refusals
    // appear on the picking form again.
    asking_ = {};
    picking_->SetActive(true);
  });
}

void IdentityDialogLayer::Refuse(std::string_view key) {
  // The previous refusal is removed first, so that repeated tries do not stack their lines on top
  // of each other.
  if (Node* before = GetNode().Find("Refusal")) before->Destroy();
  if (asking_) {
    AddLocalizedLabel(*asking_, "Refusal", key, {Anchor::Top, {0, -520}, {780, 90}}, kRefusalSize,
                      kRefusal);
    return;
  }
  // In place of the password's caption, whose rule it repeats in red.
  if (Node* caption = picking_->Find("NewPasswordCaption")) caption->SetActive(false);
  AddLocalizedLabel(*picking_, "Refusal", key, {Anchor::Bottom, {0, 345}, {780, 60}}, kRefusalSize,
                    kRefusal);
}

void IdentityDialogLayer::Choose(const IdentityChoice& choice) {
  // Closing comes through here too, so the back key and the close button also do nothing while an
  // answer is awaited. Once the dialog has closed, `choose_` is empty and a late press ends here.
  if (!choose_ || waiting_) return;
  if (!choice.pickId && !choice.newName) {
    // `Close` destroys the node this dialog sits on, so the chooser is moved to a local that
    // outlives it. By the time it hears the empty choice the clock is running again, and its
    // answer has no dialog left to act on.
    const auto choose = std::exchange(choose_, {});
    Close();
    choose(choice, [](std::string_view) {});
    return;
  }
  // The password is decoded to count characters and not bytes: "äöü" counts as 3, though it takes
  // 6 bytes. This refusal comes before `waiting_` is set and sends nothing, so the player can try
  // again at once.
  if (choice.newName && DecodeUtf8(choice.password).size() < api::kFewestPasswordCharacters) {
    Refuse("socialLoginShortPassword");
    return;
  }
  // Set before the call, because the chooser may answer from inside it. Set afterwards, the flag
  // would stay on after such an answer and block the dialog.
  waiting_ = true;
  choose_(choice, [dialog = GetHandle(), this](std::string_view refusal) {
    // The answer may come long after the question, so the handle is checked before anything of
    // `this` is touched. The test of `choose_` drops a second answer after the dialog has closed.
    if (!dialog.IsAlive() || !choose_) return;
    waiting_ = false;
    if (refusal.empty()) {
      choose_ = {};
      Close();
      return;
    }
    if (password_) {
      // The refused password is cleared and its field takes the focus, ready for the next try.
      password_->SetText("");
      password_->Focus();
    }
    Refuse(refusal);
  });
}

void IdentityDialogLayer::Close() {
  Time().scale = scaleBefore_;
  // This is the scene in which `Show` registered the back key, which need not be the active one
  // any more; the action has to be removed from that same scene's host.
  if (scene_) {
    if (PopupHost* host = PopupHost::ExistingOf(*scene_)) host->RemoveBackButtonAction(*this);
  }
  GetNode().Destroy();
  // The network's screens are gone, as when the app comes back from another's.
  ThePlatform().pauseChanged.Emit(false);
}

}  // namespace mv
