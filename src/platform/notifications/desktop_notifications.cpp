// The desktop's notification service, org.freedesktop.Notifications on the session bus.

#include <dbus/dbus.h>

#include <map>
#include <string_view>

#include "engine/core/log.h"
#include "platform/notifications/local_notifications.h"

namespace mv {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
/// The service picks how long a notification stays.
constexpr dbus_int32_t kServerDecidesTimeout = -1;
/// How long the start waits for the bus to say what it can start.
constexpr int kAnswerWithinMs = 1000;

// Show builds one Notify call, and its arguments must go in the order and types that the interface
// fixes: name, replaced id, icon, title, body, actions, hints, timeout. An argument added or left
// out makes the whole call invalid to the service.
class BusNotifications : public NotificationService {
 public:
  // Takes over the caller's reference to the connection, which must be a private one, since the
  // destructor closes it.
  BusNotifications(DBusConnection* bus, std::string appName)
      : bus_(bus), appName_(std::move(appName)) {}
  ~BusNotifications() override {
    // libdbus wants a private connection closed before its last reference goes; a shared one may
    // not be closed at all.
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
  }

  void Show(const LocalNotification& notification) override {
    DBusMessage* message = dbus_message_new_method_call(kService, kPath, kService, "Notify");
    if (!message) return;
    // libdbus takes the address of the value, for a string the address of the pointer, so each
    // argument needs a named variable.
    const char* app = appName_.c_str();
    // Zero replaces nothing, so each reminder gets a notification of its own.
    const dbus_uint32_t replaces = 0;
    const char* icon = "";
    const char* title = notification.title.c_str();
    const char* body = notification.body.c_str();
    DBusMessageIter arguments, actions, hints;
    dbus_message_iter_init_append(message, &arguments);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &title);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &body);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING,
                                     &actions);
    // No buttons, but the signature still needs the array, so it is opened and closed with nothing
    // in it.
    dbus_message_iter_close_container(&arguments, &actions);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    // With no picture under this name the hints stay an empty dictionary, which is still appended.
    if (const auto icon = icons_.find(notification.largeIcon); icon != icons_.end()) {
      AppendImage(hints, icon->second);
    }
    dbus_message_iter_close_container(&arguments, &hints);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kServerDecidesTimeout);
    // Not waited for: the id that comes back is of no use to a reminder that is never replaced.
    dbus_message_set_no_reply(message, true);
    // True means only that the message is queued, not that the service took it. The send fails
    // when memory runs out.
    if (!dbus_connection_send(bus_, message, nullptr)) {
      LogWarning("The reminder \"{}\" could not be handed to the desktop", notification.title);
    }
    // Nothing in this class runs a loop that would write the queue out later, so the message is
    // pushed out here. This blocks until the queue is empty.
    dbus_connection_flush(bus_);
    dbus_message_unref(message);
  }

  void SetIcon(std::string name, Bitmap picture) override {
    // A second picture under the same name replaces the first. Show looks the name up as it runs,
    // so the change reaches later notifications only.
    icons_.insert_or_assign(std::move(name), std::move(picture));
  }

 private:
  /// The hint "image-data": width, height, row stride, alpha, bits per sample, channels, bytes.
  static void AppendImage(DBusMessageIter& hints, const Bitmap& picture) {
    const dbus_int32_t width = picture.Width(), height = picture.Height();
    // Rows follow each other without padding: a picture 64 wide and 48 high has a stride of 256
    // and 12288 bytes in all.
    const dbus_int32_t stride = width * 4, bits = 8, channels = 4;
    const dbus_bool_t alpha = true;
    // The whole picture is read from its first pixel on, so Bitmap has to keep its rows in one
    // block of four bytes a pixel.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&picture.At(0, 0));
    const int length = stride * height;
    const char* key = "image-data";
    DBusMessageIter entry, variant, image, data;
    // Dictionary entries and structs are opened with a null signature, as libdbus requires; a
    // variant must name the type of what it holds.
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "(iiibiiay)", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_STRUCT, nullptr, &image);
    dbus_message_iter_append_basic(&image, DBUS_TYPE_INT32, &width);
    dbus_message_iter_append_basic(&image, DBUS_TYPE_INT32, &height);
    dbus_message_iter_append_basic(&image, DBUS_TYPE_INT32, &stride);
    dbus_message_iter_append_basic(&image, DBUS_TYPE_BOOLEAN, &alpha);
    dbus_message_iter_append_basic(&image, DBUS_TYPE_INT32, &bits);
    dbus_message_iter_append_basic(&image, DBUS_TYPE_INT32, &channels);
    dbus_message_iter_open_container(&image, DBUS_TYPE_ARRAY, DBUS_TYPE_BYTE_AS_STRING, &data);
    dbus_message_iter_append_fixed_array(&data, DBUS_TYPE_BYTE, &bytes, length);
    // Containers close in the reverse of the order they were opened in, and a parent takes nothing
    // more until its child is closed.
    dbus_message_iter_close_container(&image, &data);
    dbus_message_iter_close_container(&variant, &image);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&hints, &entry);
  }

  DBusConnection* bus_;
  std::string appName_;
  std::map<std::string, Bitmap, std::less<>> icons_;
};

