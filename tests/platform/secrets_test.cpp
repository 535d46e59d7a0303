// The player's secrets are kept where only the user can read them, and nowhere else.

#include "platform/secrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/platform.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

// The mask keeps the nine permission bits and drops the file type, so the result compares directly
// with an octal mode.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(Secrets, AreKeptInFilesThatOnlyTheUserCanRead) {
  const mode_t before = ::umask(0);  // a permissive umask must not widen them
  TempFolder folder;
  Platform platform;
  // Secrets are stored through the platform that is bound, so the binding comes before the first
  // write.
  PlatformBinding binding(platform);
  platform.dataFolder = folder.path.string();

  ASSERT_TRUE(WriteSecret("account_server_token", "first-token-0123456789"));
  // Writes over an existing secret, which must neither keep the old text nor loosen the file's
  // mode.
  ASSERT_TRUE(WriteSecret("account_server_token", "second-token-0123456789"));
  ::umask(before);
  EXPECT_EQ(ReadSecret("account_server_token"), "second-token-0123456789");
  const std::filesystem::path file = folder.path / "secrets" / "account_server_token";
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(ModeOf(file.parent_path()), 0700u);
  // No half of the replacement may stay behind, as it would be a second copy of the secret.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

  DeleteSecret("account_server_token");
  // A secret that does not exist reads as empty text, not as an error.
  EXPECT_EQ(ReadSecret("account_server_token"), "");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Secrets, WithoutADataFolderLastOnlyAsLongAsTheirPlatform) {
  {
    Platform platform;
    PlatformBinding binding(platform);
    WriteSecret("account_server_token", "kept-for-this-run-only");
    EXPECT_EQ(ReadSecret("account_server_token"), "kept-for-this-run-only");
  }
  // The first platform and its binding ended with the block, so whatever this one finds could only
  // have come from outside them.
  Platform next;
  PlatformBinding binding(next);
  EXPECT_EQ(ReadSecret("account_server_token"), "");
}

}  // namespace
}  // namespace mv
