#include "import/objects/object.h"

#include <algorithm>
#include <limits>

#include "import/objects/shape_position.h"
#include "media/metafile.h"

namespace nq {
namespace {

/// The host scales by whole per cents, which may miss the frame by half a per cent of the natural length, and
/// takes a scale of 0 for none. An object that its scale cannot show at the frame's length takes as its
/// natural length the one that the nearest per cent shows at it.
void ScaleLengthToFrame(int32_t& length, int32_t& scale, int32_t frameLength) {
  constexpr int32_t kFullSize = 100;
  if (frameLength <= 0 || frameLength == length) return;
  if (length < 1) length = frameLength;
  scale = std::clamp<int32_t>(ScaleLength(frameLength, kFullSize, length), 1,
                              std::numeric_limits<uint16_t>::max());
  if (ScaleLength(length, scale, kFullSize) != frameLength)
    length = ScaleLength(frameLength, kFullSize, scale);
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
