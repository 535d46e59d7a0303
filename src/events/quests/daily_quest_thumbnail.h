// The small picture of a daily quest, on the quest page and on a won level's summary: a gold
// frame around the quest's hero or the thing it counts, and for a hero's quest a badge of what
// that hero must do.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/records/quest.h"

namespace mv {

class Image;
struct Place;

/// The pictures of one quest. Empty where the quest has none of its own.
struct QuestPictures {
  std::string_view main;
  std::string_view child;
};

/// What goes in the frame for a quest of this cat, type and element.
QuestPictures PicturesOf(CatType cat, QuestType type, QuestElements element);

class DailyQuestThumbnail : public Component {
 public:
  static constexpr float kThumbnailSize = 200;

  /// A new thumbnail under `parent`, the frame's size unless `place` gives one; it shows nothing
  /// until `Init`.
  static DailyQuestThumbnail& Create(Node& parent, const Place& place);

  /// Draws the quest's picture, and again from the same values on every press of the pointer.
  void Init(CatType cType, QuestType qType, QuestElements qElement);

  /// Shown last, for tests.
  std::string_view MainPicture() const;
  /// Empty while the badge is hidden.
  std::string_view ChildPicture() const;

  CatType catType = CatType::None;
  QuestType questType = QuestType::None;
  QuestElements questElements = QuestElements::None;

  void Update() override;

 private:
  void Draw();

  bool isInitialised_ = false;
  Ref<Image> frameImg_;
  Ref<Image> mainImg_;
  Ref<Image> childImg_;
};

}  // namespace mv
