/*
 * Builds texts that are tied to a key. Each builder makes the text empty and then binds it, so the
 * words come from the binding and not from the builder.
 */
#include "foundation/localization/labels.h"

#include "engine/text/text_effect.h"

namespace mv {
namespace {

// Hands the text back so that a builder can create, bind and return in one expression.
Text& Bound(Text& text, std::string_view key) {
  BindText(text, key);
  return text;
}

}  // namespace

Text& AddLocalizedLabel(NodeArg parent, std::string name, std::string_view key, const Place& place,
                        float fontSize, const TextStyle& style) {
  return Bound(AddLabel(parent, std::move(name), {}, place, fontSize, style), key);
}

Text& AddLocalizedParagraph(NodeArg parent, std::string name, std::string_view key,
                            const Place& place, float fontSize, const TextStyle& style) {
  return Bound(AddParagraph(parent, std::move(name), {}, place, fontSize, style), key);
}

Text& AddLocalizedTitle(NodeArg parent, std::string name, std::string_view key, const Place& place,
                        float fontSize, const TextStyle& style) {
  Text& title = AddLabel(parent, std::move(name), {}, place, fontSize, style);
  auto& effect = title.GetNode().Add<TextEffect>();
  // This replays the effect on later showings; the call to Play below starts it for the first.
  effect.playOnEnable = true;
  effect.Play();
  return Bound(title, key);
}

}  // namespace mv