class LoggedNotifications : public RecordedNotifications {
 public:
  void Show(const LocalNotification& notification) override {
    LogInfo("Reminder, with no notification service to show it: {} / {}", notification.title,
            notification.body);
    RecordedNotifications::Show(notification);
  }
};

/// Whether the bus starts the service at its first message, as many desktops have it.
bool StartsOnDemand(DBusConnection* bus) {
  // The question goes to the bus itself, not to the notification service, whose name may have no
  // owner yet.
  DBusMessage* ask = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "ListActivatableNames");
  if (!ask) return false;
  DBusError error;
  dbus_error_init(&error);
  // Blocks the caller for up to a second. A timeout and an error reply both come back as null, and
  // count as no.
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, ask, kAnswerWithinMs, &error);
  dbus_message_unref(ask);
  dbus_error_free(&error);
  if (!reply) return false;
  bool found = false;
  DBusMessageIter names, name;
  if (dbus_message_iter_init(reply, &names) &&
      dbus_message_iter_get_arg_type(&names) == DBUS_TYPE_ARRAY) {
    // Past the last name the argument type is no longer a string, which ends the loop; an empty
    // array ends it at once.
    for (dbus_message_iter_recurse(&names, &name);
         !found && dbus_message_iter_get_arg_type(&name) == DBUS_TYPE_STRING;
         dbus_message_iter_next(&name)) {
      const char* each = "";
      dbus_message_iter_get_basic(&name, &each);
      // The view makes this a comparison of characters, not of two pointers. The text belongs to
      // the reply, so it is compared before the reply is released.
      found = std::string_view(each) == kService;
    }
  }
  dbus_message_unref(reply);
  return found;
}

/// A connection of our own, so that closing it disturbs nothing else in the process.
DBusConnection* ConnectToService() {
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!bus) {
    LogInfo("No session bus for reminders: {}", error.message ? error.message : "none");
    dbus_error_free(&error);
    return nullptr;
  }
  // libdbus sets bus connections to end the process when the bus goes away; losing reminders must
  // not close the game.
  dbus_connection_set_exit_on_disconnect(bus, false);
  // A failed query gives false too, and then the list of startable names decides.
  const bool served = dbus_bus_name_has_owner(bus, kService, &error);
  dbus_error_free(&error);
  // The caller now owns the connection and has to close and release it, as BusNotifications does.
  if (served || StartsOnDemand(bus)) return bus;
  LogInfo("The session bus has no notification service; reminders are recorded instead");
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  return nullptr;
}

}  // namespace

std::unique_ptr<NotificationService> MakeDesktopNotifications(std::string appName) {
  if (DBusConnection* bus = ConnectToService()) {
    return std::make_unique<BusNotifications>(bus, std::move(appName));
  }
  return std::make_unique<LoggedNotifications>();
}

}  // namespace mv
