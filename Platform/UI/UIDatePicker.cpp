/*
 * Shows and edits one stored date as a set of turning wheels, or as a line of text in the other
 * styles. No list of rows is kept: a row is worked out on demand by turning one calendar field of
 * the date by a number of rows, and titles, drawing and touches share that calculation. A touch
 * picks a wheel, moves only a drawing offset while it lasts, and becomes a row count when it
 * lifts; the date reached then goes through the one path that snaps, limits, stores and announces
 * it. Setters called from code limit the date without announcing it.
 */
#include "Platform/UI/UIDatePicker.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIResponder.h"

namespace {

using DatePickerWheelKind = UIDatePicker::Wheel::Kind;

// Rows drawn above and below the selected one (the outermost cut by the
// edges), how far a finger moves before a touch is a drag, and the band's
// inset from the picker's sides.
constexpr int kDatePickerRowsAround = 3;
constexpr CGFloat kDatePickerDragSlop = 6;
constexpr CGFloat kDatePickerBandInset = 8;

// Widths before any shrinking. The widest set, a day with hour, minute and AM/PM, takes 136 + 3 *
// 60 = 316, which just fits the 320 that intrinsicContentSize asks for, so wheels() scales only in
// a narrower frame.
CGFloat datePickerWheelWidth(DatePickerWheelKind kind) {
  switch (kind) {
    case DatePickerWheelKind::day:
      return 136;
    case DatePickerWheelKind::month:
      return 132;
    case DatePickerWheelKind::dayOfMonth:
      return 52;
    case DatePickerWheelKind::year:
      return 76;
    case DatePickerWheelKind::hour:
    case DatePickerWheelKind::minute:
    case DatePickerWheelKind::period:
      return 60;
  }
  return 60;
}

std::string datePickerTwoDigits(std::int64_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// `value` moved by `rows` within [0, count), going round.
std::int64_t datePickerWrapped(std::int64_t value, std::int64_t rows, std::int64_t count) {
  // The remainder in C++ keeps the sign of the left side, hence the second step: 0 moved by -1 in
  // 12 gives -1, then -1 + 12 = 11. `count` must not be zero.
  return ((value + rows) % count + count) % count;
}

}  // namespace

UIDatePicker::UIDatePicker() = default;
UIDatePicker::~UIDatePicker() = default;

void UIDatePicker::setDatePickerMode(Mode mode) {
  mode_ = mode;
  setNeedsDisplay();
  // The size can depend on the mode: the inline style is 52 high for a time and 330 otherwise, and
  // the compact one is as wide as its text.
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UIDatePicker::setPreferredDatePickerStyle(Style style) {
  style_ = style;
  setNeedsDisplay();
  invalidateIntrinsicContentSize();
}

DateInterval UIDatePicker::pickableDates() {
  // From the first day of the era (2 January of the year 1 in UTC: still
  // that year in every zone) on, as the year wheel counts no era, to the
  // furthest date written with milliseconds.
  constexpr double secondsFrom1970ToTheEraStart = -62'135'510'400.0;
  // Counted in seconds from 1970, like the start. The interval holds a start and a length, so the
  // end is turned into a length below.
  const double furthest =
      ISO8601DateFormatter::maximumInterval({ISO8601DateFormatter::Options::withFractionalSeconds});
  const Date earliest = Date::fromTimeIntervalSince1970(secondsFrom1970ToTheEraStart);
  return {earliest, Date::fromTimeIntervalSince1970(furthest) - earliest};
}

// The maximum is tested after the minimum, so it wins if the two are set the wrong way round. The
// pickable range comes last and bounds the date even when no limit is set.
Date UIDatePicker::clamped(Date date) const {
  if (minimumDate_ && date < *minimumDate_) date = *minimumDate_;
  if (maximumDate_ && date > *maximumDate_) date = *maximumDate_;
  const DateInterval pickable = pickableDates();
  return std::clamp(date, pickable.start, pickable.end());
}

// Keeps the minutes and seconds as given, even off the minute interval; only the wheels snap. The
// second argument is ignored, so the change shows without animation.
void UIDatePicker::setDate(Date date, bool) {
  date_ = clamped(date);
  setNeedsDisplay();
  setNeedsLayout();
}

namespace {

// A limit beyond the pickable dates is taken at their end.
std::optional<Date> pickableLimit(std::optional<Date> date) {
  if (!date) return std::nullopt;
  const DateInterval pickable = UIDatePicker::pickableDates();
  return std::clamp(*date, pickable.start, pickable.end());
}

}  // namespace

// Null lifts the limit. The current date is pulled inside the new limit at once, with no
// valueChanged, so a listener has to read it back if it matters.
void UIDatePicker::setMinimumDate(std::optional<Date> date) {
  minimumDate_ = pickableLimit(date);
  date_ = clamped(date_);
  setNeedsDisplay();
}

void UIDatePicker::setMaximumDate(std::optional<Date> date) {
  maximumDate_ = pickableLimit(date);
  date_ = clamped(date_);
  setNeedsDisplay();
}

void UIDatePicker::setMinuteInterval(int interval) {
  // The range test runs first, so zero never reaches the remainder. 15 is kept; 7 leaves 60 % 7 =
  // 4 and becomes 1; 45 is out of range and becomes 1. The stored date is not snapped here.
  minuteInterval_ = interval >= 1 && interval <= 30 && 60 % interval == 0 ? interval : 1;
  setNeedsDisplay();
}

void UIDatePicker::setCalendar(Calendar calendar) {
  // The stored date is a moment in time and does not change; the same moment may just read as
  // another hour or day in the new calendar.
  calendar_ = std::move(calendar);
  setNeedsDisplay();
  setNeedsLayout();
}

void UIDatePicker::selectDate(Date date) {
  using Component = Calendar::Component;
  // Seconds are not asked for, so the rebuilt date starts on a whole minute. With an interval of
  // 15, 10:47:30 becomes 10:45:00.
  DateComponents parts = calendar_.dateComponents(
      {Component::year, Component::month, Component::day, Component::hour, Component::minute},
      date);
  if (parts.minute) *parts.minute -= *parts.minute % minuteInterval_;
  // Limiting follows snapping, so a limit may leave the date off the interval: with a minimum of
  // 10:50, a pick of 10:47 snaps to 10:45 and then moves up to 10:50.
  Date picked = calendar_.dateFrom(parts).value_or(date);
  // The wheels cannot leave the limits; the nearest step inside them is taken.
  picked = clamped(picked);
  if (picked == date_) return;
  date_ = picked;
  setNeedsDisplay();
  setNeedsLayout();
  // Sent last, so that a handler reading date() already gets the new value.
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

bool UIDatePicker::showsWheels() const {
  return style_ == Style::wheels || style_ == Style::automatic;
}

bool UIDatePicker::usesTwelveHourClock() const {
  // "j" asks for the locale's own hour field: "h" or "K" count 12 hours.
  const auto pattern = DateFormatter::dateFormatFromTemplate("j", calendar_.locale());
  // Other hour letters, or no pattern at all, mean a 24-hour clock, which has no AM/PM wheel.
  return pattern && pattern->find_first_of("hK") != std::string::npos;
}

std::vector<UIDatePicker::Wheel> UIDatePicker::wheels() const {
  using Kind = Wheel::Kind;
  std::vector<Kind> kinds;
  if (mode_ == Mode::date) {
    // Month, day and year in the order the locale writes them.
    const std::string pattern =
        DateFormatter::dateFormatFromTemplate("MMMMdy", calendar_.locale()).value_or("MMMM d y");
    std::vector<std::pair<std::size_t, Kind>> found;
    for (const auto& [letter, kind] :
         {std::pair{'M', Kind::month}, std::pair{'d', Kind::dayOfMonth},
          std::pair{'y', Kind::year}}) {
      // A letter missing from the pattern counts as found at its end, which puts that wheel last.
      // For "d MMMM y" the positions are 0, 2 and 7, giving day, month, year. The stable sort
      // keeps month, day, year order among ties.
      found.emplace_back(std::min(pattern.find(letter), pattern.size()), kind);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : found) kinds.push_back(entry.second);
  } else {
    if (mode_ == Mode::dateAndTime) kinds.push_back(Kind::day);
    kinds.push_back(Kind::hour);
    kinds.push_back(Kind::minute);
    if (usesTwelveHourClock()) kinds.push_back(Kind::period);
  }
  CGFloat total = 0;
  for (const Kind kind : kinds) total += datePickerWheelWidth(kind);
  // In date mode the wheels want 132 + 52 + 76 = 260. In a width of 200 each is scaled by 200 /
  // 260, about 0.77; with room to spare they keep their widths and are centred as a group.
  const CGRect area = bounds();
  // Narrower than the wheels want: each gives up its share.
  const CGFloat scale = total > area.width() && total > 0 ? area.width() / total : 1;
  CGFloat x = area.midX() - total * scale / 2;
  std::vector<Wheel> result;
  for (const Kind kind : kinds) {
    const CGFloat width = datePickerWheelWidth(kind) * scale;
    result.push_back(
        {kind, {x, area.minY(), width, area.height()}, rowTitle(kind, 0).value_or("")});
    x += width;
  }
  return result;
}

// Gives the date `rows` away on one wheel, starting from the stored date with its minutes snapped
// and seconds dropped. So row 0 need not equal the stored date: at 10:47 with an interval of 15
// the band reads 45. Apart from the day wheel, a wheel that goes round carries nothing into the
// larger fields.
std::optional<Date> UIDatePicker::dateTurning(Wheel::Kind kind, int rows) const {
  using Component = Calendar::Component;
  using Kind = Wheel::Kind;
  DateComponents parts = calendar_.dateComponents(
      {Component::year, Component::month, Component::day, Component::hour, Component::minute},
      date_);
  if (!parts.year || !parts.month || !parts.day || !parts.hour || !parts.minute)
    return std::nullopt;
  *parts.minute -= *parts.minute % minuteInterval_;
  // The days of the month of `parts`, so a day past a shorter month's end
  // is kept at its last day.
  auto keepDayInMonth = [&] {
    const int day = *parts.day;
    // The first of the month is used to measure it, since day 31 might fall in the next month. The
    // range's upper bound is exclusive: from 31 January, one row on gives February with a bound of
    // 29 or 30, so the day becomes 28 or 29.
    parts.day = 1;
    const auto first = calendar_.dateFrom(parts);
    const auto days =
        first ? calendar_.range(Component::day, Component::month, *first) : std::nullopt;
    parts.day = days ? std::min<int>(day, static_cast<int>(days->upperBound - 1)) : day;
  };
  switch (kind) {
    case Kind::day: {
      const auto shown = calendar_.dateFrom(parts);
      if (!shown) return std::nullopt;
      // Adds real calendar days, so this wheel does run on into the next month or year.
      return withinPickable(calendar_.dateByAdding(Component::day, rows, *shown));
    }
    case Kind::month:
      // The month must be set before the day is fitted to it. Months count from 1 and the wrap
      // from 0: December and one row give (11 + 1) % 12 + 1 = 1, January of the same year.
      parts.month = static_cast<int>(datePickerWrapped(*parts.month - 1, rows, 12) + 1);
      keepDayInMonth();
      break;
    case Kind::dayOfMonth: {
      const auto days = calendar_.range(Component::day, Component::month, date_);
      const std::int64_t count = days ? days->count() : 31;
      parts.day = static_cast<int>(datePickerWrapped(*parts.day - 1, rows, count) + 1);
      break;
    }
    case Kind::year:
      *parts.year += rows;
      if (*parts.year < 1) return std::nullopt;
      keepDayInMonth();
      break;
    case Kind::hour:
      // Past 11 the hour goes on to 12 in the other half of the day (the
      // AM/PM wheel follows), as a 24-hour wheel would.
      parts.hour = static_cast<int>(datePickerWrapped(*parts.hour, rows, 24));
      break;
    case Kind::minute: {
      const int count = 60 / minuteInterval_;
      // Wraps in steps rather than minutes: 45 at an interval of 15 is step 3 of 4, and one row on
      // gives step 0, minute 0 of the same hour.
      parts.minute = static_cast<int>(
          datePickerWrapped(*parts.minute / minuteInterval_, rows, count) * minuteInterval_);
      break;
    }
    case Kind::period: {
      // This wheel has just two rows and does not go round. From 15:00, -1 gives half 0 and hour
      // 15 % 12 = 3; +1 gives half 2, which is no row.
      const int half = (*parts.hour >= 12 ? 1 : 0) + rows;
      if (half < 0 || half > 1) return std::nullopt;
      parts.hour = *parts.hour % 12 + 12 * half;
      break;
    }
  }
  return withinPickable(calendar_.dateFrom(parts));
}

std::optional<Date> UIDatePicker::withinPickable(std::optional<Date> turned) const {
  if (!turned) return std::nullopt;
  const DateInterval pickable = pickableDates();
  if (*turned >= pickable.start && *turned <= pickable.end()) return turned;
  // The year of a bound ends its wheel at the bound; rows past it are none.
  const Date bound = *turned < pickable.start ? pickable.start : pickable.end();
  using Component = Calendar::Component;
  // A month or hour row that overshoots within the last year still has a row to land on, the bound
  // itself, while a row in a later year has none.
  if (calendar_.component(Component::year, *turned) != calendar_.component(Component::year, bound))
    return std::nullopt;
  return bound;
}

std::optional<std::string> UIDatePicker::rowTitle(Wheel::Kind kind, int rows) const {
  using Component = Calendar::Component;
  using Kind = Wheel::Kind;
  const auto date = dateTurning(kind, rows);
  if (!date) return std::nullopt;
  switch (kind) {
    case Kind::day: {
      if (calendar_.isDateInToday(*date)) return "Today";
      auto formatter = std::make_shared<DateFormatter>();
      formatter->setCalendar(calendar_);
      formatter->setLocale(calendar_.locale());
      formatter->setTimeZone(calendar_.timeZone());
      formatter->setLocalizedDateFormatFromTemplate("EEEdMMM");
      return formatter->string(*date);
    }
    case Kind::month: {
      const auto names = calendar_.monthSymbols();
      const auto month = static_cast<std::size_t>(calendar_.component(Component::month, *date));
      return month >= 1 && month <= names.size() ? names[month - 1] : std::to_string(month);
    }
    case Kind::dayOfMonth:
      return std::to_string(calendar_.component(Component::day, *date));
    case Kind::year:
      return std::to_string(calendar_.component(Component::year, *date));
    case Kind::hour: {
      const std::int64_t hour = calendar_.component(Component::hour, *date);
      if (!usesTwelveHourClock()) return datePickerTwoDigits(hour);
      // Hours 0 and 12 both read 12, and 13 reads 1; the AM/PM wheel tells them apart.
      return std::to_string(hour % 12 == 0 ? 12 : hour % 12);
    }
    case Kind::minute:
      return datePickerTwoDigits(calendar_.component(Component::minute, *date));
    case Kind::period:
      return calendar_.component(Component::hour, *date) >= 12 ? calendar_.pmSymbol()
                                                               : calendar_.amSymbol();
  }
  return std::nullopt;
}

bool UIDatePicker::beginTracking(const UITouch& touch, const UIEvent* event) {
  UIControl::beginTracking(touch, event);
  trackedWheel_.reset();
  dragOffset_ = 0;
  dragged_ = false;
  setNeedsDisplay();
  if (!showsWheels()) return false;
  const CGPoint point = touch.location(this);
  const auto shown = wheels();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Only the horizontal position counts. The right edge is excluded, so a touch on the line
    // between two wheels belongs to the right-hand one.
    if (point.x >= shown[i].frame.minX() && point.x < shown[i].frame.maxX()) trackedWheel_ = i;
    setNeedsDisplay();
  }
  trackStartY_ = point.y;
  setNeedsDisplay();
  return trackedWheel_.has_value();
}

bool UIDatePicker::continueTracking(const UITouch& touch, const UIEvent* event) {
  UIControl::continueTracking(touch, event);
  const CGFloat moved = touch.location(this).y - trackStartY_;
  // Once set, this stays set for the touch. A finger that moves 40 away and comes back to 2 still
  // ends as a drag of zero rows, not as a tap on the row beneath it.
  if (std::abs(moved) > kDatePickerDragSlop) dragged_ = true;
  if (dragged_) dragOffset_ = moved;
  setNeedsDisplay();
  return true;
}

void UIDatePicker::endTracking(const UITouch* touch, const UIEvent* event) {
  UIControl::endTracking(touch, event);
  // Copied before the reset, which happens on every way out so that no offset is left in the
  // drawing. trackStartY_ is kept, as the distance below needs it.
  const auto wheel = trackedWheel_;
  const bool dragged = dragged_;
  trackedWheel_.reset();
  dragOffset_ = 0;
  dragged_ = false;
  setNeedsDisplay();
  if (!wheel || !touch) return;
  const auto shown = wheels();
  // The wheels are built afresh, and a change of mode during the touch may have left fewer of them
  // than the index expects.
  if (*wheel >= shown.size()) return;
  // The finger's last move may come only with its lift.
  const CGFloat moved = touch->location(this).y - trackStartY_;
  int rows = 0;
  if (dragged || std::abs(moved) > kDatePickerDragSlop) {
    // Dragging up brings the rows below into the band.
    rows = static_cast<int>(std::lround(-moved / wheelRowHeight));
  } else {
    // A tap counts rows from the middle: 40 below it gives 40 / 34, rounded to 1, and less than 17
    // either way is the band itself. A drag of 50 up likewise gives one row.
    rows =
        static_cast<int>(std::lround((touch->location(this).y - bounds().midY()) / wheelRowHeight));
  }
  if (rows == 0) return;
  // Past a wheel's end (AM/PM, the first year) it stops at its last row.
  const int step = rows > 0 ? 1 : -1;
  // Tries ever nearer rows until one exists. From AM, three rows down fails at 3 and 2 and takes
  // 1, PM; from PM every row down fails and nothing is sent. The minimum and maximum are not
  // tested here, as selectDate applies them.
  for (; rows != 0; rows -= step) {
    if (const auto date = dateTurning(shown[*wheel].kind, rows)) {
      selectDate(*date);
      return;
    }
  }
}

void UIDatePicker::cancelTracking(const UIEvent* event) {
  UIControl::cancelTracking(event);
  trackedWheel_.reset();
  dragOffset_ = 0;
  dragged_ = false;
  setNeedsDisplay();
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
      return {320, wheelsHeight};
  }
  return {320, wheelsHeight};
}

void UIDatePicker::drawWheels(CGContext& context, const CGRect& rect) const {
  // Taps are measured from the middle of the bounds, so `rect` needs the same middle for a tap to
  // turn to the row drawn under it.
  const CGFloat middle = rect.midY();
  const CGRect band{rect.minX() + kDatePickerBandInset, middle - wheelRowHeight / 2,
                    std::max<CGFloat>(0, rect.width() - 2 * kDatePickerBandInset), wheelRowHeight};
  context.setFillColor(UIColor(118.0 / 255, 118.0 / 255, 128.0 / 255, 0.12));
  context.beginPath();
  context.addPath(UIBezierPath::roundedRect(band, 8));
  context.fillPath();
  const UIColor ink = isEnabled() ? UIColor::label() : UIColor::systemGray();
  const auto shown = wheels();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Wheel& wheel = shown[i];
    const CGFloat offset = trackedWheel_ == i ? dragOffset_ : 0;
    context.saveGState();
    // Keeps wide titles and the cut outer rows out of the neighbouring wheels. The clip lasts
    // until the state is restored, so each pass must save and restore in pairs.
    context.clip(CGRect{wheel.frame.minX(), rect.minY(), wheel.frame.width(), rect.height()});
    // Two rows more than are visible at rest on each side, to fill the space a drag opens. With
    // the wheel pulled down by 68, row -5 sits at distance 3 and is drawn.
    for (int row = -kDatePickerRowsAround - 2; row <= kDatePickerRowsAround + 2; ++row) {
      const CGFloat y = middle + row * wheelRowHeight + offset;
      const CGFloat distance = std::abs(y - middle) / wheelRowHeight;
      if (distance > kDatePickerRowsAround) continue;
      const auto title = rowTitle(wheel.kind, row);
      if (!title) continue;
      const auto date = dateTurning(wheel.kind, row);
      // Rows the limits keep out of reach show dimmed.
      const bool reachable = date && clamped(*date) == *date;
      // Fades and shrinks with the live distance, so rows change smoothly during a drag. Two rows
      // away the strength is 0.4 and the font 18; if the limits exclude that row, the strength
      // falls to 0.12.
      CGFloat alpha = std::max<CGFloat>(0.08, 1 - 0.3 * distance);
      if (!reachable) alpha *= 0.3;
      TextLayout::Style style;
      style.font = UIFont::systemFont(std::max<CGFloat>(15, 21 - 1.5 * distance));
      style.color = ink.withAlphaComponent(ink.alphaComponent() * alpha);
      style.alignment = NSTextAlignment::center;
      style.width = wheel.frame.width();
      const TextLayout layout(NSAttributedString(*title), style);
      const CGFloat height = layout.size().height;
      layout.draw(context, {wheel.frame.minX(), y - height / 2, wheel.frame.width(), height});
    }
    context.restoreGState();
  }
}

void UIDatePicker::draw(CGContext& context, const CGRect& rect) const {
  if (showsWheels()) {
    drawWheels(context, rect);
    return;
  }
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
  // A label that the base class supplies comes first; otherwise the date is read out as text, even
  // when wheels are shown.
  if (const auto label = UIControl::accessibilityLabel()) return label;
  return shownText();
}
