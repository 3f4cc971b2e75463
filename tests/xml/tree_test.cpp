/*
 * Tests the XML tree by writing it, changing it in place and reading it from bytes, stored text or
 * pieces. Several tests parse what was written, or compare two ways of writing the same content.
 * Many trees are const and still get filled, because a node is a handle through which the tree's
 * content changes.
 */
#include "xml/tree.h"

#include <gmock/gmock.h>

#include <functional>

#include "core/text.h"
#include "support/errors.h"
#include "xml/sax_reader.h"
#include "xml/tree_builder.h"

namespace nq {
namespace {

const std::string kWordUri(UriOf(Ns::w));

// Cuts off the first line, so that the expected texts can begin at the root element.
std::string Written(const CDoxDomTree& tree) {
  const std::string part(AsChars(tree.Serialize()));
  return part.substr(part.find('\n') + 1);
}

// Wraps the text so far once per turn: a depth of 2 gives <a><a></a></a>, and 0 gives an empty
// string, which is not a document.
std::string Nested(size_t depth) {
  std::string xml;
  for (size_t i = 0; i < depth; ++i) xml = "<a>" + xml + "</a>";
  return xml;
}

// White space added around " a " would become part of the text, so w:t stays on one line.
// SetVerbatim holds for the whole subtree: w:drawing itself is indented, but w:pict and w:br
// inside it are not.
TEST(XmlWriter, IndentsElementsButNeverTextOrVerbatimContent) {
  const CDoxDomTree tree(Ns::w, El::p);
  tree.Root().AddWord(El::r).AddWord(El::t).SetText(u" a ");
  tree.Root().AddWord(El::drawing).SetVerbatim().AddWord(El::pict).AddWord(El::br);
  EXPECT_EQ(Written(tree), "<w:p xmlns:w=\"" + kWordUri +
                               "\">\n\t<w:r>\n\t\t<w:t> a </w:t>\n\t</w:r>"
                               "\n\t<w:drawing><w:pict><w:br/></w:pict></w:drawing>\n</w:p>");
}

TEST(XmlWriter, DeclaresEachNamespaceOnceWhereItIsNeeded) {
  const CDoxDomTree tree(Ns::w, El::p);
  tree.Root().Declare({Ns::w, Ns::r}).Set(Ns::xml, At::space, "preserve");
  tree.Root()
      .AddElement(Ns::a, El::blip)
      .Set(Ns::r, At::embed, 1)
      .Set(Ns::o, At::title, 2)
      .AddElement(El::ext);
  tree.Root().AddElement(Ns::a, El::blip);
  tree.Root().AddElement(Ns::relationships, El::Relationships).AddElement(El::Relationship);

  const std::string xml = Written(tree);
  const auto count = [&](std::string_view part) {
    size_t found = 0;
    for (size_t at = xml.find(part); at != xml.npos; at = xml.find(part, at + 1)) ++found;
    return found;
  };
  // The prefixes w and r are declared on the root and serve everything below it. The two a:blip
  // elements are siblings, so neither lies in the scope of the other's declaration and a needs
  // two. The prefix xml is built in and must not add a declaration.
  EXPECT_THAT((std::vector{count("xmlns:w="), count("xmlns:r="), count("xmlns:a="), count("xmlns:o="),
                           count("xmlns="), count("xmlns:xml")}),
              testing::ElementsAre(1, 1, 2, 1, 1, 0));
  // Relationship was added without naming a namespace. Reading it back shows that it took its
  // parent's and is covered by the declaration there.
  EXPECT_EQ(CDoxDomTree::Parse(tree.Serialize()).Root().LastChild().FirstChild().Namespace(),
            Ns::relationships);
}

TEST(XmlWriter, TextReadsBackEqualExceptWhatXmlCannotCarry) {
  // These characters survive only if the writer escapes them: a parser turns a raw tab or line
  // break in an attribute into a space, and a raw carriage return in text into a line feed. Raw
  // text may not contain ]]> either.
  const std::u16string kept = u"<&>\"'\t\n\r ]]> \u00E9\U0001F600";
  const CDoxDomTree tree(Ns::w, El::t);
  const std::u16string given = kept +
                               u"\x01\xFFFE\xFFFF"
                               u"a\xD800"
                               u"b\xDC00";
  tree.Root().SetWord(At::val, 1).SetWord(At::id, -2).SetWord(At::val, given).SetText(given);

  const CDoxDomTree read = CDoxDomTree::Parse(tree.Serialize());
  // U+0001, U+FFFE and U+FFFF are not allowed in XML 1.0 and vanish, while a surrogate without its
  // partner becomes a space: a and b are each followed by one.
  EXPECT_EQ(read.Root().Text(), kept + u"a b ");
  EXPECT_EQ(read.Root().Get(Ns::w, At::val), kept + u"a b ");
  // Setting val again replaced its value in place, so it still stands before id.
  EXPECT_THAT(Written(tree), testing::HasSubstr("a b \" w:id=\"-2\">"));
}

TEST(XmlWriter, SurvivesAnyDepth) {
  const CDoxDomTree tree(Ns::w, El::tbl);
  // Verbatim keeps the output small. Indented, level n would take n tabs before its start tag and
  // again before its end tag, which adds up to some ten billion at this depth.
  xml::Node innermost = tree.Root().SetVerbatim();
  for (int i = 0; i < 100'000; ++i) innermost = innermost.AddWord(El::tc);
  // A start and an end tag of w:tc take 13 bytes together, so 100,000 levels come to about 1.3
  // million. A writer that called itself for each level could run out of stack long before.
  EXPECT_GT(tree.Serialize().size(), 1'000'000u);
}

TEST(XmlWriter, APartPassedOnInPiecesIsThePartWrittenWhole) {
  const CDoxDomTree tree(Ns::w, El::body);
  for (int i = 0; i < 2'000; ++i) tree.Root().AddWord(El::p).AddWord(El::r).AddWord(El::t).SetText(u"a & b");
  // A single text that is long by itself, and longer still once every < in it is escaped, joins
  // the many short ones.
  tree.Root().AddWord(El::p).AddWord(El::r).AddWord(El::t).SetText(std::u16string(100'000, u'<'));

  std::string joined;
  size_t pieces = 0;
  tree.Serialize([&](ByteView piece) {
    joined += AsChars(piece);
    ++pieces;
  });
  EXPECT_EQ(joined, AsChars(tree.Serialize()));
  // More than two pieces means that the part was not simply gathered and handed over at the end.
  EXPECT_GT(pieces, 2u);
}

TEST(XmlWriter, APartWrittenWhileItIsBuiltIsThePartWrittenWhole) {
  // The same part twice; the second passes on all that is finished after each table is begun.
  const auto build = [](CDoxDomTree& tree, const std::function<void(xml::Node, xml::Node)>& passOn) {
    // This element stands before the body, so the stream also has to write what precedes the
    // element whose children are passed on.
    tree.Root().AddWord(El::background).SetWord(At::color, u"FF0000");
    const xml::Node body = tree.Root().AddWord(El::body);
    for (int i = 0; i < 3; ++i) {
      body.AddWord(El::p).AddWord(El::r).AddWord(El::t).SetText(u"a & b");
      body.AddElement(Ns::a, El::blip).Set(Ns::r, At::embed, i);  // declares its namespaces itself
      const xml::Node table = body.AddWord(El::tbl);
      // The table has no rows yet. It must be held back here, because a table written now would
      // lack the row that the next line adds.
      passOn(body, table);
      table.AddWord(El::tr).AddWord(El::tc);
    }
    // The empty node says that no child is unfinished, so the last table goes out too.
    passOn(body, {});
    body.AddWord(El::sectPr);
  };
  CDoxDomTree whole(Ns::w, El::document);
  build(whole, [](xml::Node, xml::Node) {});

  CDoxDomTree built(Ns::w, El::document);
  std::string joined;
  xml::PartStream stream = built.Stream([&](ByteView piece) { joined += AsChars(piece); });
  build(built, [&](xml::Node body, xml::Node unfinished) {
    stream.WriteChildrenBefore(body.Ordinal(), unfinished.Ordinal());
  });
  stream.Finish();
  EXPECT_EQ(joined, AsChars(whole.Serialize()));
  // Children that were passed on have left the tree. Of the ten that the body was given, nine went
  // out during the build, and the sectPr added after the last call is the one left.
  EXPECT_EQ(built.Root().Child(Ns::w, El::body).CountChildElements(), 1u);
}

TEST(XmlTree, RemovingAnyChildLeavesTheOthersInOrder) {
  for (int removed = 0; removed < 3; ++removed) {
    const CDoxDomTree tree(Ns::w, El::p);
    std::vector<xml::Node> children = {tree.Root().AddWord(El::b), tree.Root().AddWord(El::i),
                                       tree.Root().AddWord(El::u)};
    EXPECT_TRUE(children[removed].RemoveEmptyElement());
    children.erase(children.begin() + removed);
    // Adding a child after the removal tests the link to the last child. When the last of the
    // three was removed, a stale link would lose the new one.
    children.push_back(tree.Root().AddWord(El::r));
    EXPECT_EQ(tree.Root().FirstChild(), children[0]);
    EXPECT_EQ(children[0].NextSibling(), children[1]);
    EXPECT_EQ(children[1].NextSibling(), children[2]);
    // The root still has three child elements, so the call refuses and changes nothing.
    EXPECT_FALSE(tree.Root().RemoveEmptyElement());
  }
  // Only child elements keep an element; its attributes and its text go with it.
  const CDoxDomTree tree(Ns::w, El::p);
  EXPECT_TRUE(tree.Root().AddWord(El::t).SetWord(At::val, 1).SetText(u"x").RemoveEmptyElement());
  EXPECT_FALSE(tree.Root().FirstChild());
}

TEST(XmlTree, AnElementCanBeAddedBeforeAnyChild) {
  const CDoxDomTree tree(Ns::w, El::p);
  const xml::Node root = tree.Root();
  const xml::Node first = root.AddWord(El::b);
  const xml::Node last = root.AddWord(El::u);
  root.AddElementBefore(last, Ns::w, El::i);
  root.AddElementBefore(first, Ns::w, El::rPr);
  // An empty node in place of the next sibling means the end, so r becomes the last child. The t
  // added after it shows that the place for appending moved along.
  root.AddElementBefore({}, Ns::w, El::r);
  root.AddWord(El::t);
  EXPECT_EQ(root.LastChild().Name(), El::t);
  EXPECT_EQ(Written(tree), "<w:p xmlns:w=\"" + kWordUri +
                               "\">\n\t<w:rPr/>\n\t<w:b/>\n\t<w:i/>\n\t<w:u/>\n\t<w:r/>\n\t<w:t/>\n</w:p>");
}

// A declaration counts for the whole element that carries it, even for an attribute written before
// it, and ends with that element. The first child binds x to another namespace, and for the second
// x means the outer one again. An attribute without a prefix has no namespace, so the two val
// attributes do not clash.
TEST(XmlReader, NamesFollowTheDeclarationsInScope) {
  const CDoxDomTree tree =
      CDoxDomTree::Parse(AsBytes("<x:p x:val='1' val='2' xmlns:x='" + kWordUri +
                                 "'><x:p xmlns:x='urn:other'/><x:p/><p xmlns='" + kWordUri + "'/></x:p>"));
  EXPECT_EQ(tree.Root().Get(Ns::w, At::val), u"1");
  EXPECT_EQ(tree.Root().Get(At::val), u"2");
  std::vector<Ns> namespaces;
  for (const xml::Node child : tree.Root().Children()) namespaces.push_back(child.Namespace());
  EXPECT_THAT(namespaces, testing::ElementsAre(kUnknownNamespace, Ns::w, Ns::w));
}

// Stored text is already decoded, so the UTF-8 named in its declaration must be ignored. In the
// bytes given to Parse, the byte order mark tells that they are UTF-16. The text of the root joins
// its own a and c with the b of its child, in document order.
TEST(XmlReader, ReadsUtf16AndKeepsUnknownNamesAndMixedText) {
  const std::u16string stored = u"<q:z xmlns:q=\"urn:q\" q:k=\"\u00E9\">a<y>b</y>c</q:z>";
  EXPECT_EQ(
      xml::ToXmlText(CDoxDomTree::ParseStored(u"<?xml version='1.0' encoding='UTF-8'?>" + stored)->Root()),
      stored);
  EXPECT_EQ(CDoxDomTree::Parse(AsBytes(u"\uFEFF" + stored)).Root().Text(), u"abc");
}

// White space, comments, processing instructions and loose text do not show up as children, so
// code that walks siblings meets elements alone. An element holding just a comment has empty text.
TEST(XmlReader, AnElementHasOnlyElementsForChildren) {
  const std::optional<CDoxDomTree> tree =
      CDoxDomTree::ParseStored(u"<a>\n  <!-- note --><b/>\n  <?pi x?>text<c><!-- inner --></c>\n</a>");
  std::vector<std::string_view> names;
  for (const xml::Node child : tree->Root().Children()) names.push_back(child.LocalName());
  EXPECT_THAT(names, testing::ElementsAre("b", "c"));
  EXPECT_EQ(tree->Root().LastChild().Text(), u"");
}

TEST(XmlReader, RefusesWhatIsMalformedOrUnbounded) {
  // In order: no root, an unclosed root, two roots, an undeclared prefix on an element and on an
  // attribute, a prefix bound to an empty name, a name with two colons, an entity from a DTD, and
  // one level too many.
  for (const std::string& xml : std::vector<std::string>{
           "", "<a>", "<a/><b/>", "<x:a/>", "<a x:b='1'/>", "<a xmlns:x=''/>", "<a:b:c xmlns:a='u'/>",
           "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", Nested(xml::kMaxDepth + 1)}) {
    EXPECT_EQ(test::ErrorOf([&] { CDoxDomTree::Parse(AsBytes(xml)); }), ErrorCode::kCorrupt) << xml;
  }
  // The limit itself is still allowed.
  EXPECT_EQ(test::ErrorOf([&] { CDoxDomTree::Parse(AsBytes(Nested(xml::kMaxDepth))); }), std::nullopt);
}

TEST(XmlReader, ADocumentThatArrivesInPiecesReadsAsOneThatArrivesWhole) {
  // The long attribute value forces a token to span pieces even at 70000 bytes each, which cuts
  // this text into three. Pieces of one byte also split tags and the &amp; reference.
  const std::string xml = "<a xmlns='" + kWordUri + "'><p val='" + std::string(200000, 'v') +
                          "'>t&amp;u</p>" + Nested(40) + "</a>";
  const auto readInPieces = [&](size_t pieceSize, std::optional<size_t> failAfter = {}) {
    xml::TreeBuilder builder;
    xml::ReadXmlPieces(
        [&](const ByteSink& sink) {
          for (size_t at = 0; at < xml.size(); at += pieceSize) {
            // With pieces of 1000 and a failure after 5000, five pieces are delivered before the
            // error.
            if (failAfter && at >= *failAfter) ThrowError(ErrorCode::kUnreadable);
            sink(AsBytes(std::string_view(xml).substr(at, pieceSize)));
          }
          if (failAfter) ThrowError(ErrorCode::kUnreadable);
        },
        builder);
    return Written(builder.Finish());
  };
  const std::string whole = Written(CDoxDomTree::Parse(AsBytes(xml)));
  EXPECT_EQ(readInPieces(1), whole);
  EXPECT_EQ(readInPieces(70000), whole);
  // A failure of the source ends the reading with it, also where the XML so far was well formed.
  EXPECT_EQ(test::ErrorOf([&] { readInPieces(1000, 5000); }), ErrorCode::kUnreadable);
  // The loop ends before its position reaches the size, so here the throw after the loop applies:
  // the document is complete, and its source still fails.
  EXPECT_EQ(test::ErrorOf([&] { readInPieces(1000, xml.size()); }), ErrorCode::kUnreadable);
}

}  // namespace
}  // namespace nq
