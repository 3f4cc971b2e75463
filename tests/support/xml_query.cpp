/*
 * Walks a parsed tree recursively, either to collect the elements on a path of local names or to
 * describe a subtree on one line. The lookups build on FindAll, and a failed Find puts the outline
 * of its root into the error. Outline and Content share one routine and differ in the detail they
 * ask for.
 */
#include "support/xml_query.h"

#include <stdexcept>

#include "core/text.h"

namespace nq::test {
namespace {

// Once a name has matched, the rest of the path goes down with `atAnyDepth` false, so the next
// name must be a direct child. For "tr/trPr/ins" a matching tr is searched for "trPr/ins", and its
// trPr for "ins", which has no slash left and is collected.
void CollectMatches(xml::Node parent, std::string_view path, bool atAnyDepth, std::vector<xml::Node>& found) {
  const size_t slash = path.find('/');
  for (const xml::Node child : parent.Children()) {
    if (child.LocalName() == path.substr(0, slash)) {
      if (slash == path.npos) {
        found.push_back(child);
      } else {
        CollectMatches(child, path.substr(slash + 1), false, found);
      }
    }
    // The search goes on below a match as well, so "tbl" also finds a table nested in another,
    // after the outer one.
    if (atAnyDepth) CollectMatches(child, path, true, found);
  }
}

enum class Detail { kEverything, kContent };

void AppendWord(std::string& list, const std::string& word) { list += (list.empty() ? "" : " ") + word; }

std::string DescribeAttributes(xml::Node element, Detail detail) {
  std::string list;
  for (const xml::Attribute attribute : element.Attributes()) {
    if (attribute.ns == Ns::xml || attribute.ns == Ns::xmlns) continue;
    if (detail == Detail::kEverything) {
      AppendWord(list, std::string(LocalName(attribute.name)) + "=" + ToUtf8(attribute.value));
    } else if (attribute.name != At::id) {
      // Content leaves out ids, whatever their namespace, so that texts to compare do not depend
      // on how ids were given out.
      AppendWord(list, ToUtf8(attribute.value));
    }
  }
  return list.empty() ? "" : "[" + list + "]";
}

std::string DescribeChildren(xml::Node parent, Detail detail) {
  std::string list;
  for (const xml::Node child : parent.Children()) {
    const std::string name(child.LocalName());
    // Skipping the element here also skips everything below it.
    if (detail == Detail::kContent && (name.ends_with("Pr") || name == "tblGrid")) continue;
    std::string entry = name + DescribeAttributes(child, detail);
    // The text of an element takes in that of its descendants, so printing it for an element with
    // children would repeat what the recursion prints.
    if (!child.FirstChild() && !child.Text().empty()) entry += "'" + ToUtf8(child.Text()) + "'";
    if (const std::string inner = DescribeChildren(child, detail); !inner.empty()) entry += "(" + inner + ")";
    AppendWord(list, entry);
  }
  return list;
}

}  // namespace

std::vector<xml::Node> FindAll(xml::Node root, std::string_view path) {
  std::vector<xml::Node> found;
  CollectMatches(root, path, true, found);
  return found;
}

xml::Node Find(xml::Node root, std::string_view path, size_t index) {
  const std::vector<xml::Node> found = FindAll(root, path);
  // The index counts from 0, so with one match an index of 1 already throws.
  if (index >= found.size()) throw std::out_of_range("no " + std::string(path) + " in " + Outline(root));
  return found[index];
}

std::string ValueOf(xml::Node element, std::string_view name) {
  for (const xml::Attribute attribute : element.Attributes()) {
    // Namespace declarations are among the attributes, and one for a prefix of the same name must
    // not be taken for the value.
    if (attribute.ns != Ns::xmlns && LocalName(attribute.name) == name) return ToUtf8(attribute.value);
  }
  return {};
}

std::vector<std::string> Values(xml::Node root, std::string_view path, std::string_view attribute) {
  std::vector<std::string> values;
  // An element without the attribute adds an empty string, which keeps the list in step with
  // FindAll.
  for (const xml::Node element : FindAll(root, path)) values.push_back(ValueOf(element, attribute));
  return values;
}

std::vector<std::string> Texts(xml::Node root, std::string_view path) {
  std::vector<std::string> texts;
  for (const xml::Node element : FindAll(root, path)) texts.push_back(ToUtf8(element.Text()));
  return texts;
}

std::string Outline(xml::Node parent) { return DescribeChildren(parent, Detail::kEverything); }
std::string Content(xml::Node parent) { return DescribeChildren(parent, Detail::kContent); }

}  // namespace nq::test
