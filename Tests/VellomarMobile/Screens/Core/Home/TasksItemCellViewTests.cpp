// The task row: its derived texts, the rows its card builds for each of the
// eight flag combinations (and keeps or builds anew when it is reused for
// another), when it reports a new height, and the completion look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemTableViewCell.h"

namespace {

// What the stack holds, row by row: the views of each row that the test
// names.
std::vector<std::string> tasksCellRows(const TasksItemCellView& card) {
  std::vector<std::string> rows;
  for (const auto& row : card.stack->arrangedSubviews()) {
    std::string names;
    auto has = [&](const std::shared_ptr<UIView>& view) { return view->superview() == row.get(); };
    if (has(card.companyAvatarView)) names += "avatar ";
    if (has(card.primaryEntityName)) names += "name ";
    if (has(card.titleView)) names += "title ";
    if (has(card.overdueDaysView)) names += "overdue ";
    if (has(card.timeRangeView)) names += "time ";
    if (has(card.priorityView)) names += "priority ";
    if (!names.empty()) names.pop_back();
    rows.push_back(names);
  }
  return rows;
}

TaskPrimaryRecord tasksCellCandidate() {
  return TaskPrimaryRecord{.candidate =
                               TaskCandidate{.id = 4, .firstName = "Ann", .lastName = "Lee"}};
}

struct TasksCellLayout {
  bool hasPrimary, isOverdue, hasDetails;
  std::vector<std::string> rows;
};

const std::vector<TasksCellLayout>& tasksCellLayouts() {
  static const std::vector<TasksCellLayout> layouts = {
      {false, false, false, {"title"}},
      {false, false, true, {"title", "priority"}},
      {false, true, false, {"title", "overdue"}},
      {false, true, true, {"title", "overdue", "time priority"}},
      {true, false, false, {"avatar name", "title"}},
      {true, false, true, {"avatar name", "title", "priority"}},
      {true, true, false, {"avatar name", "title", "overdue"}},
      {true, true, true, {"avatar name", "title", "overdue", "time priority"}},
  };
  return layouts;
}

// A row with the layout's flags.
std::shared_ptr<TasksItemViewModel> tasksCellRow(HomeTestRoot& test, const TasksCellLayout& layout,
                                                 int id = 1) {
  const auto& calendar = test.root->dateController()->calendar;
  TaskItem task = homeTestTask(id);
  if (layout.hasPrimary) task.primaryRecord = tasksCellCandidate();
  // An overdue task has a start (and so a time); a task with details but
  // no start shows its priority alone.
  if (layout.isOverdue) task.startAt = test.today() - days(3, calendar);
  if (layout.hasDetails) task.priority = VellomarAPI::UserTaskPriority::high;
  auto row = test.root->createTaskItemViewModel(task);
  HomeTestRoot::drain();
  if (layout.isOverdue && !layout.hasDetails) {
    // A start gives a time range: take the flag down to test the row
    // without details.
    row->hasTimeRange = false;
  }
  return row;
}

TEST(TasksItemCellView, TheEightFlagCombinationsGiveTheirRows) {
  HomeTestRoot test;
  for (const auto& layout : tasksCellLayouts()) {
    auto row = tasksCellRow(test, layout);
    int heights = 0;
    auto card = makeView<TasksItemCellView>();
    card->bind(row, [&] { ++heights; });
    HomeTestRoot::drain();
    EXPECT_EQ(tasksCellRows(*card), layout.rows)
        << layout.hasPrimary << layout.isOverdue << layout.hasDetails;
    EXPECT_EQ(heights, 1);
    EXPECT_EQ(card->overdueDaysView->alpha(), layout.isOverdue ? 1 : 0);
  }
}

TEST(TasksItemCellView, AReusedCardKeepsTheRowsTheNewFlagsShareAndBuildsTheOthers) {
  HomeTestRoot test;
  const auto& layouts = tasksCellLayouts();
  for (const auto& from : layouts) {
    for (const auto& to : layouts) {
      auto card = makeView<TasksItemCellView>();
      card->bind(tasksCellRow(test, from, 1), nullptr);
      HomeTestRoot::drain();
      const auto before = card->stack->arrangedSubviews();
      card->unbind();
      int heights = 0;
      card->bind(tasksCellRow(test, to, 2), [&] { ++heights; });
      HomeTestRoot::drain();
      const auto trace = ::testing::Message()
                         << from.hasPrimary << from.isOverdue << from.hasDetails << " to "
                         << to.hasPrimary << to.isOverdue << to.hasDetails;
      EXPECT_EQ(tasksCellRows(*card), to.rows) << trace;
      EXPECT_EQ(heights, 1) << trace;
      EXPECT_EQ(card->overdueDaysView->alpha(), to.isOverdue ? 1 : 0) << trace;
      // The first row follows the linked record alone.
      const auto after = card->stack->arrangedSubviews();
      EXPECT_EQ(before.front() == after.front(), from.hasPrimary == to.hasPrimary) << trace;
    }
  }
}

// Where each view the card shows lies in it, laid out at a phone's width: a
// view under a hidden row, or with no superview, shows nothing.
std::vector<std::string> tasksCellPlaces(TasksItemCellView& card) {
  constexpr CGFloat width = 343;
  const CGSize size = card.systemLayoutSizeFitting({width, 0}, UILayoutPriority::required(),
                                                   UILayoutPriority::fittingSizeLevel());
  card.setFrame({0, 0, width, size.height});
  card.layoutIfNeeded();
  std::vector<std::string> places;
  auto place = [&](const char* name, const UIView& view) {
    for (const UIView* v = &view; v != &card; v = v->superview()) {
      if (!v || v->isHidden()) return;
    }
    const CGRect r = view.convertTo(view.bounds(), &card);
    // To a hundredth of a point: two solves of one layout may differ in
    // the last digits.
    char text[128];
    std::snprintf(text, sizeof text, "%s %.2f %.2f %.2f %.2f", name, r.origin.x, r.origin.y,
                  r.size.width, r.size.height);
    places.emplace_back(text);
  };
  place("card", card);
  place("checkbox", *card.incompleteCheckbox);
  place("check", *card.completeCheckbox);
  place("toggle", *card.toggleButton);
  place("company", *card.companyAvatarView);
  place("person", *card.personAvatarView);
  place("name", *card.primaryEntityName);
  place("title", *card.titleView);
  place("overdue", *card.overdueDaysView);
  place("time", *card.timeRangeView);
  place("icon", *card.priorityIcon);
  place("priority", *card.priorityView);
  return places;
}

TEST(TasksItemCellView, AReusedCardLaysOutAsAFreshCardOfItsNewFlags) {
  HomeTestRoot test;
  const auto& calendar = test.root->dateController()->calendar;
  // One task with every text; the sixteen combinations of the four flags
  // set on rows of it (the rows follow the flags alone).
  TaskItem task = homeTestTask(1, false, test.today() - days(3, calendar));
  task.title = "Call the client back about the outstanding invoices and agree on a date for it";
  task.primaryRecord = tasksCellCandidate();
  task.priority = VellomarAPI::UserTaskPriority::high;
  std::vector<std::shared_ptr<TasksItemViewModel>> rows;
  for (unsigned flags = 0; flags < 16; ++flags) {
    auto model = test.root->createTaskItemViewModel(task);
    HomeTestRoot::drain();
    model->hasPrimary = (flags & 1) != 0;
    model->isOverdue = (flags & 2) != 0;
    model->hasTimeRange = (flags & 4) != 0;
    model->hasPriority = (flags & 8) != 0;
    rows.push_back(model);
  }
  std::vector<std::vector<std::string>> fresh;
  for (const auto& row : rows) {
    auto card = makeView<TasksItemCellView>();
    card->bind(row, nullptr);
    HomeTestRoot::drain();
    fresh.push_back(tasksCellPlaces(*card));
    // The touch area is centred on the checkbox.
    const CGRect box =
        card->incompleteCheckbox->convertTo(card->incompleteCheckbox->bounds(), card.get());
    const CGRect toggle = card->toggleButton->frame();
    EXPECT_EQ(toggle.size.width, 40);
    EXPECT_DOUBLE_EQ(toggle.origin.x + 20, box.origin.x + box.size.width / 2);
    EXPECT_DOUBLE_EQ(toggle.origin.y + 20, box.origin.y + box.size.height / 2);
    // The checkbox is centred on the linked record's avatar, or level with
    // the title's top.
    if (row->hasPrimary.get()) {
      const CGRect avatar =
          card->companyAvatarView->convertTo(card->companyAvatarView->bounds(), card.get());
      EXPECT_DOUBLE_EQ(box.origin.y + box.size.height / 2,
                       avatar.origin.y + avatar.size.height / 2);
    } else {
      EXPECT_DOUBLE_EQ(box.origin.y,
                       card->titleView->convertTo(card->titleView->bounds(), card.get()).origin.y);
    }
  }
  // One card reused along a walk that takes every ordered pair of
  // combinations once, each bound and laid out in turn.
  std::vector<unsigned> walk, next(16, 0), path{0};
  while (!path.empty()) {
    const unsigned at = path.back();
    if (next[at] < 16) {
      path.push_back(next[at]++);
    } else {
      walk.push_back(at);
      path.pop_back();
    }
  }
  auto card = makeView<TasksItemCellView>();
  // The constraints that place the checkbox, its check mark, the touch area
  // and the title: made once and never moved after the first arrangement
  // (only their constants follow the linked record).
  const auto placingConstraints = [&] {
    std::vector<std::shared_ptr<NSLayoutConstraint>> found;
    const std::vector<const LayoutItem*> items{card->incompleteCheckbox.get(),
                                               card->completeCheckbox.get(),
                                               card->toggleButton.get(), card->titleView.get()};
    const auto places = [&](const LayoutItem* item) {
      return std::find(items.begin(), items.end(), item) != items.end();
    };
    for (const UIView* holder : {static_cast<const UIView*>(card.get()),
                                 static_cast<const UIView*>(card->titleView->superview()),
                                 static_cast<const UIView*>(card->incompleteCheckbox.get()),
                                 static_cast<const UIView*>(card->completeCheckbox.get()),
                                 static_cast<const UIView*>(card->toggleButton.get())}) {
      for (const auto& c : holder->constraints()) {
        if (c->isActive() && (places(c->firstItem()) || places(c->secondItem()))) {
          found.push_back(c);
        }
      }
    }
    return found;
  };
  std::vector<std::shared_ptr<NSLayoutConstraint>> placing;
  const UIView* titleRow = nullptr;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    card->unbind();
    card->bind(rows[walk[i]], nullptr);
    HomeTestRoot::drain();
    const auto trace = ::testing::Message()
                       << "flags " << (i ? walk[i - 1] : walk[i]) << " to " << walk[i];
    EXPECT_EQ(tasksCellPlaces(*card), fresh[walk[i]]) << trace;
    if (i == 0) {
      placing = placingConstraints();
      titleRow = card->titleView->superview();
    }
    EXPECT_EQ(placingConstraints(), placing) << trace;
    EXPECT_EQ(card->incompleteCheckbox->superview(), card.get()) << trace;
    EXPECT_EQ(card->titleView->superview(), titleRow) << trace;
  }
  EXPECT_FALSE(placing.empty());
}

