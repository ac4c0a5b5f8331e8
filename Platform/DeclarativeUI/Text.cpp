#include "Platform/DeclarativeUI/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/Text/TextLayoutCache.h"

namespace declarative {

namespace {

class TextDescription final : public ViewDescription {
 public:
  explicit TextDescription(std::vector<Text::Run> runs) : runs_(std::move(runs)) {}
  std::string kindName() const override { return "Text"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::vector<Text::Run>& runs() const { return runs_; }

 private:
  std::vector<Text::Run> runs_;
};

NSTextAlignment alignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::leading:
      return NSTextAlignment::left;
    case TextAlignment::center:
      return NSTextAlignment::center;
    case TextAlignment::trailing:
      return NSTextAlignment::right;
  }
  return NSTextAlignment::left;
}

NSLineBreakMode lineBreakOf(TruncationMode mode) {
  switch (mode) {
    case TruncationMode::head:
      return NSLineBreakMode::byTruncatingHead;
    case TruncationMode::middle:
      return NSLineBreakMode::byTruncatingMiddle;
    case TruncationMode::tail:
      return NSLineBreakMode::byTruncatingTail;
  }
  return NSLineBreakMode::byTruncatingTail;
}

// Shows styled runs of text, wrapped to the width offered and cut to the
// line limit (and to the lines the height offered holds).
class TextNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;

  std::string summary() const override { return "Text \"" + attributed_.string() + "\""; }
  std::optional<std::string> text() const override { return attributed_.string(); }

 protected:
  void evaluate() override {
    const TextLayout::Style oldStyle = style_;
    const std::optional<int> oldLineLimit = lineLimit_;
    const EnvironmentValues& env = context().environment;
    const Font baseFont = env.get<FontKey>().value_or(Font::body());
    const std::optional<Color> foreground = env.get<ForegroundColorKey>();
    const CGFloat kerning = env.get<KerningKey>();
    const std::optional<TextCase> textCase = env.get<TextCaseKey>();
    style_ = {};
    style_.font = baseFont.uiFont();
    style_.color = foreground ? foreground->uiColor() : UIColor::label();
    style_.alignment = alignmentOf(env.get<MultilineTextAlignmentKey>());
    style_.lineBreakMode = lineBreakOf(env.get<TruncationModeKey>());
    lineLimit_ = env.get<LineLimitKey>();
    redacted_ = env.get<RedactionReasonsKey>().contains(RedactionReasons::placeholder());

    NSMutableAttributedString text;
    const std::vector<Text::Run>& runs = static_cast<const TextDescription&>(*description()).runs();
    for (const Text::Run& run : runs) {
      Font font = run.font.value_or(baseFont);
      if (run.weight) font = font.weight(*run.weight);
      if (run.italic) font = font.italic();
      // The text's own font (its first run's, with its modifiers) is the
      // label's, not the one around it: it sets the height of a line where
      // no run does, and of the placeholder bars.
      if (&run == &runs.front()) style_.font = font.uiFont();
      NSAttributedString::Attributes attributes{{NSAttributedString::Key::font, font.uiFont()},
                                                {NSAttributedString::Key::foregroundColor,
                                                 run.color ? run.color->uiColor() : style_.color}};
      if (const CGFloat kern = run.kerning.value_or(kerning); kern != 0) {
        attributes[NSAttributedString::Key::kern] = kern;
      }
      if (run.baselineOffset)
        attributes[NSAttributedString::Key::baselineOffset] = *run.baselineOffset;
      if (run.strikethrough) {
        attributes[NSAttributedString::Key::strikethroughStyle] =
            NSUnderlineStyle::single().rawValue;
        if (run.strikethroughColor) {
          attributes[NSAttributedString::Key::strikethroughColor] =
              run.strikethroughColor->uiColor();
        }
      }
      if (run.underline) {
        attributes[NSAttributedString::Key::underlineStyle] = NSUnderlineStyle::single().rawValue;
        if (run.underlineColor) {
          attributes[NSAttributedString::Key::underlineColor] = run.underlineColor->uiColor();
        }
      }
      std::string string = run.string;
      if (textCase == TextCase::uppercase) string = uppercased(string, Locale::current());
      if (textCase == TextCase::lowercase) string = lowercased(string, Locale::current());
      text.append(NSAttributedString(string, attributes));
    }
    NSParagraphStyle paragraph;
    paragraph.alignment = style_.alignment;
    paragraph.lineBreakMode = style_.lineBreakMode;
    text.addAttribute(NSAttributedString::Key::paragraphStyle, paragraph, {0, text.length()});
    // The measured sizes hold as long as the text and its look do, across
    // layout passes: a list re-evaluated with the same rows measures none.
    if (!(text == attributed_) || !sameLook(oldStyle, style_) || oldLineLimit != lineLimit_) {
      measured_.clear();
      natural_.reset();
      cuts_.clear();
    }
    attributed_ = text;
  }

