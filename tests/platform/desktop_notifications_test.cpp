/*
 * Checks that a notification shown by the game travels over D-Bus to whoever owns the notification
 * service's name, and that it is only recorded in the process when no such service exists. Each
 * test first starts a bus of its own and puts its address in the environment, then makes the
 * notifications, so that the new bus is the one found. In the first test the test itself plays the
 * service: it takes the name, reads the queued call and unpacks its arguments and picture. The
 * other two vary what the bus could start and look at the type of object they are given.
 */
#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/local_notifications.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";

/// A session bus of the test's own, which the code under test finds as the desktop would give it.
class PrivateBus {
 public:
  /// With `services`, the bus can start the services described in its "dbus-1/services".
  explicit PrivateBus(const std::string& services = {}) {
    // The library reads the bus's address once and keeps it, with the connections made, until
    // it is shut down: an earlier test's bus, gone by now, would be the one found.
    dbus_shutdown();
    // Assignments in front of a shell command hold for that command alone, so the test's own
    // environment keeps its data folders. The trailing space separates them from the command that
    // follows.
    const std::string data =
        services.empty() ? "" : "XDG_DATA_HOME=" + services + " XDG_DATA_DIRS=" + services + " ";
    // With --fork the daemon goes to the background and the launching process ends, so closing the
    // pipe below does not wait for the bus itself to stop. The address and the process id arrive
    // as two lines, read in that order.
    const std::string command =
        data + "dbus-daemon --session --fork --print-address=1 --print-pid=1";
    FILE* daemon = popen(command.c_str(), "r");
    if (!daemon) return;
    char address[512] = {}, pid[32] = {};
    if (std::fgets(address, sizeof address, daemon) && std::fgets(pid, sizeof pid, daemon)) {
      // `fgets` keeps the line break, which would become part of the address. `atoi` needs no such
      // trimming, as it stops at the first character that is no digit.
      address_ = address;
      address_.pop_back();
      pid_ = std::atoi(pid);
    }
    pclose(daemon);
    // An optional tells a variable that was unset from one that was set to nothing, so the
    // destructor can put back either state.
    if (const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS")) before_ = before;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  }
  ~PrivateBus() {
    if (before_) {
      setenv("DBUS_SESSION_BUS_ADDRESS", before_->c_str(), 1);
    } else {
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    // The id is still 0 if no daemon answered, and `kill` with 0 would signal the test's own
    // process group.
    if (pid_ > 0) kill(pid_, SIGTERM);
  }

  bool IsUp() const { return pid_ > 0; }

  /// A connection that owns the notification service's name.
  DBusConnection* Serve() const {
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with the one the library hands to other callers in this
    // process, so the test's service and the code under test talk over separate connections. In
    // return, whoever calls this must close it before giving up the last reference.
    DBusConnection* service = dbus_connection_open_private(address_.c_str(), &error);
    // A connection opened by address has not yet introduced itself to the bus. It must register
    // before it may ask for a name.
    if (!service || !dbus_bus_register(service, &error)) return nullptr;
    dbus_bus_request_name(service, kService, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    dbus_error_free(&error);
    return service;
  }

 private:
  std::string address_;
  std::optional<std::string> before_;
  int pid_ = 0;
};

// What one call carried, copied out of the message so that it outlives it.
struct Received {
  std::string app, title, body;
  /// Of the hint "image-data", if there is one.
  int imageWidth = 0, imageHeight = 0;
  // Row after row, four bytes to a pixel: red, green, blue, alpha.
  std::vector<unsigned char> imageBytes;
};

/// Reads the hints, the message's seventh argument.
void ReadImage(DBusMessage* message, Received& received) {
  DBusMessageIter argument, hint, entry, variant, image, bytes;
  dbus_message_iter_init(message, &argument);
  // Six steps pass the application's name, the replaced id, the icon, the title, the body and the
  // actions, and end on the hints.
  for (int i = 0; i < 6; ++i) dbus_message_iter_next(&argument);
  // Entering the array puts the iterator on its first entry. Past the last one, or in an empty
  // array, the type is no longer a dictionary entry, and the loop ends.
  for (dbus_message_iter_recurse(&argument, &hint);
       dbus_message_iter_get_arg_type(&hint) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&hint)) {
    dbus_message_iter_recurse(&hint, &entry);
    const char* key = "";
    dbus_message_iter_get_basic(&entry, &key);
    if (std::string_view(key) != "image-data") continue;
    dbus_message_iter_next(&entry);
    // Two levels down: the entry's value is a variant, and the variant holds the structure that
    // describes the picture.
    dbus_message_iter_recurse(&entry, &variant);
    dbus_message_iter_recurse(&variant, &image);
    dbus_int32_t value = 0;
    dbus_message_iter_get_basic(&image, &value);
    received.imageWidth = value;
    dbus_message_iter_next(&image);
    dbus_message_iter_get_basic(&image, &value);
    received.imageHeight = value;
    // From the height, five steps pass the row length, the alpha flag, the bits per sample and the
    // channel count, and end on the pixels.
    for (int i = 0; i < 5; ++i) dbus_message_iter_next(&image);
    dbus_message_iter_recurse(&image, &bytes);
    const unsigned char* data = nullptr;
    int length = 0;
    // This yields a pointer into the message, not a copy, so the bytes are copied out while the
    // message is still held.
    dbus_message_iter_get_fixed_array(&bytes, &data, &length);
    received.imageBytes.assign(data, data + length);
  }
}

// Takes messages off the connection until a Notify call turns up, and gives nothing after about
// five seconds. Others, such as the bus's own signal that the name was acquired, are dropped on
// the way. No reply is sent.
std::optional<Received> AwaitNotify(DBusConnection* service) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < giveUp) {
    // Waits at most a tenth of a second for traffic, so the deadline is looked at regularly even
    // on a silent bus.
    dbus_connection_read_write(service, 100);
    DBusMessage* message = dbus_connection_pop_message(service);
    if (!message) continue;
    std::optional<Received> received;
    if (dbus_message_is_method_call(message, kService, "Notify")) {
      const char *app = "", *icon = "", *title = "", *body = "";
      dbus_uint32_t replaces = 0;
      // Reads just the first five arguments; the closing DBUS_TYPE_INVALID ends the list. The
      // strings belong to the message and are copied into `received` before it is released.
      dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces,
                            DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING,
                            &body, DBUS_TYPE_INVALID);
      received = Received{app, title, body};
      ReadImage(message, *received);
    }
    dbus_message_unref(message);
    if (received) return received;
  }
  return std::nullopt;
}

