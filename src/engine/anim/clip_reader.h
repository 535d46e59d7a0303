// Reads the files of characters and animators, each on top of the one that it extends.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/content/strict_fields.h"

namespace mv {

class ClipReader {
 public:
  /// Reads the fields that only one kind of file has.
  using OwnFields = std::function<void(JsonFields&, StrictFields&)>;

  /// Throws, naming file and field.
  ClipReader(Content& content, std::string_view folder, std::string_view name,
             const OwnFields& ownFields);

  /// Throws if a clip builds on one that is missing, or shows a picture that is.
  ClipSet Finish() const;

  /// Looks in the picture folder of the last file first, then in those of the files it extends,
  /// and then takes the name as a whole one. Throws if there is no such picture.
  const Picture* RequirePicture(std::string_view pictureName) const;

 private:
  struct Draft {
    OneOrMore<std::string> bases;
    std::optional<float> length;
    std::optional<bool> loops;
    std::optional<std::string> next;
    float speed = 1;
    std::vector<ClipTrack> tracks;
  };

  void ReadFile(std::string_view name, const OwnFields& ownFields, int depth);
  void ReadClip(JsonFields& json, const std::string& clipName);
  void ReadTracks(JsonFields& json, std::string_view key, Draft& draft);
  Clip Flatten(const std::string& clipName, int depth) const;

  Content& content_;
  std::string folder_;
  std::string name_;
  std::map<std::string, Draft> drafts_;
  std::vector<std::string> targets_;
  std::vector<std::string> pictureNames_;
  std::vector<std::string> pictureFolders_;
};

}  // namespace mv