TEST(TasksItemCellView, ACardBoundAgainToARowItShowedDrawsAsAFreshCard) {
  // The title's layouts kept with its row serve the card bound to it again
  // after a long list's worth of other texts: the card draws the pixels of
  // a fresh card of that row, at 2x and 3x, as does a fresh card after it.
  HomeTestRoot test;
  auto row = tasksCellRow(test, tasksCellLayouts()[3], 1);
  row->title = "Call the client back about the outstanding invoices and agree on a date for it";
  auto other = tasksCellRow(test, tasksCellLayouts()[0], 2);
  other->title = "Send the shortlist";
  HomeTestRoot::drain();
  const auto drawn = [](TasksItemCellView& card, CGFloat scale) {
    tasksCellPlaces(card);
    return ViewRenderer::image(card, scale)->bitmap()->pixels;
  };
  for (const CGFloat scale : {2.0, 3.0}) {
    SCOPED_TRACE(scale);
    auto fresh = makeView<TasksItemCellView>();
    fresh->bind(row, nullptr);
    HomeTestRoot::drain();
    const auto expected = drawn(*fresh, scale);
    auto card = makeView<TasksItemCellView>();
    card->bind(row, nullptr);
    HomeTestRoot::drain();
    drawn(*card, scale);
    card->bind(other, nullptr);
    HomeTestRoot::drain();
    drawn(*card, scale);
    for (int i = 0; i < 300; ++i) {
      UILabel label;
      label.setText("Task " + std::to_string(i) + ": agree on a date");
      label.sizeThatFits({343, 0});
    }
    card->bind(row, nullptr);
    HomeTestRoot::drain();
    EXPECT_EQ(drawn(*card, scale), expected);
    auto another = makeView<TasksItemCellView>();
    another->bind(row, nullptr);
    HomeTestRoot::drain();
    EXPECT_EQ(drawn(*another, scale), expected);
  }
}

