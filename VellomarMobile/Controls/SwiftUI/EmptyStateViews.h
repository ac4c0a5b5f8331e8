#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The empty state of a search that found nothing: an illustration, a title
// naming the search term (shown exactly as typed) and a short text, in a
// centred column at most 320 points wide.
class EmptySearchView : public View {
 public:
  explicit EmptySearchView(std::string search) : search(std::move(search)) {}

  AnyView body() const override;

  std::string search;
};

// The empty state of a list of recently viewed records that holds none.
class EmptyRecentRecordsView : public View {
 public:
  AnyView body() const override;
};

// A centred empty-state notice that fills the space it is offered: an
// illustration, a fixed heading, a message naming `title` and one action
// button (titled as given) that runs `action` on each tap.
class EmptyStateView : public View {
 public:
  EmptyStateView(std::string title, std::string actionTitle, std::function<void()> action)
      : title(std::move(title)), actionTitle(std::move(actionTitle)), action(std::move(action)) {}

  AnyView body() const override;

  std::string title;
  std::string actionTitle;
  std::function<void()> action;
};
