#pragma once

#include <cstdint>
#include <string>

// Rows of a candidate's lists: an id and the row's text each.
struct CandidateDocument {
  std::int64_t id = 0;
  std::string document{};
};

struct CandidateNote {
  std::int64_t id = 0;
  std::string note{};
};

struct CandidateApplication {
  std::int64_t id = 0;
  std::string application{};
};

struct CandidatePlacement {
  std::int64_t id = 0;
  std::string placement{};
};
