#include "backend/social/identity_dialog.h"

#include "backend/client/backend_client.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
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
constexpr float kVisibleRows = 4;
constexpr float kTextSize = 52;
constexpr float kNoteSize = 44;

}  // namespace

void IdentityDialogLayer::Show(IdentityKind kind,
                               std::function<void(const IdentityChoice&)> choose) {
  RootCanvas& canvas = AddCanvas(TheWorld().Persistent(), "IdentityDialog", kOverEverything);
  IdentityDialogLayer& dialog = canvas.GetNode().Add<IdentityDialogLayer>();
  dialog.choose_ = std::move(choose);
  dialog.kind_ = kind;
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
  body_ = frame.body.GetNode();
  AddLocalizedParagraph(frame.body, "Pick", games ? "gameServicesLoginPick" : "socialLoginPick",
                        {Anchor::Top, {0, -110}, {800, 180}}, kNoteSize);
  AddLocalizedLabel(frame.body, "NewNameCaption", "socialLoginNewName",
                    {Anchor::Bottom, {0, 330}, {780, 70}}, kNoteSize, TextStyles::kOnCream);
  newName_ = AddTextField(frame.body, "NewName", "ui/well_cream",
                          {Anchor::Bottom, {0, 240}, {780, 110}}, kTextSize, TextStyles::kOnCream);
  newName_->byteLimit = api::kMostSocialNameBytes;
  MVButton& create = AddStyledButton(frame.body, "Create", ButtonColor::Green, "socialLoginCreate",
                                     {Anchor::Bottom, {0, 95}});
  create.realTime = true;
  frame.close.realTime = true;
  create.onClick.Add(*this, [this] {
    newName_->EndEditing();
    std::string name = newName_->GetText();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    if (!name.empty()) Choose({.newName = name});
  });
  frame.close.onClick.Add(*this, [this] { Choose({}); });
  const auto unread = [this](const BackendError& error) {
    LogWarning("identity dialog: the identities could not be read: {}", error.Report());
    Note("Unreachable", "socialLoginUnreachable");
  };
  if (games) {
    BackendClient::Instance().Send(
        api::kGameServicesPlayers, api::Empty{}, *this,
        [this](const api::GameServicesPlayers& reply) {
          std::vector<api::SocialIdentity> identities;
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
  content.SetSizeDelta({800, kRowHeight * static_cast<float>(identities.size())});
  for (std::size_t i = 0; i < identities.size(); ++i) {
    const float y = -kRowHeight * static_cast<float>(i);
    Node& row = AddRect(content, "Identity" + std::to_string(i),
                        {Anchor::Top, {0, y}, {800, kRowHeight - 10}, {0.5f, 1}})
                    .GetNode();
    AddPanel(row, "Well", "ui/well_cream", Place::Stretch());
    AddLabel(row, "Name", identities[i].name, {Anchor::Left, {30, 0}, {470, 90}, {0, 0.5f}},
             kTextSize, TextStyles::kOnCream)
        .format.alignment = TextAlignment::Left;
    MVButton& logIn = AddStyledButton(row, "LogIn", ButtonColor::Blue, "socialLoginAs",
                                      {Anchor::Right, {-20, 0}, {250, 100}, {1, 0.5f}});
    logIn.realTime = true;
    logIn.onClick.Add(*this, [this, id = identities[i].id] { Choose({.pickId = id}); });
  }
}

void IdentityDialogLayer::Choose(const IdentityChoice& choice) {
  if (!choose_) return;
  const auto choose = std::exchange(choose_, {});
  Time().scale = scaleBefore_;
  if (scene_) {
    if (PopupHost* host = PopupHost::ExistingOf(*scene_)) host->RemoveBackButtonAction(*this);
  }
  GetNode().Destroy();
  choose(choice);
  // The network's screens are gone, as when the app comes back from another's.
  ThePlatform().pauseChanged.Emit(false);
}

}  // namespace mv
