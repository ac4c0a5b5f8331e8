#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct GumboInternalNode;

struct HtmlAttribute {
  std::string name;   // lower case
  std::string value;  // character references decoded

  bool operator==(const HtmlAttribute&) const = default;
};

// A node of a parsed HTML document. A handle: it stays valid as long as the
// document it came from.
class HtmlNode {
 public:
  // Comments, the data of script and style elements and every other kind of
  // node count as `other`.
  enum class Kind { element, text, other };

  Kind kind() const;
  // An element's tag name, in lower case.
  std::string tagName() const;
  // An element's attributes, in document order.
  std::vector<HtmlAttribute> attributes() const;
  // A text node's text with character references decoded and every run of
  // white space (line breaks, tabs and no-break spaces included) made one
  // space, also at the start and the end.
  std::string text() const;

 private:
  friend class HtmlDocument;
  explicit HtmlNode(const GumboInternalNode* node) : node_(node) {}

  const GumboInternalNode* node_;
};

// An HTML text parsed as the content of a body element (over gumbo).
class HtmlDocument {
 public:
  using NodeCallback = std::function<void(const HtmlNode& node, int depth)>;

  // The parser takes any text: malformed markup is repaired the way browsers
  // repair it, so there is always a body.
  static HtmlDocument parseBodyFragment(std::string_view html);

  // The body element that holds the fragment's nodes.
  HtmlNode body() const;

  // Walks the node's subtree depth first, in document order: `head` on
  // entering each node (the node itself first), `tail` on leaving it. Deep
  // trees do not grow the call stack.
  static void traverse(const HtmlNode& root, const NodeCallback& head, const NodeCallback& tail);

 private:
  struct Parsed;
  explicit HtmlDocument(std::shared_ptr<const Parsed> parsed) : parsed_(std::move(parsed)) {}

  std::shared_ptr<const Parsed> parsed_;
};
