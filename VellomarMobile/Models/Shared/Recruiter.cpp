#include "VellomarMobile/Models/Shared/Recruiter.h"

#include <utility>

#include "VellomarMobile/Models/User/PreviewData.h"

template <>
std::optional<std::vector<Recruiter>>& Recruiter::preview() {
  static std::optional<std::vector<Recruiter>> value =
      []() -> std::optional<std::vector<Recruiter>> {
    auto recruiters = loadPreviewData<Recruiters>("PreviewRecruiters", datedPreviewDecoder());
    if (!recruiters) return std::nullopt;
    return std::move(recruiters->data);
  }();
  return value;
}