  // The text laid out for a proposal: wrapped to its width, cut to the line
  // limit and to the lines the height offered holds (at least one). The
  // lines take their heights from the fonts of the runs on them, so the
  // lines that fit are found by laying them out.
  std::shared_ptr<const TextLayout> layoutFor(const ProposedViewSize& proposal) const {
    const CGFloat width =
        proposal.width && isFinite(*proposal.width) ? std::max<CGFloat>(*proposal.width, 1) : 0;
    std::shared_ptr<const TextLayout> layout = wrappedTo(width);
    const std::optional<int> fitting = linesFitting(*layout, proposal);
    if (!fitting) return layout;
    // Heights that hold as many lines come to the same cut (a stack probes
    // a text at one width with several heights).
    for (const Cut& cut : cuts_) {
      if (cut.width == width && cut.lines == *fitting) return cut.layout;
    }
    if (cuts_.size() >= kMeasuredKept) cuts_.erase(cuts_.begin());
    cuts_.push_back(
        {width, *fitting, std::make_shared<const TextLayout>(layout->withNumberOfLines(*fitting))});
    return cuts_.back().layout;
  }
  // The most lines of `layout` that the height offered holds (at least
  // one), where it holds fewer than all: more lines take more height, so
  // a search from the heights of the limits finds them.
  static std::optional<int> linesFitting(const TextLayout& layout,
                                         const ProposedViewSize& proposal) {
    if (!proposal.height || !isFinite(*proposal.height)) return std::nullopt;
    const CGFloat room = *proposal.height + 0.5;
    if (layout.size().height <= room || layout.lineCount() <= 1) return std::nullopt;
    int fitting = 1;
    int tooMany = layout.lineCount();
    while (tooMany - fitting > 1) {
      const int lines = (fitting + tooMany) / 2;
      if (layout.heightWithNumberOfLines(lines) <= room) {
        fitting = lines;
      } else {
        tooMany = lines;
      }
    }
    return fitting;
  }

  // The text cut to the lines that fit, by width and count of lines, kept
  // with the measures.
  struct Cut {
    CGFloat width = 0;
    int lines = 0;
    std::shared_ptr<const TextLayout> layout;
  };
  mutable std::vector<Cut> cuts_;

  // What `layoutFor` comes to at a width of a point (a stack asking how
  // narrow the text can be) without laying the whole text out, where its
  // words' layouts tell it and all its lines fit the height offered.
  std::optional<TextLayoutCache::NarrowMeasure> narrowMeasure(
      const ProposedViewSize& proposal) const {
    if (!proposal.width || !isFinite(*proposal.width) || *proposal.width > 1) return std::nullopt;
    TextLayout::Style style = style_;
    style.numberOfLines = lineLimit_.value_or(0);
    style.width = std::max<CGFloat>(*proposal.width, 1);
    auto narrow = TextLayoutCache::narrowMeasure(attributed_, style);
    if (narrow && proposal.height && isFinite(*proposal.height) && narrow->lineCount > 1 &&
        narrow->size.height > *proposal.height + 0.5) {
      return std::nullopt;
    }
    return narrow;
  }

  // The text wrapped to a width (0: unbounded) within its line limit, from
  // the layouts this thread keeps: a stack probes a text at one width with
  // several heights, and rows repeat texts.
  std::shared_ptr<const TextLayout> wrappedTo(CGFloat width) const {
    TextLayout::Style style = style_;
    style.numberOfLines = lineLimit_.value_or(0);
    style.width = width;
    return TextLayoutCache::layout(attributed_, style);
  }

  // What a proposal's layout came to, kept until the text or its look
  // changes.
  struct Measured {
    ProposedViewSize proposal;
    CGSize size;
    int lineCount = 0;
  };

  static bool sameLook(const TextLayout::Style& a, const TextLayout::Style& b) {
    return a.font == b.font && a.color == b.color && a.alignment == b.alignment &&
           a.lineBreakMode == b.lineBreakMode;
  }

