#include "import/fields/control_reader.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "import/fields/control_plan.h"
#include "import/fields/stored_field.h"

namespace nq {

ControlReader::ControlReader(const Element& story, ContentReader& content, FieldReader& fields,
                             const FieldOptions& options)
    : content_(content),
      fields_(fields),
      options_(options),
      fieldHolders_(FindFieldHolders(story, options)) {}

void ControlReader::ReadSdt(const Element& control, ContentLevel level) {
  const Scope outer = scope_;
  const ControlProperties properties = ReadControlProperties(control);
  const Mode mode = ResolveContentControlMode(control, properties, level);
  uint32_t field = 0;
  if (mode != Mode::kContentOnly && fields_.CanBeginField()) {
    field = mode == Mode::kStore ? StoreSdtAsField(control, level) : BeginFormControl(properties);
  }
  for (const Element& child : control.Children()) {
    if (child.WordName() == El::sdtContent) content_.ReadChildren(child, level);
  }
  if (fields_.Current().Is(field)) EndSdt(mode, properties);
  scope_ = outer;
}

ControlReader::Mode ControlReader::ResolveContentControlMode(const Element& control,
                                                             const ControlProperties& properties,
                                                             ContentLevel level) {
  scope_.undeletable |= properties.lock.Has(HostFieldFlag::kUndeletable);
  // The export wraps a table of contents in a control of its own.
  if (properties.isTableOfContents) scope_.mayStore = scope_.mayConvert = false;
  if (!options_.Keeps(ControlFieldType(level))) scope_.mayStore = false;

  Mode mode = Mode::kContentOnly;
  if (scope_.mayConvert && options_.WantsFormControls() && properties.CanBeFormControl(level)) {
    mode = Mode::kFormControl;
  } else if (scope_.mayStore && !fieldHolders_.contains(control.Ordinal())) {
    mode = Mode::kStore;
  }
  if (mode != Mode::kContentOnly) scope_.mayStore = scope_.mayConvert = false;
  return mode;
}

// Each control up to its content: the way back writes the content from the host's text and reads only the
// properties, so the content's XML would make every host document larger and be parsed again for nothing. The
// controls that are all of the content follow, from the outside in, as far as they are stored.
uint32_t ControlReader::StoreSdtAsField(const Element& control, ContentLevel level) {
  std::vector<std::u16string> chain{control.CaptureXml(El::sdtContent)};
  for (std::optional<Element> inner = SoleInnerControl(control);
       inner && !fieldHolders_.contains(inner->Ordinal()) && !ReadControlProperties(*inner).isTableOfContents;
       inner = SoleInnerControl(*inner)) {
    chain.push_back(inner->CaptureXml(El::sdtContent));
  }
  const uint32_t field = fields_.Current().BeginFieldWithRecord(
      HostFieldKind::kStored, BuildStoredField(ControlFieldType(level), std::move(chain)));
  fields_.Current().AllowEarlyEnd();
  return field;
}

uint32_t ControlReader::BeginFormControl(const ControlProperties& properties) {
  FormControls& controls = fields_.Controls();
  Flags<HostFieldFlag> flags = properties.lock;
  flags.Set(HostFieldFlag::kUndeletable, scope_.undeletable);
  switch (properties.type) {
    case ControlType::kCheckBox:
      return controls.BeginCheckBox(flags, ReadCheckBoxGlyphs(*properties.typeElement));
    case ControlType::kDate: return controls.BeginDate(flags, ReadControlDate(*properties.typeElement));
    case ControlType::kDropDownList:
    case ControlType::kComboBox:
      // For the host a combo box is a list whose text may also be typed.
      flags.Set(HostFieldFlag::kReadOnly, properties.type == ControlType::kDropDownList);
      return controls.BeginDropDown(flags, ReadListItems(*properties.typeElement));
    case ControlType::kEquation: return 0;  // only its content, inside no control
    default: return controls.BeginTextInput(flags);
  }
}

void ControlReader::EndSdt(Mode mode, const ControlProperties& properties) {
  if (mode == Mode::kStore) {
    fields_.Current().EndFieldResult(EmptyField::kKeep);
  } else {
    fields_.Controls().EndControl(properties.showsPlaceholder ? EmptyResult::kAnyText : EmptyResult::kNoText);
  }
}

}  // namespace nq
