#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a job's interview
// evaluation template. The template selection set of the job detail query
// offers it as it is.
template <class Source>
concept JobInterviewEvaluationTemplateProtocol = requires(const Source& source) {
  { source.templateId() } -> std::convertible_to<std::string>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.isUserTemplate() } -> std::convertible_to<bool>;
};

// The template a job's interviews are evaluated with; its id is a text.
// Coded as {"templateId", "name", "isUserTemplate"}, all required.
struct JobInterviewEvaluationTemplate {
  std::string templateId{};
  std::string name{};
  bool isUserTemplate = false;

  template <JobInterviewEvaluationTemplateProtocol Source>
  static JobInterviewEvaluationTemplate from(const Source& source) {
    return {source.templateId(), source.name(), source.isUserTemplate()};
  }
  template <JobInterviewEvaluationTemplateProtocol Source>
  static std::optional<JobInterviewEvaluationTemplate> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"templateId", &JobInterviewEvaluationTemplate::templateId},
                      CodingKey{"name", &JobInterviewEvaluationTemplate::name},
                      CodingKey{"isUserTemplate", &JobInterviewEvaluationTemplate::isUserTemplate}};
  }

  friend bool operator==(const JobInterviewEvaluationTemplate&,
                         const JobInterviewEvaluationTemplate&) = default;
};
