#include "import/objects/object.h"

#include "import/objects/shape_position.h"
#include "media/metafile.h"

namespace nq {
namespace {

void ScaleLengthToFrame(int32_t& length, int32_t& scale, int32_t frameLength) {
  constexpr int32_t kFullSize = 100;
  if (frameLength <= 0 || frameLength == length) return;
  if (length < 1) length = frameLength;
  scale = ScaleLength(frameLength, kFullSize, length);
}

}  // namespace

void ScaleObjectToFrame(CFObj& object, int32_t frameWidth, int32_t frameHeight) {
  ScaleLengthToFrame(object.width, object.scaleX, frameWidth);
  ScaleLengthToFrame(object.height, object.scaleY, frameHeight);
}

void MakeMissingPreview(CFObj& object) {
  if (!object.placeholder.empty() || !object.linkName.empty() || object.oleObject) return;
  if (object.width == 0 || object.height == 0) {
    object.linkName = kUnknownFormat;
    return;
  }
  object.placeholder = MakePlaceholderMetafile(object.width, object.height);
  object.imageFormat = ContentType::kWmf;
}

}  // namespace nq
