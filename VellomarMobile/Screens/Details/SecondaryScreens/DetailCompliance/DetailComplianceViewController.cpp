/*
 * Lays out a job's compliance requirements as up to two sections of rows. The page's body() reads
 * the job's qualifier and hands two plain lists to Content, which makes a section for each list
 * that has entries, documents first. Both go through one template, which differs between them only
 * in title, identifier prefix and the function giving the value line.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewController.h"

#include <string>
#include <utility>

#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/ViewExtensions.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"

AnyView DetailComplianceView::body() const {
  const JobQualifier& compliance = viewModel_.get()->data.compliance;
  // An absent list becomes an empty one here, so Content has only emptiness to check.
  return Content(compliance.attachmentQualifiers.value_or(std::vector<JobAttachmentQualifier>{}),
                 compliance.customFieldQualifiers.value_or(std::vector<JobCustomFieldQualifier>{}));
}

namespace {

// One section of requirements: its title over one card of rows, every row
// but the last ruled off; `value` gives a requirement's value line.
template <class Qualifier, class Value>
AnyView complianceSection(const char* titleKey, const char* identifier,
                          const std::vector<Qualifier>& qualifiers, Value value) {
  // The row closure captures the count and prefix by copy, so it holds no reference to this
  // function's locals.
  const std::size_t count = qualifiers.size();
  const std::string prefix = identifier;
  AnyView rows = DetailSecondaryScreens::card({EnumeratedForEach<Qualifier>(
      qualifiers, [count, value, prefix](int index, const Qualifier& qualifier) {
        // The index starts at 0: with three requirements, index 2 gives 2 + 1 == 3 and marks the
        // last row.
        return AnyView(DetailCustomFieldCellView(qualifier.mandatory(), value(qualifier), false,
                                                 static_cast<std::size_t>(index) + 1 == count))
            .accessibilityIdentifier(prefix + std::to_string(index));
      })});
  return DetailSecondaryScreens::section(Translatable::localized(titleKey), rows,
                                         HorizontalAlignment::center);
}

}  // namespace

AnyView DetailComplianceView::Content::body() const {
  std::vector<AnyView> sections;
  if (!attachments.empty()) {
    // A document type has no value to show, so its value line is always the empty string.
    sections.push_back(complianceSection(
        "detailview-section-compliance-document-type-title", "compliance-document-", attachments,
        [](const JobAttachmentQualifier&) { return std::string(); }));
  }
  if (!customFields.empty()) {
    sections.push_back(complianceSection(
        "detailview-section-compliance-custom-fields-title", "compliance-field-", customFields,
        [](const JobCustomFieldQualifier& field) { return field.requiredText(); }));
  }
  // With both lists empty this passes no sections at all.
  return DetailSecondaryScreens::page(std::move(sections));
}

std::shared_ptr<UIViewController> ScreenOpener<DetailComplianceViewController>::open(
    const std::shared_ptr<DetailComplianceViewModel>& viewModel) {
  return makeViewController<DetailComplianceViewController>(viewModel);
}
