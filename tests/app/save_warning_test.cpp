#include "app/save_warning.h"

#include "engine/text/text.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

/// Fails each commit for the cause it is given.
class FailingSaves : public PreferenceStorage {
 public:
  explicit FailingSaves(const SaveFailure& cause) : cause_(cause) {}
  StoredPreferences Load() override { return {}; }
  void Store(const PreferenceChanges&) override {
    if (cause_ != SaveFailure::None) throw SaveError(cause_, "cannot write");
  }

 private:
  const SaveFailure& cause_;
};

class SaveWarningTest : public UiTest {
 protected:
  SaveWarningTest() { platform.preferences = Preferences(std::make_unique<FailingSaves>(cause)); }

  /// The strip's lines, or nothing while it is not there.
  std::vector<std::string> StripAfterACommit(SaveFailure failure) {
    cause = failure;
    Prefs().SetInt("gems", ++gems);
    Prefs().Commit();
    Tick(2);
    std::vector<std::string> lines;
    for (const char* line : {"Warning", "Cause"}) {
      if (const Node* found = warning.GetNode().Find(line)) {
        lines.push_back(found->Get<Text>()->GetText());
      }
    }
    return lines;
  }

  SaveFailure cause = SaveFailure::None;
  int gems = 0;
  SaveWarning& warning = engine.Service<SaveWarning>();
};

TEST_F(SaveWarningTest, TheStripSaysWhyProgressCannotBeSavedAndGoesOnceItIs) {
  using testing::ElementsAre;
  EXPECT_THAT(StripAfterACommit(SaveFailure::Other), ElementsAre("Your progress cannot be saved"));
  EXPECT_THAT(StripAfterACommit(SaveFailure::DiskFull),
              ElementsAre("Your progress cannot be saved", "The disk is full"));
  EXPECT_THAT(StripAfterACommit(SaveFailure::ReadOnly),
              ElementsAre("Your progress cannot be saved", "The save is read-only"));
  EXPECT_THAT(StripAfterACommit(SaveFailure::None), ElementsAre());
  errors.Take();
}

}  // namespace
}  // namespace mv
