#pragma once

#include <cstdint>
#include <string>
#include <variant>

class DetailCarouselBarView;

// What one tab shows: the named image asset as a template icon, or a text.
struct DetailCarouselBarViewCellConfiguration {
  struct image {
    std::string name;
    friend bool operator==(const image&, const image&) = default;
  };
  struct title {
    std::string text;
    friend bool operator==(const title&, const title&) = default;
  };
  std::variant<image, title> value;

  friend bool operator==(const DetailCarouselBarViewCellConfiguration&,
                         const DetailCarouselBarViewCellConfiguration&) = default;
};

// Hears of taps on a tab bar's items. Held weakly.
class DetailCarouselBarViewDelegate {
 public:
  virtual ~DetailCarouselBarViewDelegate() = default;
  virtual void carouselBar(DetailCarouselBarView& bar, std::int64_t didSelectCarouselBarItemAt) = 0;
};
