/*
 * Parses HTML with gumbo and exposes the resulting tree through small node handles.
 * parseBodyFragment builds a shared, immutable Parsed object, body hands out its root, and
 * traverse walks down from any node. Handles are bare pointers into that tree and do not keep it
 * alive, so at least one HtmlDocument sharing it must outlive them. Names and text are copied into
 * new strings when asked for.
 */
#include "VellomarMobile/Foundation/HtmlDocument.h"

#include <gumbo.h>

#include <cctype>
#include <utility>

namespace {

std::string lowercasedASCII(std::string_view text) {
  std::string result(text);
  // std::tolower is undefined for negative values, which bytes of 0x80 and above would be where
  // char is signed; hence the cast.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

bool isElement(const GumboNode* node) {
  // Template nodes keep their data in the same union member as elements, v.element. Other node
  // types use different members, so this check must precede any access to it.
  return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

const GumboVector* childrenOf(const GumboNode* node) {
  return isElement(node) ? &node->v.element.children : nullptr;
}

// The white space that a run collapses: space, tab, line feed, form feed,
// carriage return and the no-break space (UTF-8 C2 A0).
std::size_t whiteSpaceLength(std::string_view text, std::size_t at) {
  switch (text[at]) {
    case ' ':
    case '\t':
    case '\n':
    case '\f':
    case '\r':
      return 1;
    case '\xC2':
      return at + 1 < text.size() && text[at + 1] == '\xA0' ? 2 : 0;
    default:
      return 0;
  }
}

}  // namespace

struct HtmlDocument::Parsed {
  // Gumbo's tree points into the source text, so the two live together.
  std::string source;
  GumboOptions options = kGumboDefaultOptions;
  GumboOutput* output = nullptr;

  explicit Parsed(std::string_view html) : source(html) {
    options.fragment_context = GUMBO_TAG_BODY;
    // Parse errors are of no use here, and recording them costs memory that
    // grows with the square of the nesting depth.
    options.max_errors = 0;
    // Parses the member copy, not the html argument, whose buffer may be gone while the tree still
    // points into the source.
    output = gumbo_parse_with_options(&options, source.data(), source.size());
  }
  ~Parsed() { gumbo_destroy_output(&options, output); }
  Parsed(const Parsed&) = delete;
  Parsed& operator=(const Parsed&) = delete;
};

HtmlNode::Kind HtmlNode::kind() const {
  switch (node_->type) {
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
      return Kind::element;
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE: {
      const GumboNode* parent = node_->parent;
      // Script and style data arrive as text nodes, so only the parent tells them apart. The
      // namespace test limits this to HTML elements; text in an SVG style element stays text.
      if (parent && parent->type == GUMBO_NODE_ELEMENT &&
          parent->v.element.tag_namespace == GUMBO_NAMESPACE_HTML &&
          (parent->v.element.tag == GUMBO_TAG_SCRIPT || parent->v.element.tag == GUMBO_TAG_STYLE)) {
        return Kind::other;
      }
      return Kind::text;
    }
    default:
      return Kind::other;
  }
}

std::string HtmlNode::tagName() const {
  if (!isElement(node_)) return {};
  // The root of a parsed fragment stands for the body that holds it.
  if (node_->parent && node_->parent->type == GUMBO_NODE_DOCUMENT) return "body";
  const GumboElement& element = node_->v.element;
  if (element.tag != GUMBO_TAG_UNKNOWN)
    return lowercasedASCII(gumbo_normalized_tagname(element.tag));
  // Gumbo has no name for an unknown tag, so it is cut from the source: "<My-Tag id=1>" is trimmed
  // to "My-Tag" and returned as "my-tag". The trimming changes the piece in place, hence the local
  // copy.
  GumboStringPiece name = element.original_tag;
  gumbo_tag_from_original_text(&name);
  return lowercasedASCII(std::string_view(name.data, name.length));
}

std::vector<HtmlAttribute> HtmlNode::attributes() const {
  std::vector<HtmlAttribute> result;
  if (!isElement(node_)) return result;
  const GumboVector& attributes = node_->v.element.attributes;
  result.reserve(attributes.length);
  for (unsigned i = 0; i < attributes.length; ++i) {
    const auto* attribute = static_cast<const GumboAttribute*>(attributes.data[i]);
    result.push_back({lowercasedASCII(attribute->name), attribute->value});
  }
  return result;
}

std::string HtmlNode::text() const {
  if (kind() != Kind::text) return {};
  const std::string_view text = node_->v.text.text;
  std::string result;
  result.reserve(text.size());
  bool inWhiteSpace = false;
  for (std::size_t i = 0; i < text.size();) {
    // The flag lets only the first white space of a run write a space: "a", tab, line feed, "b"
    // becomes "a b".
    if (const std::size_t length = whiteSpaceLength(text, i)) {
      if (!inWhiteSpace) result += ' ';
      inWhiteSpace = true;
      i += length;
    } else {
      result += text[i];
      inWhiteSpace = false;
      ++i;
    }
  }
  return result;
}

HtmlDocument HtmlDocument::parseBodyFragment(std::string_view html) {
  return HtmlDocument(std::make_shared<const Parsed>(html));
}

HtmlNode HtmlDocument::body() const {
  // For a fragment, gumbo's root element is the context that holds the
  // fragment's nodes: the body.
  return HtmlNode(parsed_->output->root);
}

void HtmlDocument::traverse(const HtmlNode& root, const NodeCallback& head,
                            const NodeCallback& tail) {
  struct Step {
    const GumboNode* node;
    unsigned nextChild;
  };
  std::vector<Step> path{{root.node_, 0}};
  head(root, 0);
  while (!path.empty()) {
    Step& step = path.back();
    const GumboVector* children = childrenOf(step.node);
    if (children && step.nextChild < children->length) {
      const auto* child = static_cast<const GumboNode*>(children->data[step.nextChild++]);
      // Taken before the push, the path's length equals the child's depth: 1 for a child of the
      // root. The push may reallocate the vector, so `step` must not be used after it.
      const int depth = static_cast<int>(path.size());
      path.push_back({child, 0});
      head(HtmlNode(child), depth);
    } else {
      // Copied out because the pop invalidates `step`. The length after the pop is again the
      // node's depth, so head and tail report the same number.
      const GumboNode* node = step.node;
      path.pop_back();
      tail(HtmlNode(node), static_cast<int>(path.size()));
    }
  }
}