  // What `layoutFor` comes to at a width of a point (a stack asking how
  // narrow the text can be) where it cuts the text to a few lines, from a
  // start of the text instead of all of it. At that width a line holds a
  // character or a space, so the lines shown are the start's, and the last
  // one, which holds the rest truncated to the point, keeps no more of it
  // than of the start's rest: a start with two lines to spare beyond those
  // shown comes to the same measure without laying out a line for every
  // character of the text. Only for characters below the right-to-left
  // scripts, with no tabs or line breaks; the start ends before a
  // printable ASCII character, so no cluster is parted.
  std::optional<Measured> narrowCut(const ProposedViewSize& proposal) const {
    if (!proposal.width || !isFinite(*proposal.width) || *proposal.width > 1) return std::nullopt;
    if (lineLimit_.value_or(0) <= 0 && (!proposal.height || !isFinite(*proposal.height))) {
      return std::nullopt;
    }
    const std::u16string& units = attributed_.utf16();
    if (std::any_of(units.begin(), units.end(),
                    [](char16_t unit) { return unit < u' ' || unit >= u'\u0590'; })) {
      return std::nullopt;
    }
    TextLayout::Style style = style_;
    style.width = std::max<CGFloat>(*proposal.width, 1);
    auto startAt = [&](std::size_t wanted) {
      while (wanted < units.size() && (units[wanted] < u' ' || units[wanted] > u'~')) ++wanted;
      return wanted;
    };
    for (std::size_t length = startAt(static_cast<std::size_t>(lineLimit_.value_or(4)) + 2);
         length < units.size(); length = startAt(length * 2)) {
      const NSAttributedString start =
          attributed_.attributedSubstring({0, static_cast<std::int64_t>(length)});
      style.numberOfLines = lineLimit_.value_or(0);
      auto layout = TextLayoutCache::layout(start, style);
      std::optional<TextLayout> cut;
      if (const auto fitting = linesFitting(*layout, proposal)) {
        cut = layout->withNumberOfLines(*fitting);
      }
      const TextLayout& shown = cut ? *cut : *layout;
      // The start shown whole: more of the text may be too.
      if (!shown.isTruncated()) continue;
      style.numberOfLines = 0;
      if (TextLayoutCache::layout(start, style)->lineCount() < shown.lineCount() + 2) continue;
      const CGSize size = shown.size();
      return Measured{proposal, {std::ceil(size.width), std::ceil(size.height)}, shown.lineCount()};
    }
    return std::nullopt;
  }

  const Measured& measure(const ProposedViewSize& proposal) {
    for (const Measured& m : measured_) {
      if (m.proposal == proposal) return m;
    }
    // Offered the size it answered (placed as measured), the text lies as
    // it did: its lines fit the width they came to.
    for (const Measured& m : measured_) {
      if (proposal == ProposedViewSize::of(m.size)) return m;
    }
    // A few proposals recur (a stack's probes, the frame given); a text
    // offered ever new widths keeps only the latest.
    if (measured_.size() >= kMeasuredKept) measured_.erase(measured_.begin());
    // Text that fits a proposal unwrapped lies in it as it does unwrapped:
    // laid out once, it answers every such proposal (a stack probes each
    // text several times).
    const Natural& natural = naturalLayout();
    if (fitsUnwrapped(natural, proposal)) {
      measured_.push_back({proposal, natural.size, natural.lineCount});
      return measured_.back();
    }
    if (const auto narrow = narrowMeasure(proposal)) {
      measured_.push_back({proposal,
                           {std::ceil(narrow->size.width), std::ceil(narrow->size.height)},
                           narrow->lineCount});
      return measured_.back();
    }
    if (const auto cut = narrowCut(proposal)) {
      measured_.push_back(*cut);
      return measured_.back();
    }
    const auto layout = layoutFor(proposal);
    const CGSize size = layout->size();
    measured_.push_back(
        {proposal, {std::ceil(size.width), std::ceil(size.height)}, layout->lineCount()});
    return measured_.back();
  }

  // The text laid out with no width or height offered.
  struct Natural {
    CGSize exact;
    CGSize size;
    int lineCount = 0;
    bool truncated = false;
  };

  const Natural& naturalLayout() {
    if (!natural_) {
      const auto layout = layoutFor(ProposedViewSize::unspecified());
      const CGSize exact = layout->size();
      natural_ = Natural{exact,
                         {std::ceil(exact.width), std::ceil(exact.height)},
                         layout->lineCount(),
                         layout->isTruncated()};
    }
    return *natural_;
  }

  // Whether the proposal's layout is the natural one: as wide as the
  // unwrapped text at least, and as high (or the text one line, which
  // layoutFor never cuts).
  static bool fitsUnwrapped(const Natural& natural, const ProposedViewSize& proposal) {
    if (natural.truncated) return false;
    const bool wide = !proposal.width || !isFinite(*proposal.width) ||
                      std::max<CGFloat>(*proposal.width, 1) >= natural.exact.width;
    const bool high = !proposal.height || !isFinite(*proposal.height) ||
                      natural.exact.height <= *proposal.height + 0.5 || natural.lineCount <= 1;
    return wide && high;
  }

