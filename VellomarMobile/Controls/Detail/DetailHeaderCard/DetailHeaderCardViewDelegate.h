#pragma once

#include <memory>
#include <string>

class UIImage;
class UIView;

// Hears of a tap on a header card's avatar that has a picture.
class DetailHeaderCardViewDelegate {
 public:
  virtual ~DetailHeaderCardViewDelegate() = default;
  // Show the picture (of the record titled `title`), starting from the
  // avatar view.
  virtual void viewAvatarDetail(const std::string& title, const std::shared_ptr<UIImage>& image,
                                UIView& inView) = 0;
};