TEST(TasksItemCellView, TheAvatarOfTheRecordsKindShowsAlsoAfterThePlaceholder) {
  struct Case {
    const char* name;
    TaskPrimaryRecord primary;
    bool company;
  };
  const Case cases[] = {
      {"company", {.company = TaskCompany{.id = 3, .name = "Northwind Logistics"}}, true},
      {"job", {.job = TaskJob{.id = 5, .title = "Data engineer"}}, true},
      {"candidate", tasksCellCandidate(), false},
      // The contact names the row, so her avatar shows, not the company's.
      {"contact and company",
       {.contact = TaskContact{.id = 4, .firstName = "Grace", .lastName = "Liu"},
        .company = TaskCompany{.id = 3, .name = "Northwind Logistics"}},
       false},
  };
  HomeTestRoot test;
  for (const Case& c : cases) {
    for (const bool fromPlaceholder : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (fromPlaceholder ? " reused" : ""));
      auto card = makeView<TasksItemCellView>();
      if (fromPlaceholder) {
        // A placeholder row first, cleared again when the card is reused.
        card->bind(tasksCellRow(test, tasksCellLayouts().front(), 1), nullptr);
        card->setRedacted(true);
        HomeTestRoot::drain();
        card->unbind();
        card->setRedacted(false);
      }
      TaskItem task = homeTestTask(2);
      task.primaryRecord = c.primary;
      auto row = test.root->createTaskItemViewModel(task);
      HomeTestRoot::drain();
      // As the list does it: bind, then redact or clear by the row's flag.
      card->bind(row, nullptr);
      card->setRedacted(false);
      HomeTestRoot::drain();
      EXPECT_EQ(card->companyAvatarView->alpha(), c.company ? 1 : 0);
      EXPECT_EQ(card->personAvatarView->alpha(), c.company ? 0 : 1);
      EXPECT_EQ(card->primaryEntityName->alpha(), 1);
      // Only the avatar shown is bound to its model.
      auto showing = [&] {
        return std::pair(row->companyAvatarViewModel->showingCount(),
                         row->personAvatarViewModel->showingCount());
      };
      EXPECT_EQ(showing(), c.company ? std::pair(1, 0) : std::pair(0, 1));
      EXPECT_EQ(card->companyAvatarView->viewModel,
                c.company ? row->companyAvatarViewModel : nullptr);
      EXPECT_EQ(card->personAvatarView->viewModel,
                c.company ? nullptr : row->personAvatarViewModel);
      // The record's kind changes on the bound row: the other avatar is
      // bound in its place; the record goes: neither is.
      row->primary = c.company ? tasksCellCandidate()
                               : TaskPrimaryRecord{.company = TaskCompany{.id = 3, .name = "N"}};
      EXPECT_EQ(showing(), c.company ? std::pair(0, 1) : std::pair(1, 0));
      row->primary = c.primary;
      EXPECT_EQ(showing(), c.company ? std::pair(1, 0) : std::pair(0, 1));
      row->primary = std::nullopt;
      EXPECT_EQ(showing(), std::pair(0, 0));
      row->primary = c.primary;
      card->unbind();  // the cell is reused
      EXPECT_EQ(showing(), std::pair(0, 0));
      EXPECT_EQ(card->companyAvatarView->viewModel, nullptr);
      EXPECT_EQ(card->personAvatarView->viewModel, nullptr);
    }
  }
}

