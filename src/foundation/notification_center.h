// The event bus, for news that crosses from one part of the game to another.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <vector>

#include "foundation/singleton.h"

namespace mv {

class MainThreadQueue;

/// A remark names what `Notification::data` holds.
enum class NotificationType {
  SocketConnected = 0,
  SocketDisconnected,
  SocketConnectionError,
  SocketClosed,
  LoginSuccess,
  LoginError,
  ProfileSuccess,
  ProfileError,
  GemUpdated,                  ///< int: the new count
  PurchaseSuccessTapped = 11,  ///< bool
  FacebookLoggedIn,            ///< bool
  SyncSuccess,
  SyncError,
  AllLogsSent,
  SocialLinkError,
  SocialLinkSuccess,
  FBInitialized,
  SocialUnlinkSuccess,
  SocialUnlinkError,
  FBAccountSelected,
  SocialAccountCredentialsError,
  SocialAccountCredentialsSuccess,
  GPLoginSuccess,
  GPLoginError,
  GCLoginSuccess,
  GCLoginError,
  GPAccountSelected,
  GCAccountSelected,
  InternetStatusChanged,  ///< InternetReachability
  OnLevelStarted,
  PlayfabLoginSuccess,  ///< int: 1 for a new account, 2 for an existing one
  PlayfabLoginError,
  PlayfabInventorySuccess,  ///< int: 1 after the inventory, 2 after the level and the cards
  PlayfabInventoryError,
  BundleStatusUpdated,
  PlayfabJustLoginSuccess,
  PlayfabJustLoginError,
  LocalizationChanged,
};

struct Notification {
  Ref<const Object> sender;
  NotificationType type;
  std::any data;

  /// Throws if the data is not a `T`.
  template <class T>
  const T& Data() const {
    return std::any_cast<const T&>(data);
  }
};

class NotificationCenter : public Singleton<NotificationCenter> {
 public:
  using Action = std::function<void(const Notification&)>;

  NotificationCenter();

  /// Lasts until it is removed or `observer` is gone. An observer's first action for a type stays.
  void AddObserver(const Referable& observer, NotificationType type, Action action);
  void RemoveObserver(const Referable& observer, NotificationType type);

  /// Delivered on the next tick, to those who observe then, in the order they registered. Any
  /// thread may post, through a reference to the centre that the main thread gave it.
  void PostNotification(Notification notification);
  void PostNotification(Ref<const Object> sender, NotificationType type, std::any data = {}) {
    PostNotification({sender, type, std::move(data)});
  }

 private:
  struct Registration {
    Handle observer;
    Action action;
  };
  void Deliver(const Notification& notification);

  MainThreadQueue& mainThread_;
  std::map<NotificationType, std::vector<Registration>> notifications_;
};

}  // namespace mv
