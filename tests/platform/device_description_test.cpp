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
  };
  for (const auto& c : cases) {
    const TempFolder root;
    Write(root.path / "etc/os-release", c.osRelease);
    if (*c.productName) Write(root.path / "sys/class/dmi/id/product_name", c.productName);
    const DeviceDescription described = DescribeDevice(root.path);
    EXPECT_EQ(described.operatingSystem, c.expected.operatingSystem) << c.name;
    EXPECT_EQ(described.model, c.expected.model) << c.name;
  }
}

TEST(DeviceDescription, WithoutOsReleaseTheKernelNamesTheSystem) {
  const TempFolder root;
  const DeviceDescription described = DescribeDevice(root.path);
  EXPECT_TRUE(described.operatingSystem.starts_with("Linux ")) << described.operatingSystem;
  EXPECT_EQ(described.model, "");
}

}  // namespace
}  // namespace mv
