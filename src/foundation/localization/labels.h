// Texts for a screen, in one call each. They follow the language, and shrink to fit their place:
//
//   AddLocalizedTitle(frame, "Title", "Match3_Out_Of_Moves", {Anchor::Top, {0, -90}, {640, 130}});
//   AddLocalizedLabel(button, "Label", "Yes", Place::Stretch(30), 64, TextStyles::kOnGreen);
//
// For a text with a number in it, go on with `BindText(text, key, TextReplacement::Amount(n))`.
#pragma once

#include "engine/ui/builders.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/localization/text_styles.h"

namespace mv {

/// One line.
Text& AddLocalizedLabel(NodeArg parent, std::string name, std::string_view key, const Place& place,
                        float fontSize, const TextStyle& style = TextStyles::kOnDark);

/// As many lines as it needs.
Text& AddLocalizedParagraph(NodeArg parent, std::string name, std::string_view key,
                            const Place& place, float fontSize,
                            const TextStyle& style = TextStyles::kOnCream);

/// One line whose letters pop in each time it is shown.
Text& AddLocalizedTitle(NodeArg parent, std::string name, std::string_view key, const Place& place,
                        float fontSize = 84, const TextStyle& style = TextStyles::kTitle);

}  // namespace mv
