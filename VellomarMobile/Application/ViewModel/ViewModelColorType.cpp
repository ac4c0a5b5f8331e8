/*
 * Maps a record kind to its colour from Colors, one switch case per kind; opportunity shares the
 * brand colour with the fallback.
 */
#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"

#include "VellomarMobile/Configuration/Colors.h"

UIColor viewModelColor(ViewModelColorType type) {
  switch (type) {
    case ViewModelColorType::candidate:
      return Colors::candidatePrimary();
    case ViewModelColorType::contact:
      return Colors::contactPrimary();
    case ViewModelColorType::company:
      return Colors::companyPrimary();
    case ViewModelColorType::job:
      return Colors::jobPrimary();
    case ViewModelColorType::application:
      return Colors::jobApplicationPrimary();
    case ViewModelColorType::placement:
      return Colors::placementPrimary();
    case ViewModelColorType::opportunity:
      return Colors::brandPrimary();
  }
  // Reached only by a value outside the listed kinds, which a cast can produce.
  return Colors::brandPrimary();
}
