#pragma once

class UIColor;

// The record kind whose colour a screen wears in its navigation bar. A
// screen without a kind reports none (not a case of its own).
enum class ViewModelColorType {
  candidate,
  contact,
  company,
  job,
  application,
  placement,
  // Opportunities have no colour of their own: they wear the brand colour.
  opportunity,
};

// The colour of the kind.
UIColor viewModelColor(ViewModelColorType type);