// A reused task cell measures its new title at the width its last one was
// laid out at: bound in turn to titles of two lines at a phone's width but
// one at a wider one, of one line and of two, at the phone's width and then
// the wider one, it comes to the height and the title frame a fresh cell
// comes to for the same row.
TEST(TasksItemTableViewCell, AReusedCellMeasuresAndPlacesItsTitleAsAFreshCell) {
  HomeTestRoot test;
  const std::vector<std::string> titles = {
      "Call the client back about the invoices", "Call back",
      "Call the client back about the outstanding invoices and agree on a date for the next "
      "review of the account"};
  struct Shown {
    CGFloat height;
    CGRect title;
    bool operator==(const Shown&) const = default;
  };
  // Bound, measured, placed at the height measured and laid out, as the
  // table does.
  auto show = [](TasksItemTableViewCell& cell, const std::shared_ptr<TasksItemViewModel>& row,
                 CGFloat width) {
    cell.bindRow(row, nullptr, false);
    HomeTestRoot::drain();
    const CGFloat height = cell.fittingHeight(width);
    cell.setFrame({0, 0, width, height});
    cell.layoutIfNeeded();
    const UILabel& title = *cell.cardView->titleView;
    return Shown{height, title.convertTo(title.bounds(), &cell)};
  };
  auto reused = std::make_shared<TasksItemTableViewCell>();
  std::vector<CGFloat> lastTitleHeights;
  int id = 1;
  for (const CGFloat width : {375.0, 600.0}) {
    lastTitleHeights.clear();
    for (const std::string& title : titles) {
      SCOPED_TRACE(::testing::Message() << width << " " << title);
      TaskItem task = homeTestTask(id++);
      task.title = title;
      auto row = test.root->createTaskItemViewModel(task);
      HomeTestRoot::drain();
      auto fresh = std::make_shared<TasksItemTableViewCell>();
      const Shown expected = show(*fresh, row, width);
      reused->prepareForReuse();
      EXPECT_EQ(show(*reused, row, width), expected);
      lastTitleHeights.push_back(expected.title.height());
    }
    // The first title takes two lines at the phone's width only (the
    // first measured after the width changed); then one line, and two.
    EXPECT_EQ(lastTitleHeights[0], width < 400 ? lastTitleHeights[2] : lastTitleHeights[1]);
    EXPECT_LT(lastTitleHeights[1], lastTitleHeights[2]);
  }
}

