#pragma once

#include <string>
#include <string_view>

// The title and placeholder keys of a card: for a card named "stage" of
// the job's own, "jobdetailview-detail-stage-title" and
// "jobdetailview-detail-stage-placeholder" (`keyName` "job"); for one that
// several kinds share, "detailview-detail-stage-title" and so on (no key
// name).
struct DetailCardKeys {
  std::string title;
  std::string placeholder;
};
DetailCardKeys detailCardKeys(std::string_view keyName, std::string_view card);
// A section's title key: "jobdetailview-section-skills-title", or
// "detailview-section-folders-title" for a section several kinds share.
std::string detailSectionKey(std::string_view keyName, std::string_view section);
