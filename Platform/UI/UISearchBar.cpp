#include "Platform/UI/UISearchBar.h"

#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScreen.h"

namespace {

constexpr CGFloat kPromptHeight = 20;
// The field's fill in the default and minimal styles.
constexpr UIColor kFieldFill{118.0 / 255, 118.0 / 255, 128.0 / 255, 0.12};

}  // namespace

// MARK: Search field

UISearchTextField::UISearchTextField() {
  auto glass = std::make_shared<UIImageView>(
      UIImage::systemNamed("magnifyingglass")
          ->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
  glass->setTintColor(UIColor::systemGray());
  // The glyph (17 points) centred with 7.5 points on either side: off the
  // field's rounded edge, and clear of the text that follows it.
  glass->setFrame({0, 0, 32, 17});
  glass->setContentMode(ContentMode::center);
  setLeftView(glass);
  setLeftViewMode(ViewMode::always);
  setClearButtonMode(ViewMode::whileEditing);
  setBackgroundColor(kFieldFill);
  layer().setCornerRadius(10);
  setReturnKeyType(UIReturnKeyType::search);
}

CGSize UISearchTextField::intrinsicContentSize() const {
  return {UITextField::intrinsicContentSize().width, height};
}

// MARK: Search bar

// Passes the field's editing on to the bar's delegate.
class UISearchBar::FieldRelay : public UITextFieldDelegate {
 public:
  explicit FieldRelay(UISearchBar& bar) : bar_(bar) {}

  bool textFieldShouldBeginEditing(UITextField&) override {
    const auto d = bar_.delegate_.lock();
    return !d || d->searchBarShouldBeginEditing(bar_);
  }
  void textFieldDidBeginEditing(UITextField&) override {
    if (const auto d = bar_.delegate_.lock()) d->searchBarTextDidBeginEditing(bar_);
  }
  bool textFieldShouldEndEditing(UITextField&) override {
    const auto d = bar_.delegate_.lock();
    return !d || d->searchBarShouldEndEditing(bar_);
  }
  void textFieldDidEndEditing(UITextField&) override {
    if (const auto d = bar_.delegate_.lock()) d->searchBarTextDidEndEditing(bar_);
  }
  bool shouldChangeCharactersIn(UITextField&, NSRange range, const std::string& text) override {
    const auto d = bar_.delegate_.lock();
    return !d || d->shouldChangeTextIn(bar_, range, text);
  }
  bool textFieldShouldReturn(UITextField&) override {
    if (const auto d = bar_.delegate_.lock()) d->searchButtonClicked(bar_);
    return false;
  }
  void textChanged() {
    if (const auto d = bar_.delegate_.lock()) {
      d->textDidChange(bar_, bar_.field_->text().value_or(""));
    }
  }

 private:
  UISearchBar& bar_;
};

UISearchBar::UISearchBar() : UISearchBar(CGRect(0, 0, UIScreen::main().bounds().width(), height)) {}

UISearchBar::UISearchBar(const CGRect& frame)
    : UIView(frame),
      field_(std::make_shared<UISearchTextField>()),
      relay_(std::make_shared<FieldRelay>(*this)),
      promptLabel_(std::make_shared<UILabel>()) {
  field_->setDelegate(relay_);
  // The relay goes with the bar, so a field that outlives it tells nobody.
  field_->addAction(UIAction::make([relay = std::weak_ptr<FieldRelay>(relay_)](UIAction&) {
                      if (const auto r = relay.lock()) r->textChanged();
                    }),
                    UIControl::Event::editingChanged());
  promptLabel_->setTextAlignment(NSTextAlignment::center);
  promptLabel_->setFont(UIFont::systemFont(13));
  promptLabel_->setHidden(true);
  addSubview(promptLabel_);
  addSubview(field_);
  setSearchBarStyle(Style::defaultStyle);
}

UISearchBar::~UISearchBar() = default;

void UISearchBar::setPlaceholder(std::optional<std::string> placeholder) {
  field_->setPlaceholder(std::move(placeholder));
}

void UISearchBar::setPrompt(std::optional<std::string> prompt) {
  prompt_ = std::move(prompt);
  promptLabel_->setText(prompt_);
  promptLabel_->setHidden(!prompt_ || prompt_->empty());
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UISearchBar::setSearchBarStyle(Style style) {
  style_ = style;
  // The prominent style sets the field on a bar of its own colour.
  setBackgroundColor(style == Style::minimal
                         ? std::nullopt
                         : std::optional<UIColor>(UIColor(0.97, 0.97, 0.97, 1)));
}

CGSize UISearchBar::intrinsicContentSize() const {
  return {noIntrinsicMetric, height + (promptLabel_->isHidden() ? 0 : kPromptHeight)};
}

void UISearchBar::layoutSubviews() {
  UIView::layoutSubviews();
  const CGSize size = bounds().size;
  const CGFloat top = promptLabel_->isHidden() ? 0 : kPromptHeight;
  promptLabel_->setFrame({0, 0, size.width, kPromptHeight});
  field_->setFrame({8, top + (size.height - top - UISearchTextField::height) / 2, size.width - 16,
                    UISearchTextField::height});
}
