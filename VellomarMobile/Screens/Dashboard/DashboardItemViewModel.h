#pragma once

#include <string>

#include "Platform/Reactive/Published.h"

// One number panel of the dashboard: the figure as shown and its caption,
// both ready to draw. A placeholder keeps its place but is drawn invisible.
class DashboardItemViewModel : public ObservableObject {
 public:
  DashboardItemViewModel(const std::string& title, const std::string& formattedNumber,
                         bool placeholder = false);

  Published<std::string> formattedNumber{this, ""};
  Published<std::string> title{this, ""};
  Published<bool> placeholder{this, false};
};
