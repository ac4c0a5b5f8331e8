#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/URL.h"

// One match of a regular expression or a data detector. Ranges are UTF-16
// ranges of the searched text (see NSRange.h).
struct NSTextCheckingResult {
  enum class CheckingType { regularExpression, link };

  CheckingType resultType = CheckingType::regularExpression;
  // The whole match first, then one range per capture group; a group that
  // took no part is {NSRange::notFound, 0}.
  std::vector<NSRange> ranges;
  // The link's address, for link results.
  std::optional<URL> url;

  NSRange range() const { return ranges.empty() ? NSRange{NSRange::notFound, 0} : ranges[0]; }
  std::size_t numberOfRanges() const { return ranges.size(); }
  NSRange rangeAt(std::size_t index) const {
    return index < ranges.size() ? ranges[index] : NSRange{NSRange::notFound, 0};
  }
};

// Thrown when a pattern cannot be compiled or a detector type is not known.
class RegularExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A compiled ICU regular expression (look-behind of variable length,
// possessive quantifiers, \p{...} classes). A reference type:
// std::make_shared<NSRegularExpression>(pattern, options) throws
// RegularExpressionError for a bad pattern. Matching is thread-safe.
class NSRegularExpression {
 public:
  struct Options {
    static constexpr std::uint32_t caseInsensitive = 1u << 0;
    static constexpr std::uint32_t allowCommentsAndWhitespace = 1u << 1;
    static constexpr std::uint32_t ignoreMetacharacters = 1u << 2;
    static constexpr std::uint32_t dotMatchesLineSeparators = 1u << 3;
    static constexpr std::uint32_t anchorsMatchLines = 1u << 4;
    static constexpr std::uint32_t useUnixLineSeparators = 1u << 5;
    static constexpr std::uint32_t useUnicodeWordBoundaries = 1u << 6;
  };

  explicit NSRegularExpression(std::string_view pattern, std::uint32_t options = 0);
  ~NSRegularExpression();
  NSRegularExpression(const NSRegularExpression&) = delete;
  NSRegularExpression& operator=(const NSRegularExpression&) = delete;

  // The pattern with every metacharacter escaped, to match the text literally.
  static std::string escapedPattern(std::string_view text);

  const std::string& pattern() const { return pattern_; }
  std::uint32_t options() const { return options_; }
  std::size_t numberOfCaptureGroups() const;

  // Every match in the range (the whole text by default), in order.
  std::vector<NSTextCheckingResult> matches(std::string_view text,
                                            std::optional<NSRange> range = std::nullopt) const;
  std::optional<NSTextCheckingResult> firstMatch(std::string_view text,
                                                 std::optional<NSRange> range = std::nullopt) const;
  std::size_t numberOfMatches(std::string_view text,
                              std::optional<NSRange> range = std::nullopt) const;
  // Each match replaced by the template, in which "$1" names a group.
  std::string stringByReplacingMatches(std::string_view text, std::string_view templ) const;

 private:
  struct Impl;
  std::vector<NSTextCheckingResult> search(std::string_view text, std::optional<NSRange> range,
                                           std::size_t limit) const;

  std::string pattern_;
  std::uint32_t options_;
  std::unique_ptr<Impl> impl_;
};

// Finds links in free text: full "http://" and "https://" addresses and
// addresses that begin with "www." (given the scheme "http://"). Trailing
// punctuation that ends a sentence ("see https://a.example/x.") is not part
// of the link. A reference type:
// std::make_shared<NSDataDetector>(NSTextCheckingResult::CheckingType::link).
class NSDataDetector {
 public:
  explicit NSDataDetector(NSTextCheckingResult::CheckingType types);
  ~NSDataDetector();

  std::vector<NSTextCheckingResult> matches(std::string_view text,
                                            std::optional<NSRange> range = std::nullopt) const;
  std::optional<NSTextCheckingResult> firstMatch(std::string_view text,
                                                 std::optional<NSRange> range = std::nullopt) const;
  std::size_t numberOfMatches(std::string_view text,
                              std::optional<NSRange> range = std::nullopt) const;

 private:
  // One for every detector: the pattern's letter and digit classes, closed
  // over case, take longer to compile than a record screen takes to lay
  // out. Each match makes a matcher of its own, so threads may share it.
  std::shared_ptr<const NSRegularExpression> expression_;
};
