#include "VellomarMobile/Samples/SelectorSheetsSample.h"

#include <memory>
#include <utility>

#include "Platform/DeclarativeUI/UIHostingController.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Selector/SelectorViewPreviews.h"

namespace SelectorSheetsSample {
namespace {

constexpr const char* kSelectorSheetPrefix = "selector-sheet-";

// One sheet of the gallery; it keeps the design-time root whose calendar
// view model the date sheet shows.
class SelectorSheetSampleController : public UIHostingController {
  UI_TYPE_NAME(SelectorSheetSampleController)

 public:
  SelectorSheetSampleController(PreviewRoot root, AnyView sheet,
                                const SampleDelegates::Report& report)
      : UIHostingController(std::move(sheet)),
        root_(std::move(root)),
        texts_([this] { return view().get(); }, report) {}

 private:
  PreviewRoot root_;
  SampleDelegates::SettledTextsReporter texts_;
};

}  // namespace

const std::vector<std::string>& names() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> names;
    for (int index = 1; index <= 10; ++index) {
      names.push_back(kSelectorSheetPrefix + std::to_string(index));
    }
    return names;
  }();
  return all;
}

std::string registerClasses(const std::string& name) {
  std::size_t index = 0;
  while (index < names().size() && names()[index] != name) ++index;
  if (index == names().size()) return {};
  return SampleDelegates::registerSample(name, [index](const SampleDelegates::Report& report) {
    // The sample user signed in with a placeholder session, as the design
    // tool's gallery has it; the calendar starts on the date service's today.
    auto root = makeSignedInPreviewRoot();
    auto calendar = root->createCalendarViewModel(CalendarViewMode::selector);
    AnyView sheet = SelectorView_Previews::previews(calendar).at(index);
    return std::make_shared<SelectorSheetSampleController>(std::move(root), std::move(sheet),
                                                           report);
  });
}

}  // namespace SelectorSheetsSample
