// Snippets of DrawingML for test documents, and reading imported objects back. Lengths are twips.
#pragma once

#include <cstdint>
#include <string>

#include "hostdoc/format/object_record.h"

namespace nq::test {

/// The signature of a PNG and a few bytes more: enough wherever a picture is only carried.
inline const std::string kPngBytes = "\x89PNG\r\n\x1A\n-pixels";

struct Box {
  int64_t x = 0;
  int64_t y = 0;
  int64_t width = 1440;
  int64_t height = 720;
};

/// An `a:xfrm`, and the same with the coordinates of a group's members.
std::string Transform(const Box& box);
std::string Transform(const Box& box, const Box& members);

/// A `pic:pic`; `blip` holds the attributes of its `a:blip`.
std::string Picture(const Box& box = {}, const std::string& blip = "r:embed='img'",
                    const std::string& picturePropertiesContent = "");
/// A `wps:wsp`; `after` follows its `wps:spPr`.
std::string Shape(const std::string& properties, const std::string& after = "");
std::string TextBox(const std::string& content, const std::string& properties = "");

struct Frame {
  Box box;
  std::string docPr = "<wp:docPr id='1' name=''/>";
  /// Only for an anchor. Without a position, that of `box` against column and paragraph.
  std::string attributes;
  std::string position;
  std::string wrap = "<wp:wrapNone/>";
  /// Only for an anchor: what Word writes after the graphic, a width of its own unless a share is given.
  std::string relativeSize =
      "<wp14:sizeRelH relativeFrom='page'><wp14:pctWidth>0</wp14:pctWidth></wp14:sizeRelH>";
};

/// Runs with a drawing of a picture, shape, group or canvas.
std::string InlineRun(const std::string& graphic, const Frame& frame = {});
std::string AnchorRun(const std::string& graphic, const Frame& frame = {});

/// A `wp:positionH` and a `wp:positionV` with these children.
std::string Position(const std::string& horizontalFrom, const std::string& horizontal,
                     const std::string& verticalFrom, const std::string& vertical);

/// The XML of a drawing or control.
std::string StoredXml(const HostObject& object);
/// The text of a text frame, without the final NUL.
std::u16string FrameText(const HostObject& object);

}  // namespace nq::test