TEST(TasksItemCellView, TheHeightIsReportedOnlyWhenTheFlagsChangeAndAfterEveryRebind) {
  HomeTestRoot test;
  auto row = test.root->createTaskItemViewModel(homeTestTask(1));
  HomeTestRoot::drain();
  int heights = 0;
  auto card = makeView<TasksItemCellView>();
  card->bind(row, [&] { ++heights; });
  HomeTestRoot::drain();
  EXPECT_EQ(heights, 1);

  row->title = "Another title";  // a text alone rebuilds nothing
  row->formattedOverdueDays = "Due 9 days ago";
  row->hasPriority = false;  // the same flags again
  HomeTestRoot::drain();
  EXPECT_EQ(heights, 1);

  row->isOverdue = true;
  HomeTestRoot::drain();
  EXPECT_EQ(heights, 2);
  EXPECT_EQ(tasksCellRows(*card), (std::vector<std::string>{"title", "overdue"}));

  // Reused for another row with the same flags: the height is reported.
  card->unbind();
  auto other = test.root->createTaskItemViewModel(homeTestTask(2));
  HomeTestRoot::drain();
  other->isOverdue = true;
  int otherHeights = 0;
  card->bind(other, [&] { ++otherHeights; });
  HomeTestRoot::drain();
  EXPECT_EQ(otherHeights, 1);
  EXPECT_EQ(heights, 2);
}

TEST(TasksItemCellView, ACompletedTaskIsStruckThroughAndTheCheckboxToggles) {
  HomeTestRoot test;
  auto row = test.root->createTaskItemViewModel(homeTestTask(1, true));
  auto card = makeView<TasksItemCellView>();
  card->bind(row, nullptr);
  HomeTestRoot::drain();
  auto strike = [&] {
    auto value = card->titleView->attributedText()->attribute(
        NSAttributedString::Key::strikethroughStyle, 0);
    auto style = value ? std::get_if<int>(value) : nullptr;
    return style ? *style : 0;
  };
  EXPECT_EQ(strike(), 1);
  EXPECT_EQ(card->incompleteCheckbox->layer().backgroundColor(), Colors::brandPrimary());

  card->toggleButton->sendActions(UIControl::Event::touchUpInside());
  EXPECT_FALSE(row->isCompleted.get());
  HomeTestRoot::drain();
  EXPECT_EQ(strike(), 0);
  EXPECT_EQ(card->incompleteCheckbox->layer().backgroundColor(), Colors::textInverse());

  // Unbound, the checkbox does nothing.
  card->unbind();
  card->toggleButton->sendActions(UIControl::Event::touchUpInside());
  EXPECT_FALSE(row->isCompleted.get());
}

