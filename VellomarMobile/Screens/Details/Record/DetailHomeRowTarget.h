#pragma once

enum class DetailActiveItemType;
enum class DetailTextItemType;

// What a tapped card of a Details tab may open: the summary, the
// compliance requirements, the list behind a number or e-mail card (which
// has further entries), what a text card names, the company a wrapping
// card names, or the other details. Cards with nothing to show give none.
struct DetailHomeRowTarget {
  enum class Kind { summary, compliance, activeList, text, company, otherDetails };
  Kind kind;
  // A call and skills (each kind's first) unless named.
  DetailActiveItemType active{};
  DetailTextItemType text{};
  friend bool operator==(const DetailHomeRowTarget&, const DetailHomeRowTarget&) = default;

  static DetailHomeRowTarget of(Kind kind) { return {.kind = kind}; }
  static DetailHomeRowTarget listOf(DetailActiveItemType type) {
    return {.kind = Kind::activeList, .active = type};
  }
  static DetailHomeRowTarget textOf(DetailTextItemType type) {
    return {.kind = Kind::text, .text = type};
  }
  // A folder's card and the e-mail card's list, which every tab routes.
  static DetailHomeRowTarget folder();
  static DetailHomeRowTarget emailList();
};
