// The node trees of the pooled fireflies and butterflies.
#pragma once

#include <span>

#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {

std::span<const EffectTemplate> InsectTemplates();

/// Where each insect of a firefly drop sits in its bubble, in the order in which they leave it.
std::span<const Vec2> FireflySeats(bool isSwarm);

}  // namespace mv::BasicMatch3
