/*
 * Turns the offered categories into rows and carries a tap back to the sheet. The constructor
 * drops repeats, the body makes one row view per remaining category, and a tapped row calls back
 * into the selector, which writes the shared choice binding. The opening category is copied into
 * each row for its mark and is not updated by a tap.
 */
#include "VellomarMobile/Screens/Selector/DocumentTypeSelector.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Screens/Selector/SelectorChoiceRow.h"

namespace {

// The categories in order, each name once: rows are told apart by name.
std::vector<AttachmentCategory> documentTypeRows(std::vector<AttachmentCategory> categories) {
  std::vector<AttachmentCategory> rows;
  for (auto& category : categories) {
    // Linear search that keeps the first of equal entries: A, B, A gives A, B. The comparison must
    // come before the move, which leaves the source entry without a dependable value.
    if (std::find(rows.begin(), rows.end(), category) == rows.end()) {
      rows.push_back(std::move(category));
    }
  }
  return rows;
}

}  // namespace

SelectorView::DocumentTypeSelector::DocumentTypeView::DocumentTypeView(
    AttachmentCategory type, std::optional<AttachmentCategory> attachmentCategory,
    std::function<void(const AttachmentCategory&)> onSelected)
    : type(std::move(type)),
      attachmentCategory(std::move(attachmentCategory)),
      onSelected(std::move(onSelected)) {}

// An empty current category equals no type, so every row then gets the empty mark. The tap closure
// copies the type and the callback because it can run after this row view is gone.
AnyView SelectorView::DocumentTypeSelector::DocumentTypeView::body() const {
  return SelectorChoiceRow::row(
      std::nullopt, type.category,
      attachmentCategory == type ? SelectorChoiceRow::checkMark() : SelectorChoiceRow::emptyMark(),
      [onSelected = onSelected, type = type] {
        // Calling an empty std::function throws, so a row built without a callback ignores its
        // tap.
        if (onSelected) onSelected(type);
      });
}

SelectorView::DocumentTypeSelector::DocumentTypeSelector(
    Selection selectedOption, std::optional<AttachmentCategory> initial,
    std::vector<AttachmentCategory> attachmentCategories)
    : selectedOption(std::move(selectedOption)),
      attachmentCategories(documentTypeRows(std::move(attachmentCategories))),
      attachmentCategory_(std::move(initial)) {}

void SelectorView::DocumentTypeSelector::select(const AttachmentCategory& category) const {
  selectedOption.set(SelectorChoice{SelectorChoice::chooseDocumentType{category}});
}

AnyView SelectorView::DocumentTypeSelector::body() const {
  // The name serves as the row identity, which is why the constructor must have removed repeats.
  // The closures capture a copy of the selector, since rows may be built and tapped after this
  // call returns. The bottom padding sits inside the scrolled content, so it moves with the last
  // row.
  return ScrollView(
      Axis::vertical, false,
      LazyVStack({ForEach(
                     attachmentCategories,
                     [](const AttachmentCategory& category) { return category.category; },
                     [self = *this](const AttachmentCategory& category) {
                       return DocumentTypeView(
                           category, self.attachmentCategory_,
                           [self](const AttachmentCategory& picked) { self.select(picked); });
                     })})
          .padding(EdgeSet::bottom(), 2 * Sizes::spacingXL));
}
