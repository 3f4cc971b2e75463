// Asking parsed XML short questions. Elements and attributes go by their local names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/tree.h"

namespace nq::test {

/// In document order. The first name of a path such as "tr/trPr/ins" may lie at any depth below `root`; each
/// further one is a child.
std::vector<xml::Node> FindAll(xml::Node root, std::string_view path);
/// Throws when there is no such element.
xml::Node Find(xml::Node root, std::string_view path, size_t index = 0);

/// Empty when the element does not have it.
std::string ValueOf(xml::Node element, std::string_view name);
/// That attribute of each element on the path.
std::vector<std::string> Values(xml::Node root, std::string_view path, std::string_view attribute = "val");
std::vector<std::string> Texts(xml::Node root, std::string_view path);

/// The children on one line, as in `pPr(jc[val=left]) r(t'text')`. Leaves out xml:space.
std::string Outline(xml::Node parent);
/// The same without properties, which are w:tblGrid and all elements whose name ends in "Pr", and with
/// attributes by their value alone, but for ids: `p(bookmarkStart[Intro] r(t'a' br[page]))`.
std::string Content(xml::Node parent);

}  // namespace nq::test
