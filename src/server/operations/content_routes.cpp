// Files of the content storage, through links that a session asks for and that serve the file
// for a short while to whoever holds them. Keys are plain relative paths that stay inside the
// storage folder.

#include <filesystem>

#include "server/json_routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr int kLinkSeconds = 600;
constexpr std::size_t kMostKeyBytes = 512;

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

/// The file of `key` in the storage folder, if the key is plain and the file is there. Names may
/// not climb out, and a link inside the folder may not lead out of it either.
std::optional<std::filesystem::path> StoredFile(const std::filesystem::path& storage,
                                                std::string_view key) {
  if (key.empty() || key.size() > kMostKeyBytes) return std::nullopt;
  std::size_t start = 0;
  while (start <= key.size()) {
    const std::size_t end = std::min(key.find('/', start), key.size());
    if (!IsPlainName(key.substr(start, end - start))) return std::nullopt;
    start = end + 1;
  }
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(storage, error);
  if (error) return std::nullopt;
  const std::filesystem::path file = std::filesystem::canonical(root / key, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto [rootEnd, fileAt] = std::ranges::mismatch(root, file);
  if (rootEnd != root.end()) return std::nullopt;
  return file;
}

api::ContentLink LinkTo(Call& call, const api::ContentLinkRequest& in) {
  if (!StoredFile(call.context.settings.storage, in.key)) {
    throw ApiError(api::ErrorCode::kContentNotFound, "there is no such file in the storage");
  }
  // Every server on the database serves the same storage folder, so any of them can serve it.
  const std::string token = RandomHex(24);
  call.tx.Run(
      "INSERT INTO links (token_hash, storage_key, player_id, expires_ms) VALUES (?1, ?2, ?3, ?4)",
      {Sha256Hex(token), in.key, call.Own().Id(), call.now + kLinkSeconds * 1000LL});
  return {call.context.settings.publicUrl + std::string(api::kFileRoutes) + token, kLinkSeconds};
}

HttpReply ServeFile(const ServiceContext& context, const HttpRequest& request) {
  RequireMethod(request, "GET");
  const std::string_view token = std::string_view(request.path).substr(api::kFileRoutes.size());
  std::optional<Row> link;
  std::int64_t now = 0;
  context.database.Read([&](Transaction& tx) {
    now = context.clock.Now(tx);
    link = tx.One("SELECT storage_key, expires_ms FROM links WHERE token_hash = ?1",
                  {Sha256Hex(token)});
  });
  if (!link) throw ApiError(api::ErrorCode::kContentNotFound, "there is no such link");
  if (link->Int(1) <= now) throw ApiError(api::ErrorCode::kLinkExpired, "the link expired");
  const std::optional<std::filesystem::path> file =
      StoredFile(context.settings.storage, link->Text(0));
  if (!file) throw ApiError(api::ErrorCode::kContentNotFound, "the file is gone");
  HttpReply reply;
  reply.file = *file;
  reply.contentType = "application/octet-stream";
  return reply;
}

}  // namespace

void AddContentRoutes(Service& service) {
  Bind(service, api::kContentLink, LinkTo);
  const ServiceContext& context = service.Context();
  service.AddPrefix(std::string(api::kFileRoutes),
                    [&context](const HttpRequest& request) { return ServeFile(context, request); });
}

}  // namespace mv::server
