#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIControl.h"

class UIImage;
class UIImageView;
class UILabel;

// A control showing a title and an image, each settable per control state
// (a state without its own value shows the normal state's), over a background
// image stretched to its bounds. The image stands before the title; both are
// placed inside the content edge insets by the content alignments, then moved
// by their own edge insets. A tap (touch up inside) sends the touch-up-inside
// and primary actions.
class UIButton : public UIControl {
  UI_TYPE_NAME(UIButton)

 public:
  enum class ButtonType { custom, system };

  explicit UIButton(ButtonType type = ButtonType::custom);
  explicit UIButton(const CGRect& frame);
  // A system button whose title and image come from the action, which it
  // sends when tapped.
  static std::shared_ptr<UIButton> make(ButtonType type,
                                        const std::shared_ptr<UIAction>& primaryAction = nullptr);
  ~UIButton() override;

  ButtonType buttonType() const { return type_; }

  std::optional<std::string> title(State state) const;
  void setTitle(std::optional<std::string> title, State state);
  std::optional<UIColor> titleColor(State state) const;
  void setTitleColor(std::optional<UIColor> color, State state);
  std::optional<NSAttributedString> attributedTitle(State state) const;
  void setAttributedTitle(std::optional<NSAttributedString> title, State state);
  std::shared_ptr<UIImage> image(State state) const;
  void setImage(std::shared_ptr<UIImage> image, State state);
  std::shared_ptr<UIImage> backgroundImage(State state) const;
  void setBackgroundImage(std::shared_ptr<UIImage> image, State state);

  std::optional<std::string> currentTitle() const { return title(state()); }
  UIColor currentTitleColor() const;
  std::shared_ptr<UIImage> currentImage() const { return image(state()); }
  std::shared_ptr<UIImage> currentBackgroundImage() const { return backgroundImage(state()); }

  // The views showing the title and the image (made on first use).
  UILabel* titleLabel();
  UIImageView* imageView();

  const UIEdgeInsets& contentEdgeInsets() const { return contentEdgeInsets_; }
  void setContentEdgeInsets(const UIEdgeInsets& insets);
  const UIEdgeInsets& titleEdgeInsets() const { return titleEdgeInsets_; }
  void setTitleEdgeInsets(const UIEdgeInsets& insets);
  const UIEdgeInsets& imageEdgeInsets() const { return imageEdgeInsets_; }
  void setImageEdgeInsets(const UIEdgeInsets& insets);

  std::optional<std::string> accessibilityLabel() const override;
  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void tintColorDidChange() override;
  void draw(CGContext& context, const CGRect& rect) const override;
  // Over an opaque background image, which it stretches over its bounds.
  bool drawsBoundsOpaquely() const override;
  std::string debugDescription() const override;

 protected:
  void stateDidChange() override;

 private:
  template <class T>
  static std::optional<T> lookup(const std::map<unsigned, T>& values, State state);
  void updateContent();
  CGSize titleSize() const;
  CGSize imageSize() const;

  ButtonType type_;
  std::map<unsigned, std::string> titles_;
  std::map<unsigned, UIColor> titleColors_;
  std::map<unsigned, NSAttributedString> attributedTitles_;
  std::map<unsigned, std::shared_ptr<UIImage>> images_;
  std::map<unsigned, std::shared_ptr<UIImage>> backgroundImages_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<UIImageView> imageView_;
  UIEdgeInsets contentEdgeInsets_;
  UIEdgeInsets titleEdgeInsets_;
  UIEdgeInsets imageEdgeInsets_;
};
