/*
 * Chooses once, at creation: the node that suits the current script is switched on and, if
 * `tmpBool_` is set, the other off. When the suitable node is missing, the other is reported by
 * name and left as it is.
 */
#include "foundation/localization/mv_text_fx_asian_fix.h"

#include "foundation/backend_link.h"
#include "foundation/localization/localization_manager.h"

namespace mv {

void MVTextFxAsianFix::OnCreate() {
  const bool isLatin = LocalizationManager::Instance().IsLatin();
  const Ref<Node> wanted = isLatin ? textfx_ : tmp_;
  const Ref<Node> other = isLatin ? tmp_ : textfx_;
  if (!wanted) {
    if (other) Backend().NullError("MVTextFxAsianFix", other->name);
    return;
  }
  if (isLatin || tmpBool_) wanted->SetActive(true);
  if (tmpBool_ && other) other->SetActive(false);
}

}  // namespace mv
