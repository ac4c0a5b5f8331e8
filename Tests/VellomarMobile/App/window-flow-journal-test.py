#!/usr/bin/env python3
"""The window-flow driver's reading of the stand-in's journal for `journal`
and `not-journal` steps, with `while` and `then`, against a journal kept
from a run of flows/journal-check.flow: no app, display or stand-in needed.

    window-flow-journal-test.py
"""

import importlib.util
import json
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("window_flow", os.path.join(HERE, "window-flow.py"))
window_flow = importlib.util.module_from_spec(spec)
spec.loader.exec_module(window_flow)

TASKS = {"end": "2027-01-01T00:00:00.000Z", "includeCompleted": False, "includeOverdue": True,
         "limit": 10, "offset": 0, "order": "DUE_DATE"}


def graphql(number, operation, variables, ended_after, status=200):
    return {"number": number, "path": "/graphql", "operationName": operation,
            "variables": variables, "status": status, "endedAfter": ended_after}


def path(number, where, ended_after, form=None):
    entry = {"number": number, "path": where, "operationName": None, "status": 200,
             "endedAfter": ended_after}
    if form:
        entry["form"] = form
    return entry


# The sign-in, the dashboard's requests (its tasks held, never answered, the
# interviews answered at once), and a company searched for as "Atl", then as
# "Atlas"; the first company avatar ended only once the second had come.
JOURNAL = [
    path(1, "/connect/token", 1, {"grant_type": "password", "password": "***"}),
    graphql(2, "CurrentUser", {"monthStart": "2026-12-01T00:00:00.000Z"}, 2),
    graphql(3, "UserTasksByDateRange", TASKS, None, status=None),
    graphql(4, "UserInterviewsByDateRange", {"limit": 10, "offset": 0}, 4),
    graphql(5, "QuickSearchCompanies", {"limit": 10, "offset": 0, "searchText": "Atl"}, 5),
    path(6, "/public/avatars/companies/4001.png", 7),
    path(7, "/public/avatars/companies/4004.png", 7),
    graphql(8, "QuickSearchCompanies", {"limit": 10, "offset": 0, "searchText": "Atlas"}, 8),
]


class JournalSteps(unittest.TestCase):
    def setUp(self):
        self.flow = window_flow.Flow.__new__(window_flow.Flow)
        self.flow.stand_in = lambda method, where: json.dumps(JOURNAL)

    def holds(self, step):
        return self.flow.journal_holds(step.split())

    def test_while_needs_the_second_on_its_way_when_the_first_came(self):
        cases = [
            # Still on its way: never answered, or ended once the first had come.
            ('op=QuickSearchCompanies has="searchText":"Atlas" while op=UserTasksByDateRange '
             'has="offset":0,', True, "QuickSearchCompanies #8 came while #3 was on its way"),
            ("path=/public/avatars/companies/4004.png while "
             "path=/public/avatars/companies/4001.png", True, "came while #6 was on its way"),
            # Answered before the first came, or not come yet.
            ('op=QuickSearchCompanies has="searchText":"Atlas" while op=UserInterviewsByDateRange',
             False, "QuickSearchCompanies #8 came with no op=UserInterviewsByDateRange on its "
             "way: #4 had been answered before it came"),
            ("op=CurrentUser while op=UserTasksByDateRange", False,
             "CurrentUser #2 came with no op=UserTasksByDateRange on its way: none had come "
             "before it"),
            # The second's texts count: the held tasks asked for no later rows.
            ('op=QuickSearchCompanies while op=UserTasksByDateRange has="offset":10,', False,
             "none had come before it"),
        ]
        for step, held, why in cases:
            with self.subTest(step):
                self.assertEqual(self.holds(step)[0], held)
                self.assertIn(why, self.holds(step)[1])

    def test_then_reads_the_next_request_of_the_seconds_kind_only(self):
        cases = [
            ("path=/connect/token then op=CurrentUser", True, "#2"),
            # Answered or not: the held tasks are the next after the user.
            ('op=CurrentUser then op=UserTasksByDateRange has="limit":10,"offset":0,', True, "#3"),
            # A later request of the kind holding the texts does not count.
            ('path=/connect/token then op=QuickSearchCompanies has="searchText":"Atlas"', False,
             'the next of its kind after /connect/token #1, #5, asked '
             '{"limit":10,"offset":0,"searchText":"Atl"}'),
            ('op=CurrentUser then op=UserTasksByDateRange has="limit":20,', False,
             "the next of its kind after CurrentUser #2, #3, asked"),
            ('op=QuickSearchCompanies has="searchText":"Atlas" then op=QuickSearchCompanies',
             False, "none of its kind has come after QuickSearchCompanies #8"),
        ]
        for step, held, why in cases:
            with self.subTest(step):
                self.assertEqual(self.holds(step)[0], held)
                self.assertIn(why, self.holds(step)[1])

    def test_only_a_first_request_answered_counts(self):
        # The held tasks were never answered: nothing stands in for them.
        self.assertEqual(self.holds("op=UserTasksByDateRange then op=UserInterviewsByDateRange"),
                         (False, None))
        self.assertEqual(self.holds("op=UserTasksByDateRange"), (False, None))
        self.assertEqual(self.holds("op=UserInterviewsByDateRange"),
                         (True, "UserInterviewsByDateRange #4"))

    def test_not_journal_fails_naming_the_request_that_holds(self):
        self.flow.check_not_journal("op=CurrentUser while op=UserTasksByDateRange".split())
        with self.assertRaisesRegex(window_flow.Failure,
                                    "the stand-in's journal holds path=/connect/token then "
                                    "op=CurrentUser: the next of its kind after "
                                    "/connect/token #1, #2, asked"):
            self.flow.check_not_journal("path=/connect/token then op=CurrentUser".split())

    def test_a_step_names_one_relation_and_its_second_request(self):
        for step in ("op=CurrentUser while op=Users then op=Users",
                     'op=CurrentUser then has="limit":10,'):
            with self.subTest(step), self.assertRaises(window_flow.Failure):
                self.holds(step)


if __name__ == "__main__":
    unittest.main()
