#pragma once

#include <string>

// What a record screen's floating command bar reports to: its two button
// taps, and the phone number the screen's call action uses. A view model
// supplies all three.
class DetailCommandBarViewModel {
 public:
  virtual ~DetailCommandBarViewModel() = default;
  // The number the call action dials; empty when the record has none.
  virtual std::string commandBarContactNumber() const = 0;
  virtual void commandBarLeadingButtonTapped() = 0;
  virtual void commandBarTrailingButtonTapped() = 0;
};
