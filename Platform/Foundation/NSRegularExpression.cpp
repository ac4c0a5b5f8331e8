/*
 * Wraps ICU regular expressions and builds a link finder on top of them. Text is converted to
 * UTF-16 for each search, so the ranges in the results are UTF-16 ranges, whatever the UTF-8
 * length. The compiled pattern is set once in the constructor and then only read, while each
 * search makes its own matcher for the changing state. The detector takes the raw matches of one
 * shared pattern, trims them, turns them into URLs and drops those that give no host.
 */
#include "Platform/Foundation/NSRegularExpression.h"

#include <unicode/regex.h>

#include "Platform/Foundation/CharacterSet.h"
#include "Platform/Foundation/ICUSupport.h"
#include "Platform/Foundation/String.h"

// Keeps the ICU types out of the header.
struct NSRegularExpression::Impl {
  std::unique_ptr<icu::RegexPattern> pattern;
  std::size_t groupCount = 0;
};

namespace {

// The option bits have their own numbering, so each one is translated to its ICU flag; unknown
// bits are ignored.
uint32_t icuFlags(std::uint32_t options) {
  using O = NSRegularExpression::Options;
  uint32_t flags = 0;
  if (options & O::caseInsensitive) flags |= UREGEX_CASE_INSENSITIVE;
  if (options & O::allowCommentsAndWhitespace) flags |= UREGEX_COMMENTS;
  if (options & O::ignoreMetacharacters) flags |= UREGEX_LITERAL;
  if (options & O::dotMatchesLineSeparators) flags |= UREGEX_DOTALL;
  if (options & O::anchorsMatchLines) flags |= UREGEX_MULTILINE;
  if (options & O::useUnixLineSeparators) flags |= UREGEX_UNIX_LINES;
  if (options & O::useUnicodeWordBoundaries) flags |= UREGEX_UWORD;
  return flags;
}

// ICU reports a start of -1 for a group that took no part in the match; that becomes the notFound
// range.
NSRange rangeOf(icu::RegexMatcher& matcher, int32_t group) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t start = matcher.start(group, status);
  int32_t end = matcher.end(group, status);
  if (U_FAILURE(status) || start < 0) return NSRange{NSRange::notFound, 0};
  return NSRange{start, end - start};
}

}  // namespace

// Throws when compilation fails, so an object that exists has a pattern, and the searches use it
// without a check.
NSRegularExpression::NSRegularExpression(std::string_view pattern, std::uint32_t options)
    : pattern_(pattern), options_(options), impl_(std::make_unique<Impl>()) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError error;
  impl_->pattern.reset(
      icu::RegexPattern::compile(toICU(pattern), icuFlags(options), error, status));
  if (U_FAILURE(status) || !impl_->pattern) {
    throw RegularExpressionError("Invalid regular expression at offset " +
                                 std::to_string(error.offset) + ": " + pattern_ + " (" +
                                 u_errorName(status) + ")");
  }
  // This matcher has no input and serves just to read the group count, which is then stored.
  std::unique_ptr<icu::RegexMatcher> matcher(impl_->pattern->matcher(status));
  if (U_SUCCESS(status)) impl_->groupCount = static_cast<std::size_t>(matcher->groupCount());
}

// Defined here because the unique_ptr can delete Impl only where its type is complete.
NSRegularExpression::~NSRegularExpression() = default;

// Puts a backslash before each special character: "a.b" becomes "a\.b". Going byte by byte is
// sound for UTF-8, as the bytes of a longer character are never ASCII.
std::string NSRegularExpression::escapedPattern(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}-/").find(c) != std::string_view::npos) result += '\\';
    result += c;
  }
  return result;
}

std::size_t NSRegularExpression::numberOfCaptureGroups() const {
  return impl_->groupCount;
}

std::vector<NSTextCheckingResult> NSRegularExpression::matches(std::string_view text,
                                                               std::optional<NSRange> range) const {
  return search(text, range, SIZE_MAX);
}

