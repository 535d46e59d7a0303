#include "platform/platform.h"

#include "engine/content/json.h"
#include "engine/engine.h"
#include "platform/secrets.h"

namespace mv {
namespace {

Platform* current = nullptr;

}  // namespace

void Settings::Fields(JsonFields& field) {
  field("probeUrl", probeUrl);
  field("serverUrl", serverUrl);
  field("accountServerUrl", accountServerUrl);
  field("accountTokenKey", accountTokenKey);
  field("accountServerLogin", accountServerLogin);
  field("privacyUrl", privacyUrl);
  field("storeUrl", storeUrl);
  field("termsUrl", termsUrl);
  field("levelCompleteToken", levelCompleteToken);
  field("supportUrl", supportUrl);
  field("supportMail", supportMail);
  field("socialPageUrl", socialPageUrl);
  field("photoPageUrl", photoPageUrl);
  field("videoChannelUrl", videoChannelUrl);
  field("messagePageUrl", messagePageUrl);
  field("websiteUrl", websiteUrl);
  field("rewardedVideo", rewardedVideo);
  field("store", store);
  field("cheatWord", cheatWord);
  field("tileValueOverlay", tileValueOverlay);
  field("tileValueOrangutan", tileValueOrangutan);
  // A developer's setting, which no player needs: a code of another shape than a text leaves the
  // hot spots off with a warning, as a text of the wrong shape does, and the game starts.
  if (field.IsReading() && field.EnterKey("cheatCode")) {
    if (field.Peek() == JsonFields::Kind::String) {
      field.Scalar(cheatCode);
    } else {
      cheatCode.clear();
      LogWarning(
          "settings.json's cheatCode is not a text of decimal digits; the menu's hot spots "
          "are off");
    }
    field.Leave();
  } else if (!field.IsReading()) {
    field("cheatCode", cheatCode);
  }
}

std::string Platform::GameVersion() { return MISTVALE_VERSION; }

PlatformBinding::PlatformBinding(Platform& platform) {
  current = &platform;
  ForgetSecretsInMemory();
}
PlatformBinding::~PlatformBinding() { current = nullptr; }

void PlatformBinding::Follow(Engine& engine) {
  // Before the tick's updates: the lives timer fills the lives at the very moment their reminder
  // falls due, and its cancel would otherwise come first.
  engine.inputRead.Add(*this,
                       [] { current->notifications->Deliver(current->clock->UnixMilliseconds()); });
  engine.tickEnded.Add(*this, [] {
    current->clock->Tick();
    current->preferences.Commit();
  });
}

Platform& ThePlatform() {
  if (!current) throw std::logic_error("no platform is bound");
  return *current;
}

}  // namespace mv
