/*
 * Settles which server address the game uses and, if the settings name none, runs a server inside
 * the process. In that case the storage folder is made and filled from the build before the server
 * starts on it, and its address is then written into the settings. The clock and test-operation
 * calls reach only that embedded server and do nothing when there is none.
 */
#include "app/game_server.h"

#include <filesystem>

#include "foundation/general_helper.h"
#include "server/api/routes.h"
#include "server/running_server.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// The order of the arguments counts: `b` is stale if it is missing, has another size or is older
// than `a`. A copy that is newer than its source and equal in size is left alone, even if its
// bytes differ.
bool Differs(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (!fs::is_regular_file(b, error)) return true;
  return fs::file_size(a, error) != fs::file_size(b, error) ||
         fs::last_write_time(a, error) > fs::last_write_time(b, error);
}

}  // namespace

void MirrorFiles(const std::string& source, const std::string& target) {
  std::error_code error;
  if (!fs::is_directory(source, error)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    const fs::path to = fs::path(target) / fs::relative(entry.path(), source);
    if (!Differs(entry.path(), to)) continue;
    fs::create_directories(to.parent_path());
    fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
  }
}

GameServer::GameServer(const std::string& dataFolder, const std::string& contentFolder,
                       Settings& settings) {
  if (settings.serverUrl.empty()) {
    // Creating `storage` also creates its parent, where the database file goes.
    const fs::path folder = fs::path(dataFolder) / "server";
    const fs::path storage = folder / "storage";
    fs::create_directories(storage);
    // The content that the game downloads comes with the build, as a server's storage would
    // hold it.
    MirrorFiles((fs::path(contentFolder).parent_path() / "content-storage").string(),
                storage.string());
    embedded_ =
        std::make_unique<server::EmbeddedServer>((folder / "server.db").string(), storage.string());
    settings.serverUrl = embedded_->Url();
    // The hook captures `this`, so the destructor has to clear it before the object goes.
    GeneralHelper::SetCheatsHook([this](bool on) { SetTestOperations(on); });
  }
  while (!settings.serverUrl.empty() && settings.serverUrl.back() == '/') {
    settings.serverUrl.pop_back();
  }
  if (settings.probeUrl.empty()) settings.probeUrl = settings.serverUrl + std::string(api::kProbe);
}

GameServer::~GameServer() {
  if (embedded_) GeneralHelper::SetCheatsHook({});
}

void GameServer::SetTestOperations(bool on) const {
  if (embedded_) embedded_->SetTestOperations(on);
}

void GameServer::SetClock(std::int64_t utcMs) {
  if (embedded_) embedded_->SetClock(utcMs);
}

void GameServer::AdvanceClock(std::int64_t ms) {
  if (embedded_) embedded_->AdvanceClock(ms);
}

}  // namespace mv
