#pragma once

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/JSONCoding.h"

// Design-time sample records. Previews and the design-time composition root
// show records that look like the service's without asking it: each sample
// is a JSON resource of the app bundle, in the records' own coded form,
// inside the bundle's "SampleData" folder.
//
// A record type keeps its sample in a function-local static, so that it is
// read once, on first use, also when several threads ask at once; the
// samples are read in PreviewData.cpp, so that the records' own sources do
// without the coders:
//
//   std::optional<std::vector<Recruiter>>& Recruiter::preview() {
//     static std::optional<std::vector<Recruiter>> value =
//         []() -> std::optional<std::vector<Recruiter>> {
//       auto recruiters = loadPreviewData<Recruiters>("PreviewRecruiters", datedPreviewDecoder());
//       if (!recruiters) return std::nullopt;
//       return std::move(recruiters->data);
//     }();
//     return value;
//   }

inline constexpr std::string_view previewDataFolder = "SampleData";

// The decoder of samples that hold dates: date texts in the form
// "yyyy-MM-dd'T'HH:mm:ssZ" ("1990-05-17T00:00:00+1000").
JSONDecoder datedPreviewDecoder();

// The sample resource `name`.json of the bundle, decoded as `Wrapper`. None
// without such a resource, and nothing is reported; none after one line
// with the failure's description on standard output when the file cannot be
// read or does not decode.
template <class Wrapper>
std::optional<Wrapper> loadPreviewData(std::string_view name,
                                       const JSONDecoder& decoder = JSONDecoder(),
                                       const Bundle& bundle = *Bundle::main()) {
  std::optional<URL> url = bundle.url(name, "json", previewDataFolder);
  if (!url) return std::nullopt;
  try {
    return decoder.decode<Wrapper>(Data::contentsOf(*url));
  } catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
    return std::nullopt;
  }
}