TEST(TasksItemViewModel, DerivesTheOverdueTimeAndPriorityTextsAtOnce) {
  HomeTestRoot test;
  const auto& calendar = test.root->dateController()->calendar;
  TaskItem task = homeTestTask(1, false, test.today() - days(3, calendar));
  task.priority = VellomarAPI::UserTaskPriority::high;
  task.primaryRecord = TaskPrimaryRecord{.job = TaskJob{.id = 9, .title = "Nurse"}};
  auto row = test.root->createTaskItemViewModel(task);
  // Derived before any turn: a card bound to the new row shows it all.
  EXPECT_TRUE(row->isOverdue.get());
  EXPECT_EQ(row->formattedOverdueDays.get(), "Due 3 days ago");
  EXPECT_TRUE(row->hasTimeRange.get());
  EXPECT_TRUE(row->hasPriority.get());
  EXPECT_EQ(row->primaryRecordName.get(), "Nurse");
  EXPECT_TRUE(row->hasPrimary.get());

  // Completed: not overdue, the text stays.
  row->toggleCompletion();
  HomeTestRoot::drain();
  EXPECT_FALSE(row->isOverdue.get());
  EXPECT_EQ(row->formattedOverdueDays.get(), "Due 3 days ago");
  EXPECT_EQ(row->model().isCompleted, true);

  // Two rows of one task are different items.
  auto twin = test.root->createTaskItemViewModel(task);
  EXPECT_FALSE(*twin == *row);
}

// The row's name and avatar come from the same member: the first present.
TEST(TasksItemViewModel, TheAvatarIsOfTheRecordThatNamesTheRow) {
  HomeTestRoot test;
  struct Case {
    const char* name;
    std::optional<TaskPrimaryRecord> primary;
    std::string shownName;
    const char* avatar;  // "company", "person" or none
    std::string initials;
  };
  const TaskContact grace{.id = 4, .firstName = "Grace", .lastName = "Liu"};
  const TaskCompany northwind{.id = 3, .name = "Northwind Logistics"};
  const Case cases[] = {
      {"contact and company", TaskPrimaryRecord{.contact = grace, .company = northwind},
       "Grace Liu", "person", "GL"},
      {"company", TaskPrimaryRecord{.company = northwind}, "Northwind Logistics", "company", ""},
      {"job and placement",
       TaskPrimaryRecord{.job = TaskJob{.id = 5, .title = "Nurse"},
                         .placement = TaskPlacement{.id = 6, .firstName = "Al", .lastName = "Roy"}},
       "Nurse", "company", ""},
      {"placement",
       TaskPrimaryRecord{.placement = TaskPlacement{.id = 6, .firstName = "Al", .lastName = "Roy"}},
       "Al Roy", "person", "AR"},
      {"no record", std::nullopt, "", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskItem task = homeTestTask(1);
    task.primaryRecord = c.primary;
    auto row = test.root->createTaskItemViewModel(task);
    EXPECT_EQ(row->primaryRecordName.get(), c.shownName);
    const auto avatar = row->primaryAvatarViewModel(row->primary.get());
    if (!c.avatar) {
      EXPECT_EQ(avatar, nullptr);
      continue;
    }
    EXPECT_EQ(avatar, std::string(c.avatar) == "company" ? row->companyAvatarViewModel
                                                         : row->personAvatarViewModel);
    EXPECT_EQ(avatar->initials.get().value_or(""), c.initials);
  }
}

TEST(TaskPrimaryRecordViewModel, TheFirstMemberSuppliesTheValues) {
  const TaskPrimaryRecordViewModel none(std::nullopt);
  EXPECT_FALSE(none.hasPrimary);
  EXPECT_EQ(none.attachedType, "");
  EXPECT_FALSE(none.getTaskRecordItem().has_value());

  TaskPrimaryRecord both{.candidate = TaskCandidate{.id = 2,
                                                    .firstName = "Ann",
                                                    .lastName = "Lee",
                                                    .city = "Leeds",
                                                    .country = "England"},
                         .company = TaskCompany{.id = 3, .name = "Bay Clinic"}};
  const TaskPrimaryRecordViewModel model(both);
  EXPECT_TRUE(model.hasPrimary);
  EXPECT_TRUE(model.isCompany);
  EXPECT_EQ(model.type, TaskRecordType::candidate);
  EXPECT_EQ(model.name, "Ann Lee");
  EXPECT_EQ(model.initials, "AL");
  EXPECT_EQ(model.location, "Leeds, England");
  EXPECT_EQ(model.avatarStyle, AvatarStyle::person);
  EXPECT_EQ(model.getTaskRecordItem()->id(), 2);

  const TaskPrimaryRecordViewModel opportunity(
      TaskPrimaryRecord{.opportunity = TaskOpportunity{.id = 5, .name = "Ward"}});
  EXPECT_TRUE(opportunity.hasPrimary);
  EXPECT_FALSE(opportunity.isDetailAvailable);
  EXPECT_EQ(opportunity.avatarUrl, "");
  EXPECT_TRUE(TaskPrimaryRecordViewModel(both) == model);
}

}  // namespace
