// An empty stage on which content is put up and photographed for a contact sheet.
#pragma once

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "playtest/contact_sheet.h"

namespace mv::playtest {

struct SheetOptions {
  /// What to draw: whole names, or how they start.
  std::vector<std::string> names;
  std::string output;
  /// Pixels of the sheet to one of the virtual screen.
  float scale = 1;
  std::string backdrop = "#33337a";
  int columns = 0;
};

class Studio {
 public:
  explicit Studio(SheetOptions options);

  const std::vector<std::string>& Names() const { return options_.names; }
  /// Those of `known` that the options ask for. Throws if a name matches nothing.
  std::vector<std::string> Chosen(const std::vector<std::string>& known) const;
  /// A new node at the world's origin. The one before it is taken away.
  Node& NewSubject();
  /// Adds this part of the world to the sheet.
  void Shoot(std::string label, Rect view);

  Content content{Content::DefaultFolder()};
  Engine engine{content, /*seed=*/1};
  ContactSheet sheet;

 private:
  SheetOptions options_;
  Window window_{{.offscreen = true}};
  Node& stage_ = engine.world.CreateScene("Studio");
  Ref<Node> subject_;
};

}  // namespace mv::playtest
