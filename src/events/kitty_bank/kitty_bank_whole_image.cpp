#include "events/kitty_bank/kitty_bank_whole_image.h"

namespace mv {

// TODO(events): the bank's picture and its break: the swell, the shake, the particles, the sound
// "kitty_Break" and the gems that show through.
void KittyBankWholeImage::InitPurchase() {}

}  // namespace mv
