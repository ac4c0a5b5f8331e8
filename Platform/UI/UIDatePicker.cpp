#include "Platform/UI/UIDatePicker.h"

#include <algorithm>

#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/TextLayout.h"

UIDatePicker::UIDatePicker() = default;
UIDatePicker::~UIDatePicker() = default;

void UIDatePicker::setDatePickerMode(Mode mode) {
  mode_ = mode;
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UIDatePicker::setPreferredDatePickerStyle(Style style) {
  style_ = style;
  invalidateIntrinsicContentSize();
}

Date UIDatePicker::clamped(Date date) const {
  if (minimumDate_ && date < *minimumDate_) date = *minimumDate_;
  if (maximumDate_ && date > *maximumDate_) date = *maximumDate_;
  return date;
}

void UIDatePicker::setDate(Date date, bool) {
  date_ = clamped(date);
  setNeedsLayout();
}

void UIDatePicker::setMinimumDate(std::optional<Date> date) {
  minimumDate_ = date;
  date_ = clamped(date_);
}

void UIDatePicker::setMaximumDate(std::optional<Date> date) {
  maximumDate_ = date;
  date_ = clamped(date_);
}

void UIDatePicker::setMinuteInterval(int interval) {
  minuteInterval_ = interval >= 1 && interval <= 30 && 60 % interval == 0 ? interval : 1;
}

void UIDatePicker::setCalendar(Calendar calendar) {
  calendar_ = std::move(calendar);
  setNeedsLayout();
}

void UIDatePicker::selectDate(Date date) {
  using Component = Calendar::Component;
  DateComponents parts = calendar_.dateComponents(
      {Component::year, Component::month, Component::day, Component::hour, Component::minute},
      date);
  if (parts.minute) *parts.minute -= *parts.minute % minuteInterval_;
  Date picked = calendar_.dateFrom(parts).value_or(date);
  // The wheels cannot leave the limits; the nearest step inside them is taken.
  picked = clamped(picked);
  if (picked == date_) return;
  date_ = picked;
  setNeedsLayout();
  sendActions(Event::valueChanged());
}

std::string UIDatePicker::shownText() const {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setCalendar(calendar_);
  const bool showsDate = mode_ == Mode::date || mode_ == Mode::dateAndTime;
  const bool showsTime = mode_ == Mode::time || mode_ == Mode::dateAndTime;
  formatter->setDateStyle(showsDate ? DateFormatter::Style::mediumStyle
                                    : DateFormatter::Style::noStyle);
  formatter->setTimeStyle(showsTime ? DateFormatter::Style::shortStyle
                                    : DateFormatter::Style::noStyle);
  return formatter->string(date_);
}

CGSize UIDatePicker::intrinsicContentSize() const {
  switch (style_) {
    case Style::compact: {
      const NSAttributedString text(shownText(),
                                    {{NSAttributedString::Key::font, UIFont::systemFont(17)}});
      return {text.size().width + 24, 34};
    }
    case Style::inlineStyle:
      return {320, mode_ == Mode::time ? 52.0 : 330.0};
    case Style::automatic:
    case Style::wheels:
      return {320, 216};
  }
  return {320, 216};
}

void UIDatePicker::draw(CGContext& context, const CGRect& rect) const {
  TextLayout::Style style;
  style.font = UIFont::systemFont(style_ == Style::compact ? 17 : 21);
  style.color = isEnabled() ? UIColor::label() : UIColor::systemGray();
  style.alignment = NSTextAlignment::center;
  style.width = rect.width();
  const TextLayout layout(NSAttributedString(shownText()), style);
  const CGFloat height = layout.size().height;
  layout.draw(context, {rect.minX(), rect.midY() - height / 2, rect.width(), height});
}

std::optional<std::string> UIDatePicker::accessibilityLabel() const {
  if (const auto label = UIControl::accessibilityLabel()) return label;
  return shownText();
}
