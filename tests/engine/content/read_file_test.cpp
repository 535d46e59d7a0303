/*
 * Checks reading a file under a size cap, on real files in a temporary folder. An absent file is
 * nullopt from `TryReadFile` and an exception from `ReadFile`, while something present but unfit
 * throws from `TryReadFile` too.
 */
#include "engine/content/read_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::size_t kCap = 16;

TEST(ReadFile, GivesAPlainFileWholeUpToTheCap) {
  const TempFolder folder;
  const std::string path = folder.path / "file";
  // The stream is a temporary, so it is closed and its bytes are written out before the next line
  // reads them.
  std::ofstream(path) << std::string(kCap, 'x');
  EXPECT_EQ(TryReadFile(path, kCap), std::string(kCap, 'x'));
  EXPECT_EQ(TryReadFile(folder.path / "none", kCap), std::nullopt);
  EXPECT_THAT([&] { ReadFile(folder.path / "none", kCap); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("there is no file")));
}

TEST(ReadFile, RefusesAtOnceWhatIsNotAPlainFileOfAllowedSize) {
  const TempFolder folder;
  const fs::path& at = folder.path;
  fs::create_directory(at / "folder");
  ASSERT_EQ(mkfifo((at / "pipe").c_str(), 0600), 0);
  // This device never comes to an end, so a reader that looked for the end of the file before
  // checking its kind would not return.
  fs::create_symlink("/dev/zero", at / "device");
  std::ofstream(at / "long") << std::string(kCap + 1, 'x');
  // Sparse: refused by its size, without a byte of it being read.
  std::ofstream(at / "huge").close();
  fs::resize_file(at / "huge", 100 << 20);

  const std::pair<const char*, const char*> cases[] = {
      {"folder", "folder is a folder, not a file"}, {"pipe", "pipe is a pipe, not a file"},
      {"device", "device is not a plain file"},     {"long", "long is larger than 16 bytes"},
      {"huge", "huge is larger than 16 bytes"},
  };
  alarm(10);  // a pipe with no one to write into it would otherwise hold the test for ever
  for (const auto& [name, message] : cases) {
    EXPECT_THAT([&] { TryReadFile(at / name, kCap); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)))
        << name;
  }
  // Cancels the pending signal, which would otherwise end the whole test program during a later
  // test.
  alarm(0);
}

}  // namespace
}  // namespace mv
