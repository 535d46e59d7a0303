/*
 * Builds six numbered hints, "Hint #1" to "Hint #6", when its node starts, and writes one picked
 * at random to the text.
 */
#include "shell/loading/random_hint_text.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace mv {
namespace {

constexpr int kHintCount = 6;

}  // namespace

void RandomHintText::OnStart() {
  // A repeated start rebuilds the list instead of doubling it.
  hints.clear();
  for (int i = 1; i <= kHintCount; ++i) hints.push_back(fmt::format("Hint #{}", i));
  showRandomHint();
}

void RandomHintText::showRandomHint() {
  Text* text = sr ? sr.Get() : GetNode().Get<Text>();
  if (text && !hints.empty()) text->SetText(DecorRandom().Pick(hints));
}

}  // namespace mv
