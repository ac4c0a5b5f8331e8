/*
 * Copies the caption, the figure text and the placeholder flag into the published fields, which
 * start empty and false.
 */
#include "VellomarMobile/Screens/Dashboard/DashboardItemViewModel.h"

DashboardItemViewModel::DashboardItemViewModel(const std::string& title,
                                               const std::string& formattedNumber,
                                               bool placeholder) {
  this->formattedNumber = formattedNumber;
  this->title = title;
  this->placeholder = placeholder;
}
