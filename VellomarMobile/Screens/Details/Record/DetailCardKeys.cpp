/*
 * Builds card and section keys by plain joining; nothing here checks that a text exists for them.
 */
#include "VellomarMobile/Screens/Details/Record/DetailCardKeys.h"

DetailCardKeys detailCardKeys(std::string_view keyName, std::string_view card) {
  // Both keys share this stem.
  const std::string stem = std::string(keyName) + "detailview-detail-" + std::string(card);
  return {stem + "-title", stem + "-placeholder"};
}

std::string detailSectionKey(std::string_view keyName, std::string_view section) {
  return std::string(keyName) + "detailview-section-" + std::string(section) + "-title";
}
