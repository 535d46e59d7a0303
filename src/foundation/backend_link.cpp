/*
 * Hands out the link installed last, or a silent default. Guards restore their predecessor, so
 * nested ones must end in reverse order.
 */
#include "foundation/backend_link.h"

namespace mv {
namespace {

BackendLink& Silent() {
  static BackendLink silent;
  return silent;
}

BackendLink* installed = nullptr;

}  // namespace

BackendLink& Backend() { return installed ? *installed : Silent(); }

BackendLinkInstall::BackendLinkInstall(BackendLink& link) : previous_(installed) {
  installed = &link;
}

BackendLinkInstall::~BackendLinkInstall() { installed = previous_; }

}  // namespace mv
