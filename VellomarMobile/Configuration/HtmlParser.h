#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIFont.h"
#include "VellomarMobile/Foundation/HtmlDocument.h"

// Turns a fragment of HTML from the service (a summary or compliance text
// typed in a rich-text editor by another user of the CRM) into attributed
// text for a label.
//
// Only the text is kept, with italic (em) and bold (strong) emphasis, three
// inline style declarations of div and span elements (text-decoration,
// color, text-align) and links. Every other element and attribute is
// dropped; scripts, styles and comments give no text; elements give no line
// breaks, so neighbouring texts are joined as they stand. A link is kept
// only when it is an http, https, mailto or tel address.
class HtmlParser {
 public:
  // The element descriptors that count, by their match text.
  enum class Tag { emphasized, strong, div, span, link };

  // Names looked up in the style declarations and link attributes.
  struct Style {
    static constexpr std::string_view decoration = "text-decoration";
    static constexpr std::string_view alignment = "text-align";
    static constexpr std::string_view color = "color";
    static constexpr std::string_view link = "href";
  };
  struct Decoration {
    static constexpr std::string_view lineThrough = "line-through";
    static constexpr std::string_view underline = "underline";
  };
  struct Alignment {
    static constexpr std::string_view left = "left";
    static constexpr std::string_view center = "center";
    static constexpr std::string_view right = "right";
    static constexpr std::string_view justified = "justified";
  };

  using Declarations = std::map<std::string, std::string>;

  // What the descriptors of the elements around a text node make of its run,
  // folded outermost first: the emphasis gathered, the declarations of the
  // innermost styled div or span and the attributes of the innermost link.
  // The walk keeps one per level, so a text node's run costs the same at any
  // depth.
  struct RunStyle {
    UIFont::Traits traits;
    std::shared_ptr<const Declarations> declarations;  // none: empty
    std::shared_ptr<const Declarations> link;          // none: empty

    // The style inside an element with this descriptor, this one being the
    // style around it.
    RunStyle entering(const std::string& tag) const;
  };

  // Collects the runs of one conversion while the walk goes through the
  // document: every text node becomes one run, styled by the descriptors of
  // the elements around it.
  class Visitor {
   public:
    using Builder = std::function<NSAttributedString(const HtmlNode& textNode,
                                                     const RunStyle& style, const UIFont& font)>;

    Visitor(std::vector<std::string> tags, UIFont font, Builder builder);

    void head(const HtmlNode& node, int depth);
    void tail(const HtmlNode& node, int depth);

    // The descriptors of the elements the walk is inside, outermost first.
    std::vector<std::string> tags;
    UIFont font;
    NSMutableAttributedString attributedString;
    Builder builder;
    // Once the text holds this many characters, the walk adds no more.
    std::int64_t enough = std::numeric_limits<std::int64_t>::max();

   private:
    // The style inside each element of `tags`, outermost first.
    std::vector<RunStyle> styles_;
    // A block element began or ended since the last run: the next run is
    // kept apart from the text before it by a space, unless either side
    // already has one there, so that the words of two paragraphs or list
    // items do not run together.
    bool blockBoundary_ = false;
    bool endsInSpace_ = true;
  };

  HtmlParser() = default;

  // The match text of a descriptor: the whole descriptor for em and strong,
  // its beginning for the others.
  static std::string_view matchText(Tag tag);

  // The base font when a caller gives none: a plain label's font.
  static UIFont defaultFont();
  static void setDefaultFont(const UIFont& font);

  // The attributed text of the fragment; empty for an absent fragment.
  NSAttributedString attributedString(const std::optional<std::string>& html,
                                      const std::optional<UIFont>& font = std::nullopt) const;

  // The attributed text of the fragment's beginning, for a label that shows
  // a few lines of what may be a long text: the whole fragment's text up to
  // the end of the run that brings it to `length` characters, or for a run
  // too long to take whole up to one of its spaces past that length; the
  // rest left out.
  NSAttributedString leadingAttributedString(const std::optional<std::string>& html,
                                             const std::optional<UIFont>& font,
                                             std::int64_t length) const;

  // The fragment as the conversion hands it to the HTML parser: the start
  // tags of the formatting elements (b, i, u, font and the like, em and
  // strong) lose the attributes that make no difference here. An em or a
  // strong with attributes keeps one, the same for all, so that it still
  // gives no emphasis; a font keeps whether it would end an SVG or MathML
  // island. Their attributes differing, a parser keeps every one of many
  // unclosed formatting elements open and copies them all again at each
  // new paragraph, which costs the square of their number; alike, it keeps
  // at most three of a kind. Comments, the text of script, style, title and
  // textarea elements and the like, and every other tag (links included)
  // are left as they are. Linear in the fragment's length.
  static std::string withoutFormattingAttributes(std::string_view html);

 private:
  // The attributed text of the fragment, its runs until they hold `length`
  // characters. With `settled`, only as much of that text as a longer
  // fragment that begins with this one gives the same, and its length.
  NSAttributedString converted(std::string_view html, const std::optional<UIFont>& font,
                               std::int64_t length, std::int64_t* settled = nullptr) const;
  NSAttributedString attributedString(const HtmlNode& textNode, const RunStyle& style,
                                      const UIFont& font) const;
  static Declarations parseStyles(std::string_view styles);
  static Declarations parseLink(std::string_view link);
};