// The one search loop behind matches, firstMatch and numberOfMatches. A failure in ICU ends the
// search and returns what was found until then.
std::vector<NSTextCheckingResult> NSRegularExpression::search(std::string_view text,
                                                              std::optional<NSRange> range,
                                                              std::size_t limit) const {
  std::vector<NSTextCheckingResult> results;
  // The matcher refers to this string without copying it, so it must be declared first and outlive
  // the matcher.
  icu::UnicodeString input = toICU(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(impl_->pattern->matcher(input, status));
  if (U_FAILURE(status)) return results;
  if (range) {
    // A range that is negative or reaches past the text gives no matches, not an error.
    if (range->location < 0 || range->length < 0 || range->upperBound() > input.length()) {
      return results;
    }
    matcher->region(range->location, range->upperBound(), status);
    // Look-behind and word boundaries may see the text around the range, and "^" and "$" do not
    // match at its edges merely because the range ends there. A match thus means the same as in a
    // search of the whole text.
    matcher->useTransparentBounds(true);
    matcher->useAnchoringBounds(false);
  }
  int32_t groups = matcher->groupCount();
  // The limit is tested before the next find, so firstMatch stops after one match.
  while (results.size() < limit && matcher->find(status) && U_SUCCESS(status)) {
    NSTextCheckingResult result;
    // Group 0 is the whole match, hence one range more than there are capture groups.
    for (int32_t group = 0; group <= groups; ++group) {
      result.ranges.push_back(rangeOf(*matcher, group));
    }
    results.push_back(std::move(result));
  }
  return results;
}

std::optional<NSTextCheckingResult> NSRegularExpression::firstMatch(
    std::string_view text, std::optional<NSRange> range) const {
  auto first = search(text, range, 1);
  if (first.empty()) return std::nullopt;
  return first.front();
}

std::size_t NSRegularExpression::numberOfMatches(std::string_view text,
                                                 std::optional<NSRange> range) const {
  return matches(text, range).size();
}

// Any ICU failure, such as a template naming a group that does not exist, returns the text
// unchanged.
std::string NSRegularExpression::stringByReplacingMatches(std::string_view text,
                                                          std::string_view templ) const {
  icu::UnicodeString input = toICU(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(impl_->pattern->matcher(input, status));
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString replaced = matcher->replaceAll(toICU(templ), status);
  if (U_FAILURE(status)) return std::string(text);
  return fromICU(replaced);
}

// ---- NSDataDetector ----

namespace {

// A scheme address, or one that begins with "www.", not glued to a word
// before it; the match runs to the next white space or angle bracket.
constexpr std::string_view linkPattern = R"((?<![\p{L}\p{N}_@.\-])(?:https?://|www\.)[^\s<>"]+)";

bool isTrailingPunctuation(char c) {
  return std::string_view(".,;:!?'\")]}").find(c) != std::string_view::npos;
}

// Drops sentence punctuation after a link; a closing bracket stays when the
// link opened it. The balance of each bracket kind is counted once and kept
// up to date as the tail goes, so a long tail of brackets costs its length.
std::string_view trimmedLink(std::string_view link) {
  auto balanceOf = [&](char opening, char closing) {
    return std::count(link.begin(), link.end(), opening) -
           std::count(link.begin(), link.end(), closing);
  };
  // A negative balance means more closing than opening brackets. For "x_(y))." it is -1: the dot
  // goes, the last bracket goes and brings the balance to 0, and the next one stays, leaving
  // "x_(y)".
  std::ptrdiff_t round = balanceOf('(', ')');
  std::ptrdiff_t square = balanceOf('[', ']');
  std::ptrdiff_t curly = balanceOf('{', '}');
  while (!link.empty() && isTrailingPunctuation(link.back())) {
    const char last = link.back();
    std::ptrdiff_t* balance =
        last == ')' ? &round : (last == ']' ? &square : (last == '}' ? &curly : nullptr));
    if (balance) {
      // Every closing bracket still there has its partner, so this one belongs to the link and
      // trimming ends.
      if (*balance >= 0) break;
      ++*balance;
    }
    link.remove_suffix(1);
  }
  return link;
}

std::optional<URL> linkURL(std::string_view link) {
  std::string text(link);
  if (text.size() >= 4 && caseInsensitiveEquals(text.substr(0, 4), "www.")) text = "http://" + text;
  // A link that parses as it stands is used unchanged; escaping is just the second attempt.
  if (auto url = URL::fromString(text)) return url;
  // Letters beyond ASCII and stray characters are escaped, as the platform does.
  static const CharacterSet urlCharacters = CharacterSet::charactersIn(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%");
  // The percent sign is in the set, so escapes already in the link are not escaped again.
  auto escaped = addingPercentEncoding(text, urlCharacters);
  if (!escaped) return std::nullopt;
  return URL::fromString(*escaped);
}

}  // namespace

NSDataDetector::NSDataDetector(NSTextCheckingResult::CheckingType types) {
  if (types != NSTextCheckingResult::CheckingType::link) {
    throw RegularExpressionError("NSDataDetector finds links only");
  }
  // Compiled when the first detector is made and shared by later ones; initialisation of a local
  // static is thread-safe.
  static const std::shared_ptr<const NSRegularExpression> links =
      std::make_shared<const NSRegularExpression>(linkPattern,
                                                  NSRegularExpression::Options::caseInsensitive);
  expression_ = links;
}

NSDataDetector::~NSDataDetector() = default;

std::vector<NSTextCheckingResult> NSDataDetector::matches(std::string_view text,
                                                          std::optional<NSRange> range) const {
  std::vector<NSTextCheckingResult> links;
  // Matches come in text order: each one's bytes are found by walking on from
  // the end of the one before, so many links cost one walk over the text.
  std::size_t walkedBytes = 0;
  std::int64_t walkedUnits = 0;
  for (auto& match : expression_->matches(text, range)) {
    const NSRange found = match.range();
    // Subtracting walkedUnits below must not give a negative location.
    if (found.location < walkedUnits) continue;
    // The range is made relative to the text not yet walked: after a match ending at unit 24, one
    // at unit 30 is looked up at 6.
    const auto offsets =
        utf8Offsets(text.substr(walkedBytes), NSRange{found.location - walkedUnits, found.length});
    if (!offsets) continue;
    const std::string_view raw =
        text.substr(walkedBytes + offsets->first, offsets->second - offsets->first);
    // Both counters move together, and before the checks below, so that a rejected link still
    // advances the walk. They describe the end of the raw match, not of the trimmed link.
    walkedBytes += offsets->second;
    walkedUnits = found.upperBound();
    std::string_view link = trimmedLink(raw);
    if (link.size() <= 4) continue;  // "www." alone
    auto url = linkURL(link);
    if (!url || !url->host()) continue;
    NSTextCheckingResult result;
    result.resultType = NSTextCheckingResult::CheckingType::link;
    // Trimming takes characters from the end only, so the location stands and just the length is
    // counted again.
    result.ranges = {NSRange{match.range().location, utf16Count(link)}};
    result.url = std::move(url);
    links.push_back(std::move(result));
  }
  return links;
}

std::optional<NSTextCheckingResult> NSDataDetector::firstMatch(std::string_view text,
                                                               std::optional<NSRange> range) const {
  // The first raw match may be rejected as a link, so the filtered list is needed.
  auto all = matches(text, range);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::size_t NSDataDetector::numberOfMatches(std::string_view text,
                                            std::optional<NSRange> range) const {
  // Counts the links that are left after filtering, not the raw matches.
  return matches(text, range).size();
}
