#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Lookup/CompanyContact.h"
#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/Status.h"

// The parts an interview is made of besides its candidate: the job, the
// company with its primary contact, and the interviewers with the contact
// record of those who are contacts. Each is read from the interviews query
// through what it offers (the protocols below, which the query's job,
// company, interviewer and interviewer-contact selection sets offer as they
// are); texts are kept as received.

template <class Source>
concept InterviewJobProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.title() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.jobStatus())::value_type>;
};

template <class Source>
concept InterviewCompanyProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.street() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.postalCode() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  { source.countryCode() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires CompanyContactProtocol<typename decltype(source.primaryContact())::value_type>;
};

template <class Source>
concept InterviewContactProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.companyName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires AddressProtocol<typename decltype(source.address())::value_type>;
  requires StatusProtocol<typename decltype(source.contactStatus())::value_type>;
};

template <class Source>
concept InterviewerProtocol = requires(const Source& source) {
  { source.userId() } -> std::convertible_to<std::optional<std::int64_t>>;
  { source.contactId() } -> std::convertible_to<std::optional<std::int64_t>>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires InterviewContactProtocol<typename decltype(source.contact())::value_type>;
};

// The job an interview is for.
struct InterviewJob {
  std::int64_t id = 0;
  std::string title{};
  std::optional<Status> jobStatus{};

  template <InterviewJobProtocol Source>
  static std::optional<InterviewJob> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return InterviewJob{.id = source->id(),
                        .title = source->title(),
                        .jobStatus = Status::from(source->jobStatus())};
  }
};

// The company an interview is held for. A place (its own city, state and
// country) and, through its primary contact, a person to `Formattable`: the
// given and family names are the contact's, empty without one.
struct InterviewCompany {
  std::int64_t id = 0;
  std::string name{};
  std::string street{};
  std::string city{};
  std::string state{};
  std::string postalCode{};
  std::string country{};
  std::string countryCode{};
  std::string avatarUrl{};
  std::optional<CompanyContact> primaryContact{};

  template <InterviewCompanyProtocol Source>
  static std::optional<InterviewCompany> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return InterviewCompany{.id = source->id(),
                            .name = source->name(),
                            .street = source->street(),
                            .city = source->city(),
                            .state = source->state(),
                            .postalCode = source->postalCode(),
                            .country = source->country(),
                            .countryCode = source->countryCode(),
                            .avatarUrl = source->avatarUrl(),
                            .primaryContact = CompanyContact::from(source->primaryContact())};
  }

  std::string givenName() const { return primaryContact ? primaryContact->firstName : ""; }
  std::string familyName() const { return primaryContact ? primaryContact->lastName : ""; }
  // The primary contact's full name.
  std::string contactFullName() const;
};

// The contact record of an interviewer who is one of the service's contacts.
// A person to `Formattable`; equal when every field is.
struct InterviewContact {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string role{};
  std::string companyName{};
  std::string avatarUrl{};
  std::optional<Address> address{};
  std::optional<Status> contactStatus{};

  template <InterviewContactProtocol Source>
  static std::optional<InterviewContact> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return InterviewContact{.id = source->id(),
                            .salutation = source->salutation(),
                            .firstName = source->firstName(),
                            .lastName = source->lastName(),
                            .role = source->role(),
                            .companyName = source->companyName(),
                            .avatarUrl = source->avatarUrl(),
                            .address = Address::from(source->address()),
                            .contactStatus = Status::from(source->contactStatus())};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  friend bool operator==(const InterviewContact&, const InterviewContact&) = default;
};

// One interviewer: one of the service's users, or one of its contacts, who
// then may carry the contact record. The three optional fields are kept as
// the service sends them, independently of each other. A person to
// `Formattable`; equal when every field is (an absent id differs from 0).
struct Interviewer {
  std::optional<std::int64_t> userId{};
  std::optional<std::int64_t> contactId{};
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string role{};
  std::string avatarUrl{};
  // Present when the interview detail offers the contact's details.
  std::optional<InterviewContact> contact{};

  template <InterviewerProtocol Source>
  static Interviewer from(const Source& source) {
    return {.userId = source.userId(),
            .contactId = source.contactId(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .role = source.role(),
            .avatarUrl = source.avatarUrl(),
            .contact = InterviewContact::from(source.contact())};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  friend bool operator==(const Interviewer&, const Interviewer&) = default;
};
