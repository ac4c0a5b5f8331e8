// Fills the task editor as a user does, in any order: the title typed (any
// text), the day, the start and the end through the selector sheet's
// answers (any instant, far before year 1 and far after 9999 included),
// the all-day switch, the reminder and the priority, and saves. The form
// never ends the app; a title typed as UTF-8 is sent as UTF-8 of at most 500
// characters; the start and end sent read back as the instants the form
// holds.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tests/Fuzz/FuzzSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Home/TaskScreensTestRoot.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"

namespace {

// The number of UTF-8 characters, or none when the text is no UTF-8.
std::optional<std::size_t> utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x06 ? 2
                               : (lead >> 4) == 0x0E ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    }
    i += length;
  }
  return count;
}

Date anyInstant(FuzzedDataProvider& input) {
  // About ±15,800 years around 1970: well inside the ±34,800 years out to which
  // the service's date-time text keeps its milliseconds.
  return Date::fromTimeIntervalSince1970(input.ConsumeFloatingPointInRange<double>(-5e11, 5e11));
}

// A date the form sends reads back as the instant it holds.
void checkSentDate(const GraphQLNullable<VellomarAPI::DateTime>& sent, std::optional<Date> held) {
  if (!sent.hasValue()) return;
  fuzzsupport::check(held.has_value(), "the form sent a date it does not hold");
  const std::optional<Date> read = toIsoDate(sent.value());
  fuzzsupport::check(read.has_value(), "a date the task editor sent does not read back");
  // To the millisecond, give or take the double's own grain far from 2001.
  const double grain = std::fabs(held->timeIntervalSinceReferenceDate) * 1e-15;
  fuzzsupport::check(std::fabs(*read - *held) <= 0.0006 + grain,
                     "a date the task editor sent reads back as another instant");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TaskScreensTestRoot* test = new TaskScreensTestRoot();
  FuzzedDataProvider input(data, size);
  test->api->added.clear();
  test->presenter->dismissals.clear();
  test->dates->clock = anyInstant(input);

  auto form = test->root->createTaskEntryCreateViewModel(std::nullopt, test->presenter);
  TaskScreensTestRoot::turns();
  bool typedUTF8 = true;
  auto choose = [](const SelectorChoice& choice) {
    test->root->selectorController()->choose(choice);
    TaskScreensTestRoot::turns(2);
  };
  for (int step = 0; step < 16 && input.remaining_bytes() > 0; ++step) {
    switch (input.ConsumeIntegralInRange<int>(0, 8)) {
      case 0: {
        const std::string text = input.ConsumeRandomLengthString(700);
        typedUTF8 = utf8Length(text).has_value();
        form->updateTitle(text);
        break;
      }
      case 1:
        choose(SelectorChoice{SelectorChoice::date{
            input.ConsumeBool() ? std::optional<Date>(anyInstant(input)) : std::nullopt}});
        break;
      case 2:
        choose(SelectorChoice{SelectorChoice::startTime{anyInstant(input)}});
        break;
      case 3:
        choose(SelectorChoice{SelectorChoice::endTime{anyInstant(input)}});
        break;
      case 4:
        form->selectAllDay(input.ConsumeBool());
        break;
      case 5:
        choose(SelectorChoice{SelectorChoice::taskReminder{
            static_cast<TaskReminder>(input.ConsumeIntegralInRange<int>(0, 11))}});
        break;
      case 6:
        choose(SelectorChoice{SelectorChoice::taskPriority{
            input.ConsumeBool() ? std::optional<VellomarAPI::UserTaskPriority>(
                                      static_cast<VellomarAPI::UserTaskPriority>(
                                          input.ConsumeIntegralInRange<int>(0, 2)))
                                : std::nullopt}});
        break;
      case 7:
        form->updateTaskStartTime(
            input.ConsumeBool() ? std::optional<Date>(anyInstant(input)) : std::nullopt,
            input.ConsumeBool());
        break;
      case 8:
        form->resetTime();
        break;
    }
    TaskScreensTestRoot::turns(1);
  }
  // What the form holds when it is saved: after the save it may move on.
  const std::optional<Date> heldStart = form->getStartAt();
  const std::optional<Date> heldEnd = form->getEndAt();
  form->titleBarTrailingButtonTapped();
  TaskScreensTestRoot::turns();

  for (const VellomarAPI::UserTaskInput& sent : test->api->added) {
    const std::optional<std::size_t> length = utf8Length(sent.title());
    if (typedUTF8) {
      fuzzsupport::check(length.has_value(), "a title typed as UTF-8 is sent as something else");
      fuzzsupport::check(*length <= 500, "a title of more than 500 characters is sent");
    }
    checkSentDate(sent.startAt(), heldStart);
    checkSentDate(sent.endAt(), heldEnd);
  }
  return 0;
}
