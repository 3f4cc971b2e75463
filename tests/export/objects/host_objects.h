// Host objects as a host would store them.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "hostdoc/format/object_payloads.h"
#include "support/export.h"

namespace nq::test {

/// An inch wide and half an inch high.
inline HostObject MakeObject(HostObjectKind kind, Bytes payload) {
  return {.header = {.kind = kind, .width = 1440, .height = 720}, .payload = SharedBytes(std::move(payload))};
}

inline Bytes PicturePart(const HostPicturePart& picture) {
  Bytes part;
  ByteWriter out(part);
  picture.WriteHead(out, picture.image.size());
  out.Raw(picture.image);
  return part;
}

inline HostObject Picture(std::string format = "png", std::string_view image = "pixels") {
  return MakeObject(HostObjectKind::kPicture,
                    PicturePart({.format = std::move(format), .image = AsBytes(image)}));
}

inline HostObject Control(HostObjectKind kind, std::string_view xml) {
  const HostObject preview = Picture();
  Bytes payload;
  ByteWriter out(payload);
  HostControlBlock{.xml = AsBytes(xml), .picturePart = preview.payload.View()}.Write(out);
  return MakeObject(kind, std::move(payload));
}

inline HostObject Anchored(HostObject object, uint32_t anchor = 1, int32_t zOrder = 0) {
  object.header.anchor = anchor;
  object.header.zOrder = zOrder;
  object.header.wrap = HostWrap::kSquare;
  return object;
}

/// One paragraph of nothing but these objects.
inline HostDocument InLine(std::vector<HostObject> objects) {
  HostDocument document(std::u16string(objects.size(), host_char::kObject));
  document.Block().objects = std::move(objects);
  return document;
}

}  // namespace nq::test
