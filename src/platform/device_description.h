// What the device says of itself: the name and version of its operating system, and the
// machine's model where the system tells it. The backend's device logins carry both.
#pragma once

#include <filesystem>
#include <string>

namespace mv {

struct DeviceDescription {
  /// Such as "Debian GNU/Linux 12 (bookworm)"; never empty.
  std::string operatingSystem;
  /// Such as "ThinkPad X1 Carbon Gen 9"; empty where the system does not tell it.
  std::string model;
};

/// Reads what a Linux system under `root` tells: os-release and the firmware's product name.
/// Without os-release, the kernel's name and release stand for the system.
DeviceDescription DescribeDevice(const std::filesystem::path& root = "/");

}  // namespace mv
