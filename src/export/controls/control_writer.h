// Writes content controls for the story writer: stored ones, and those made of form controls.
#pragma once

#include "export/engine/content_controls.h"

namespace nq::exp {

class ControlWriter final : public ContentControlWriter {
 public:
  std::vector<ContentControl> FindContentControls(StoryBlock& block) override;
  xml::Node OpenContentControl(const ContentControl& control, const StoryBlock& block, DocumentIds& ids,
                               xml::Node parent) override;
};

}  // namespace nq::exp