TEST(DesktopNotifications, AReminderReachesTheServiceOnTheSessionBus) {
  const PrivateBus bus;
  ASSERT_TRUE(bus.IsUp());
  // The name is taken before the notifications are made, so a service is already there when they
  // look for one.
  DBusConnection* service = bus.Serve();
  ASSERT_NE(service, nullptr);

  const std::unique_ptr<NotificationService> desktop = MakeDesktopNotifications("Mistvale");
  EXPECT_EQ(dynamic_cast<RecordedNotifications*>(desktop.get()), nullptr);
  desktop->SetIcon("noti_large", Bitmap(2, 3, Pixel{10, 20, 30, 255}));
  desktop->Show({.id = 1000001,
                 .title = "Your lives are full! \u2764\uFE0F",
                 .body = "Come back",
                 .largeIcon = "noti_large"});
  const std::optional<Received> received = AwaitNotify(service);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->app, "Mistvale");
  EXPECT_EQ(received->title, "Your lives are full! \u2764\uFE0F");
  EXPECT_EQ(received->body, "Come back");
  EXPECT_EQ(received->imageWidth, 2);
  EXPECT_EQ(received->imageHeight, 3);
  // Two by three pixels of four bytes make 24, so the rows are sent without padding.
  ASSERT_EQ(received->imageBytes.size(), 2u * 3 * 4);
  EXPECT_THAT(std::vector(received->imageBytes.begin(), received->imageBytes.begin() + 4),
              testing::ElementsAre(10, 20, 30, 255));
  // The library requires a private connection to be closed before its last reference goes.
  dbus_connection_close(service);
  dbus_connection_unref(service);
}

TEST(DesktopNotifications, WithNoServiceTheyAreRecorded) {
  // Nor one that the bus could start, whatever this machine has installed.
  const TempFolder nothing;
  const PrivateBus bus(nothing.path.string());
  ASSERT_TRUE(bus.IsUp());
  const std::unique_ptr<NotificationService> desktop = MakeDesktopNotifications("Mistvale");
  auto* record = dynamic_cast<RecordedNotifications*>(desktop.get());
  ASSERT_NE(record, nullptr);
  desktop->Show({.id = 3000001, .title = "Quests"});
  ASSERT_EQ(record->shown.size(), 1u);
  EXPECT_EQ(record->shown[0].id, 3000001);
}

TEST(DesktopNotifications, AServiceThatTheBusStartsOnDemandCountsAsOne) {
  // Many desktops start their notification service at its first message, so nothing owns its
  // name until then.
  const TempFolder folder;
  std::filesystem::create_directories(folder.path / "dbus-1/services");
  // The stream is a temporary, so the file is written out by the end of this statement, before the
  // bus starts and reads it. The program named here exits at once without taking the name, so it
  // is the listing alone that can count as a service.
  std::ofstream(folder.path / "dbus-1/services/notifications.service")
      << "[D-BUS Service]\nName=" << kService << "\nExec=/bin/false\n";
  const PrivateBus bus(folder.path.string());
  ASSERT_TRUE(bus.IsUp());
  const std::unique_ptr<NotificationService> desktop = MakeDesktopNotifications("Mistvale");
  EXPECT_EQ(dynamic_cast<RecordedNotifications*>(desktop.get()), nullptr);
}

}  // namespace
}  // namespace mv
