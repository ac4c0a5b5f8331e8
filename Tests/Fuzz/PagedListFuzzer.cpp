// Adds any run of pages to the paged-list state as the lists add the
// service's answers (the searches' and interviews' one section, the tasks'
// sections), each page's numbers anywhere an answer can hold them, and
// checks that the paging goes on only from numbers the service can mean:
// the next page's offset is then within its 32-bit range.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Application/SearchState.h"

namespace {

using State = SearchState<std::string, int, std::string>;
using Sections = SearchState<bool, int, std::string>;

// A page number: small, near the ends of the service's range, or any.
std::int64_t number(FuzzedDataProvider& input) {
  constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return input.ConsumeIntegralInRange<std::int64_t>(-2, 200);
    case 1:
      return largest - input.ConsumeIntegralInRange<std::int64_t>(-2, 200);
    case 2:
      return -largest - input.ConsumeIntegralInRange<std::int64_t>(-2, 2);
    default:
      return input.ConsumeIntegral<std::int64_t>();
  }
}

template <class S>
void checkPaging(const S& state, bool fault) {
  if (fault) fuzzsupport::check(state.finishedLoading(), "a page out of range lets paging go on");
  if (state.finishedLoading()) return;
  const std::int64_t next = state.nextOffset();
  fuzzsupport::check(next >= 0 && next <= S::largestPagingNumber,
                     "the next page's offset is outside the service's range");
  fuzzsupport::check(static_cast<std::int64_t>(static_cast<int>(next)) == next,
                     "the next page's offset does not fit the request");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  State list = State::searching{};
  Sections tasks = Sections::searching{};
  int record = 0;
  while (input.remaining_bytes() > 0) {
    const auto rows = input.ConsumeIntegralInRange<int>(0, 12);
    std::vector<int> records;
    for (int i = 0; i < rows; ++i) records.push_back(record++);
    if (input.ConsumeBool()) {
      State::Page page{.records = records,
                       .isRefresh = input.ConsumeBool(),
                       .filter = "q",
                       .offset = number(input),
                       .limit = number(input),
                       .total = number(input),
                       .dropped = input.ConsumeIntegralInRange<std::int64_t>(0, 12)};
      const bool fault = State::pagingFault(page).has_value();
      list = list.append(std::move(page));
      fuzzsupport::check(list.total() >= 0, "a list's total is below 0");
      checkPaging(list, fault);
    } else {
      Sections::SectionedPage page{.records = records, .filter = "q"};
      page.offset = number(input);
      page.limit = number(input);
      page.resultSections = {{.value = false, .total = number(input)},
                             {.value = true, .total = number(input)}};
      const bool fault = Sections::pagingFault(page).has_value();
      tasks = tasks.append(std::move(page), [](int row) -> std::size_t { return row % 2; });
      checkPaging(tasks, fault);
    }
  }
  return 0;
}
