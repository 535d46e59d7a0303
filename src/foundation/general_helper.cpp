/*
 * Answers game-wide questions about the screen, the canvas in use and the legal pages, and keeps
 * the cheats flag. A switch of the flag changes the member, then the stored preference, and then
 * tells the one program-wide hook, so a hook that asks back sees the new state.
 */
#include "foundation/general_helper.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/game_pages.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

// Just under 9:16, which is 0.5625: a 1080 by 1920 screen is not tall, while 1080 by 2340, about
// 0.46, is.
constexpr float kTallAspect = 0.56f;

// The suffixes do not all repeat the language code: "es" gives "-sp". A language without a row,
// English included, gets no suffix.
constexpr std::pair<std::string_view, std::string_view> kLegalPageSuffixes[] = {
    {"tr", "-tr"}, {"de", "-de"}, {"fr", "-fr"}, {"es", "-sp"}, {"pt", "-pt"}};

void OpenPage(const std::string& url) {
  if (!url.empty()) ThePlatform().links->Open(url);
}

// Being local, the hook is built on first use, so it can be set before any helper exists.
std::function<void(bool)>& CheatsHook() {
  static std::function<void(bool)> hook;
  return hook;
}

void TellCheats(bool on) {
  // Calling an empty std::function would throw.
  if (CheatsHook()) CheatsHook()(on);
}

}  // namespace

void GeneralHelper::OnCreate() {
  // A new run starts with developer mode off until its flag is restored.
  TellCheats(false);
  ThePlatform().lowMemory.Add(*this, [] { LogWarning("Warning: Low memory"); });
}

float GeneralHelper::GetSafeAreaBottomHeight() const { return TheScreen().bottomInset; }
float GeneralHelper::GetSafeAreaTopHeight() const { return TheScreen().topInset; }
bool GeneralHelper::IsTallScreen() const { return TheScreen().Aspect() < kTallAspect; }

// The first match in root order wins. The persistent root is passed over, and so is a canvas under
// a switched-off parent.
Node* GeneralHelper::GetActiveCanvas() const {
  for (const auto& root : TheWorld().Roots()) {
    if (root.get() == &TheWorld().Persistent()) continue;
    for (const RootCanvas* candidate : root->GetAllInChildren<RootCanvas>()) {
      Node& canvas = candidate->GetNode();
      const bool isWanted = isFortuneTowerScreenActive ? canvas.name == kFortuneTowerCanvas
                                                       : canvas.name != kHelpDeskCanvas;
      if (isWanted && canvas.IsActiveInHierarchy()) return &canvas;
    }
  }
  return nullptr;
}

void GeneralHelper::ActivateCheats() {
  ThePlatform().events->Record(EventChannel::CrashMetadata, "CheatActive", "True");
  cheatActive_ = true;
  Prefs().SetInt(kCheatsActiveKey, 1);
  TellCheats(true);
}

void GeneralHelper::DeActivateCheats() {
  cheatActive_ = false;
  Prefs().SetInt(kCheatsActiveKey, 0);
  TellCheats(false);
}

void GeneralHelper::SetCheatsHook(std::function<void(bool)> hook) {
  CheatsHook() = std::move(hook);
}

bool GeneralHelper::IsCheatWord(std::string_view name) {
  const std::string& word = ThePlatform().settings.cheatWord;
  return !word.empty() && name == word;
}

// The servers keep time stamps in 32 bits.
std::int64_t GeneralHelper::GetTimeStamp() { return static_cast<std::int32_t>(UnixNow()); }

void GeneralHelper::ShowPrivacy() const { OpenPage(GamePageUrl(GamePage::Privacy)); }
void GeneralHelper::ShowTerms() const { OpenPage(GamePageUrl(GamePage::Terms)); }

std::string GeneralHelper::GetSuffixOfURL() const {
  const std::string current = PlayerDataManager::Instance().GetLanguage();
  for (const auto& [language, suffix] : kLegalPageSuffixes) {
    if (language == current) return std::string(suffix);
  }
  return "";
}

}  // namespace mv