  CGSize computeSize(const ProposedViewSize& proposal) override {
    if (attributed_.length() == 0) return {};
    return measure(proposal).size;
  }

  void render(RenderContext& context) override {
    if (!view_) {
      view_ = std::make_shared<HostedTextView>();
      view_->node = weak_from_this();
      view_->setUserInteractionEnabled(true);
      view_->takesTouch = [view = view_.get()](CGPoint p) { return view->bounds().contains(p); };
    }
    // The label-wide font and colour restyle its text: they go first.
    if (view_->font() != style_.font) view_->setFont(style_.font);
    if (view_->textColor() != style_.color) view_->setTextColor(style_.color);
    if (view_->attributedText() != attributed_) view_->setAttributedText(attributed_);
    // Each of these lays the label's text out afresh: set only on change.
    if (view_->textAlignment() != style_.alignment) view_->setTextAlignment(style_.alignment);
    if (view_->lineBreakMode() != style_.lineBreakMode) {
      view_->setLineBreakMode(style_.lineBreakMode);
    }
    const int lines = measure(ProposedViewSize::of(frame_.size)).lineCount;
    if (view_->numberOfLines() != lines) view_->setNumberOfLines(lines);
    if (view_->redacted != redacted_) {
      view_->redacted = redacted_;
      view_->setNeedsDisplay();
    }
    renderOwnView(context, view_, frame_);
  }

 private:
  NSAttributedString attributed_;
  TextLayout::Style style_;
  std::optional<int> lineLimit_;
  bool redacted_ = false;
  std::shared_ptr<HostedTextView> view_;
  static constexpr std::size_t kMeasuredKept = 8;
  std::vector<Measured> measured_;
  std::optional<Natural> natural_;
};

std::shared_ptr<ViewNode> TextDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<TextNode>(graph);
}

std::vector<Text::Run> plainRun(std::string string) {
  Text::Run run;
  run.string = std::move(string);
  return {std::move(run)};
}

}  // namespace

}  // namespace declarative

Text::Text(const char* key) : Text(LocalizedStringKey(key)) {}

Text::Text(const LocalizedStringKey& key, const std::string& table)
    : Text(declarative::plainRun([&] {
        const std::string localized = Bundle::main()->localizedString(key.key, {}, table);
        return key.arguments.empty() ? localized : stringWithFormat(localized, key.arguments);
      }())) {}

Text::Text(std::string verbatim) : Text(declarative::plainRun(std::move(verbatim))) {}

Text Text::verbatim(std::string string) {
  return Text(std::move(string));
}

Text::Text(std::vector<Run> runs)
    : AnyView(std::make_shared<const declarative::TextDescription>(runs)), runs_(std::move(runs)) {}

template <class Change>
Text Text::changingRuns(Change change) const {
  std::vector<Run> runs = runs_;
  for (Run& run : runs) change(run);
  return Text(std::move(runs));
}

Text Text::font(const Font& font) const {
  return changingRuns([&](Run& run) {
    if (!run.font) run.font = font;
  });
}

Text Text::fontWeight(Font::Weight weight) const {
  return changingRuns([&](Run& run) {
    if (!run.weight) run.weight = weight;
  });
}

Text Text::italic() const {
  return changingRuns([](Run& run) { run.italic = true; });
}

Text Text::foregroundColor(const Color& color) const {
  return changingRuns([&](Run& run) {
    if (!run.color) run.color = color;
  });
}

Text Text::kerning(CGFloat kerning) const {
  return changingRuns([&](Run& run) {
    if (!run.kerning) run.kerning = kerning;
  });
}

Text Text::baselineOffset(CGFloat offset) const {
  return changingRuns([&](Run& run) {
    if (!run.baselineOffset) run.baselineOffset = offset;
  });
}

Text Text::strikethrough(bool active, std::optional<Color> color) const {
  return changingRuns([&](Run& run) {
    run.strikethrough = active;
    run.strikethroughColor = color;
  });
}

Text Text::underline(bool active, std::optional<Color> color) const {
  return changingRuns([&](Run& run) {
    run.underline = active;
    run.underlineColor = color;
  });
}

Text operator+(const Text& a, const Text& b) {
  std::vector<Text::Run> runs = a.runs_;
  runs.insert(runs.end(), b.runs_.begin(), b.runs_.end());
  return Text(std::move(runs));
}

std::string Text::string() const {
  std::string text;
  for (const Run& run : runs_) text += run.string;
  return text;
}
