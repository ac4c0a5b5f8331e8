/*
 * Lets tests read lifecycle callbacks back as text. Several controllers can share one log, so the
 * order of its entries shows how their callbacks interleave.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UIViewController.h"

// A controller that writes its appearance callbacks into a shared log as
// "<name> <callback>".
class LoggingController : public UIViewController {
  UI_TYPE_NAME(LoggingController)

 public:
  LoggingController(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}

  const std::string& name() const { return name_; }

  void viewDidLoad() override { write("viewDidLoad"); }
  void viewWillAppear(bool) override { write("viewWillAppear"); }
  void viewDidAppear(bool) override { write("viewDidAppear"); }
  void viewWillDisappear(bool) override { write("viewWillDisappear"); }
  void viewDidDisappear(bool) override { write("viewDidDisappear"); }
  // Reports what setStyle stored last; setStyle requests no status bar update, so a test sets the
  // style before the move that should show it.
  UIStatusBarStyle preferredStatusBarStyle() const override { return style_; }
  void setStyle(UIStatusBarStyle style) { style_ = style; }

  // The log is dereferenced unchecked, so it must not be null.
  void write(const std::string& what) const { log_->push_back(name_ + " " + what); }

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
  UIStatusBarStyle style_ = UIStatusBarStyle::defaultStyle;
};
