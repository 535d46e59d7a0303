#include "editor/devtools/drop_selection.h"

#include <gtest/gtest.h>

#include <memory>

namespace mv::devtools {
namespace {

class Owner : public DropSelectionOwner {
 public:
  void Select() {
    TakeDropSelection();
    selected = true;
  }
  void ClearDropSelection() override {
    selected = false;
    ++clears;
  }
  bool HasDropSelection() const override { return selected; }

  bool selected = false;
  int clears = 0;
};

TEST(DropSelection, ChoosingInOnePanelClearsTheOthersOnly) {
  Owner level, test;
  auto gone = std::make_unique<Owner>();
  gone->Select();
  gone.reset();

  level.Select();
  EXPECT_TRUE(level.selected);
  test.Select();
  EXPECT_TRUE(test.selected);
  EXPECT_FALSE(level.selected);
  EXPECT_EQ(level.clears, 1);

  // Choosing again in the same panel keeps its own, and an owner with nothing chosen is left be.
  test.Select();
  EXPECT_TRUE(test.selected);
  EXPECT_EQ(test.clears, 0);
  EXPECT_EQ(level.clears, 1);
}

}  // namespace
}  // namespace mv::devtools
