// The list rows of every kind with controls, as placeholders: their
// controls held disabled, and given back as the record's binding sets them
// once it arrives, on the same cell and on one reused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UIControl.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Shared/CreatedBy.h"
#include "VellomarMobile/Models/Shared/DocumentAttachment.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemTableViewCell.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemTableViewCell.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemTableViewCell.h"

namespace {

using VellomarAPI::SearchRecordType;

// One kind of row: its cell, and a binding of it to the kind's placeholder
// row or to a record's.
struct RowKind {
  std::string name;
  std::function<std::shared_ptr<UITableViewCell>()> makeCell;
  std::function<void(UITableViewCell&, bool placeholder)> bind;
};

template <class Cell, class Item>
RowKind rowKind(std::string name, std::shared_ptr<Item> placeholder, std::shared_ptr<Item> record) {
  // The page marks its placeholders so.
  placeholder->setIsPlaceholder(true);
  return {std::move(name), [] { return std::make_shared<Cell>(); },
          [placeholder, record](UITableViewCell& cell, bool isPlaceholder) {
            dynamic_cast<Cell&>(cell).bindRow(isPlaceholder ? placeholder : record, nullptr,
                                              isPlaceholder);
          }};
}

// A record of the kind: one that can be reached, with a resume, enables
// every button its kind's card can; one that cannot leaves the Contact
// button disabled, which a placeholder's own binding enables.
SearchRecord searchesRecord(SearchRecordType kind, bool reachable) {
  SearchRecord record;
  record.entityType = GraphQLEnum<SearchRecordType>(kind);
  record.entityId = 7;
  record.givenName = "Ann";
  record.familyName = "Lee";
  record.companyName = "Harbour Finch";
  record.jobTitle = "Chef";
  if (reachable) {
    record.mobile = "0400";
    record.email = "ann@example.com";
    record.resumeUrl = "https://example.com/cv.pdf";
  }
  return record;
}

template <SearchRecordType Kind, class Cell>
RowKind searchesKind(ScreensTestRoot& test, std::string name, bool reachable) {
  return rowKind<Cell>(
      std::move(name),
      test.root->createSearchesItemViewModel(SearchRecordKey<Kind>::placeholder(3)),
      test.root->createSearchesItemViewModel(searchesRecord(Kind, reachable), true, nullptr));
}

std::vector<RowKind> rowKinds(ScreensTestRoot& test) {
  const DocumentAttachment document{.id = 5,
                                    .category = "Resume",
                                    .fileName = "cv.pdf",
                                    .fileType = "application/pdf",
                                    .fileUrl = "https://api.example.com/v1/documents/5",
                                    .expiresAt = Date::now(),
                                    .createdAt = Date(),
                                    .createdBy = CreatedBy{"Ava", "Stone", ""}};
  return {
      searchesKind<SearchRecordType::candidate, SearchesCandidateTableViewCell>(test, "candidate",
                                                                                true),
      searchesKind<SearchRecordType::contact, SearchesContactTableViewCell>(test, "contact", false),
      searchesKind<SearchRecordType::company, SearchesCompanyTableViewCell>(test, "company", false),
      searchesKind<SearchRecordType::job, SearchesJobTableViewCell>(test, "job", true),
      rowKind<TasksItemTableViewCell>(
          "task", test.root->createTaskItemPlaceholder(3),
          test.root->createTaskItemViewModel(TaskItem{.id = 4, .title = "Call Ann back"})),
      rowKind<DocumentsItemTableViewCell>("document",
                                          test.root->createDocumentsItemViewModel(document),
                                          test.root->createDocumentsItemViewModel(document)),
  };
}

std::vector<bool> enabledControls(UIView& root) {
  std::vector<bool> enabled;
  for (const auto& control : subviewsOf<UIControl>(root)) enabled.push_back(control->isEnabled());
  return enabled;
}

TEST(PlaceholderRowCells, HoldTheirControlsDisabledUntilTheRecordArrives) {
  ScreensTestRoot test;
  for (const auto& kind : rowKinds(test)) {
    SCOPED_TRACE(kind.name);
    // What the record's binding sets, on a cell that never showed a
    // placeholder.
    const auto fresh = kind.makeCell();
    kind.bind(*fresh, false);
    const std::vector<bool> bound = enabledControls(*fresh);
    ASSERT_FALSE(bound.empty());
    EXPECT_NE(std::find(bound.begin(), bound.end(), true), bound.end());

    const auto cell = kind.makeCell();
    kind.bind(*cell, true);
    EXPECT_EQ(enabledControls(*cell), std::vector<bool>(bound.size(), false));
    // The record arrives on the same cell: its controls are as its binding
    // set them; back to a placeholder and reused for the record, again.
    kind.bind(*cell, false);
    EXPECT_EQ(enabledControls(*cell), bound);
    kind.bind(*cell, true);
    EXPECT_EQ(enabledControls(*cell), std::vector<bool>(bound.size(), false));
    cell->prepareForReuse();
    kind.bind(*cell, false);
    EXPECT_EQ(enabledControls(*cell), bound);
  }
}

}  // namespace
