/*
 * Describes a made-up machine by passing a temporary folder as the root of its file system. The
 * tests write the release file and the firmware's product name under it, then compare the system
 * and model that come back. Where the release file is missing, the answer comes from the real
 * kernel.
 */
#include "platform/device_description.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace mv {
namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(DeviceDescription, NamesTheDistributionItsVersionAndTheModelWhereTheSystemTellsThem) {
  // In the last case the control byte and the lone \xe9 bytes are dropped, while the valid pair
  // \xc3\xa9 stays.
  const struct {
    const char* name;
    const char* osRelease;
    const char* productName;
    DeviceDescription expected;
  } cases[] = {
      {"a pretty name",
       "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
       "ThinkPad X1 Carbon Gen 9\n",
       {"Debian GNU/Linux 12 (bookworm)", "ThinkPad X1 Carbon Gen 9"}},
      {"a name and a version",
       "# comment\nNAME='Fedora Linux'\nVERSION=\"40 (Workstation)\"\n",
       "",
       {"Fedora Linux 40 (Workstation)", ""}},
      {"firmware never filled in",
       "PRETTY_NAME=Arch Linux\n",
       "To be filled by O.E.M.\n",
       {"Arch Linux", ""}},
      {"bytes that are no text",
       "PRETTY_NAME=\"Caf\xc3\xa9 OS\x01 \xe9t\xe9\"\n",
       "Model\xff 7\n",
       {"Caf\xc3\xa9 OS t", "Model 7"}},
  };
  for (const auto& c : cases) {
    // A new root for each case, so that no product name is left over from the one before.
    const TempFolder root;
    Write(root.path / "etc/os-release", c.osRelease);
    // An empty name stands for a machine without the file, not for an empty file.
    if (*c.productName) Write(root.path / "sys/class/dmi/id/product_name", c.productName);
    const DeviceDescription described = DescribeDevice(root.path);
    EXPECT_EQ(described.operatingSystem, c.expected.operatingSystem) << c.name;
    EXPECT_EQ(described.model, c.expected.model) << c.name;
  }
}

TEST(DeviceDescription, AVeryLongNameIsCutBetweenCharacters) {
  const TempFolder root;
  std::string name = "x";
  // One byte and 150 characters of two bytes make 301. Characters start at odd offsets, so the one
  // at 199 would be split by a cut at 200.
  for (int i = 0; i < 150; ++i) name += "\xc3\xa9";
  Write(root.path / "etc/os-release", "PRETTY_NAME=" + name + "\n");
  // 200 bytes would end in half a character.
  EXPECT_EQ(DescribeDevice(root.path).operatingSystem, name.substr(0, 199));
}

TEST(DeviceDescription, WithoutOsReleaseTheKernelNamesTheSystem) {
  const TempFolder root;
  const DeviceDescription described = DescribeDevice(root.path);
  // The rest depends on the machine that runs the test.
  EXPECT_TRUE(described.operatingSystem.starts_with("Linux ")) << described.operatingSystem;
  EXPECT_EQ(described.model, "");
}

}  // namespace
}  // namespace mv
