/*
 * Puts one subject at a time on a stage and photographs it onto a contact sheet. A caller picks
 * names with Chosen, then for each calls NewSubject, dresses the node and calls Shoot. The stage,
 * the window and the sheet are shared by all shots, so a subject must be shot before the next one
 * replaces it.
 */
#include "playtest/studio.h"

#include "engine/content/json.h"

namespace mv::playtest {

Studio::Studio(SheetOptions options) : sheet(options.columns), options_(std::move(options)) {}

// Matches come in the order of the wanted names, then of `known`. A whole name also brings longer
// ones that start with it, and a name that fits two wanted ones is listed twice.
std::vector<std::string> Studio::Chosen(const std::vector<std::string>& known) const {
  std::vector<std::string> chosen;
  for (const std::string& wanted : options_.names) {
    const std::size_t countBefore = chosen.size();
    std::ranges::copy_if(known, std::back_inserter(chosen),
                         [&](const std::string& name) { return name.starts_with(wanted); });
    if (chosen.size() == countBefore) {
      throw std::runtime_error(fmt::format("no name starts with \"{}\"", wanted));
    }
  }
  return chosen;
}

Node& Studio::NewSubject() {
  if (subject_) {
    subject_->SetActive(false);
    subject_->Destroy();
  }
  subject_ = stage_.AddChild("Subject");
  return *subject_;
}

void Studio::Shoot(std::string label, Rect view) {
  const float pixelsPerUnit = kPixelsPerUnit * options_.scale;
  // A window has whole pixels, and at least one each way. The view drawn below is worked out again
  // from the rounded size, so that the scale stays exact: 10.4 pixels become 10, and the view
  // shrinks to match.
  const Vec2 pixels = glm::max(glm::round(view.Size() * pixelsPerUnit), Vec2(1));
  window_.Resize(pixels.x, pixels.y);
  window_.Draw(engine, Rect::Around(view.Center(), pixels / pixelsPerUnit),
               FromJson<Color>('"' + options_.backdrop + '"'));
  sheet.Add(std::move(label), window_.Capture());
}

}  // namespace mv::playtest
