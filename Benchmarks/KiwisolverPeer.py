#!/usr/bin/python3
"""The solver's peer for Benchmarks/SolverBenchmark.cpp: python3-kiwisolver
(Debian's package) on the same systems, built constraint by constraint as
the benchmark builds them, answering its rounds over a pipe.

Each line read is `FIGURE ARGUMENT REPEATS`; the answer is one line, the
mean time of one repeat in microseconds. FIGURE is one of:
  list-first-solve ROWS      a solver made, the list's constraints added
                             (made beforehand, as the benchmark makes its
                             own) and every value read back
  list-suggest ROWS          the list's width suggested (390 and 428 in
                             turn) and every value read back
  stack-first-solve ROWS     the stack's, likewise
  stack-suggest ROWS         the stack's width, likewise
  stack-remove-add ROW       in the stack of 30 rows, ROW's height removed
                             and added again with another constant (44 and
                             60 in turn), and every value read back
  form-first-solve 0         the form's constraints, likewise
  form-resize 0              the form given the next of its six sizes (a
                             width and a height suggested, every value read
                             back)
Kiwisolver's times include Python's calls into it, a few tenths of a
microsecond each."""
import sys
import time

import kiwisolver as kiwi

STRONG = kiwi.strength.strong
MEDIUM = kiwi.strength.medium
WEAK = kiwi.strength.weak
REQUIRED = kiwi.strength.required


class Box:
    def __init__(self):
        self.left, self.top = kiwi.Variable("left"), kiwi.Variable("top")
        self.width, self.height = kiwi.Variable("width"), kiwi.Variable("height")


class Rows:
    """SolverBenchmarkRows: rows of cells in a container whose width is an
    edit variable, each cell's height a required equality."""

    def __init__(self):
        self.container = container = Box()
        self.setup = [container.left == 0, container.top == 0, container.width >= 0]
        self.constraints = []
        self.cells = []
        self.heights = []
        self.width = 390

    def solve(self):
        solver = kiwi.Solver()
        for constraint in self.setup:
            solver.addConstraint(constraint)
        solver.addEditVariable(self.container.width, STRONG)
        solver.suggestValue(self.container.width, 390)
        for constraint in self.constraints:
            solver.addConstraint(constraint)
        solver.updateVariables()
        return solver


class List(Rows):
    """SolverBenchmarkList: a list's rows of a cell with an image and two
    labels, 20 constraints each."""

    def __init__(self, rows):
        super().__init__()
        container = self.container
        for row in range(rows):
            cell, image, title, subtitle = Box(), Box(), Box(), Box()
            height = cell.height == 64
            self.heights.append(height)
            self.constraints += [
                cell.top == container.top + 64.0 * row,
                cell.left == container.left,
                cell.width == container.width,
                height,
                image.left == cell.left + 16,
                image.top + 0.5 * image.height == cell.top + 0.5 * cell.height,
                image.width == 40,
                image.height == 40,
                image.top >= cell.top + 8,
                title.left == image.left + image.width + 12,
                title.left + title.width == cell.left + cell.width - 16,
                title.top == cell.top + 10,
                subtitle.left == title.left,
                subtitle.left + subtitle.width == title.left + title.width,
                subtitle.top == title.top + title.height + 2,
                subtitle.top + subtitle.height == cell.top + cell.height - 10,
                (title.height >= 22) | kiwi.strength.create(0, 750, 0),
                (title.height <= 22) | kiwi.strength.create(0, 250, 0),
                (subtitle.height >= 20) | kiwi.strength.create(0, 750, 0),
                (subtitle.height <= 20) | kiwi.strength.create(0, 250, 0),
            ]
            self.cells.append(cell)


class Stack(Rows):
    """SolverBenchmarkStack: a table's rows of a cell with a label in it,
    each placed below the one before, 10 constraints a row."""

    def __init__(self, rows):
        super().__init__()
        container = self.container
        above = container.top
        for _ in range(rows):
            cell, label = Box(), Box()
            height = cell.height == 44
            self.heights.append(height)
            self.constraints += [
                cell.left == container.left,
                cell.width == container.width,
                cell.top == above,
                height,
                label.left == cell.left + 16,
                label.left + label.width == cell.left + cell.width - 16,
                label.top == cell.top + 12,
                label.height >= 20,
                (label.height == 20) | STRONG,
                label.top + label.height <= cell.top + cell.height - 12,
            ]
            self.cells.append(cell)
            above = cell.top + cell.height


class Form:
    """SolverBenchmarkForm: 11 rows of a label and a field on a midline,
    stacked, held by required inequalities with preferences beside them, in a
    window whose width and height are edit variables (300 constraints)."""

    SIZES = [(400, 600), (600, 400), (800, 1200), (1200, 800), (400, 800), (800, 400)]

    def __init__(self, rows=11):
        v = kiwi.Variable
        self.left, self.top, self.width, self.height = v("left"), v("top"), v("width"), v("height")
        left, top, width, height = self.left, self.top, self.width, self.height
        content_left, content_right = v("contentLeft"), v("contentRight")
        content_top, content_bottom, midline = v("contentTop"), v("contentBottom"), v("midline")
        placed = kiwi.strength.create(0, 1, 0, 1.25)
        constraints = [
            left >= 0,
            top >= 0,
            width >= 0,
            height >= 0,
            (width == 0) | MEDIUM,
            (height == 0) | MEDIUM,
            content_left == left + 10,
            content_right == left + width - 10,
            content_top == top + 10,
            content_bottom == top + height - 10,
        ]

        def at_least(lhs, rhs, strength):
            constraints.append((lhs >= rhs) | REQUIRED)
            constraints.append((lhs == rhs) | strength)

        above = content_top
        for row in range(rows):
            label, field = Box(), Box()
            hint = 40 + 7 * (row % 5)
            for variable in (label.left, label.top, label.width, label.height,
                             field.left, field.top, field.width, field.height):
                constraints.append(variable >= 0)
            constraints += [
                (label.height == 16) | STRONG,
                (label.height >= 16) | STRONG,
                (label.width == hint) | WEAK,
                (label.width >= hint) | STRONG,
                (field.height == 21) | STRONG,
                (field.height >= 21) | STRONG,
                (field.width >= 125) | STRONG,
                (field.left == midline) | STRONG,
                (label.top + 0.5 * label.height == field.top + 0.5 * field.height) | STRONG,
                label.top >= content_top,
            ]
            at_least(label.left, content_left, placed)
            at_least(field.left, label.left + label.width + 10, placed)
            at_least(content_right, field.left + field.width, placed)
            at_least(field.top, above if row == 0 else above + 10, placed)
            above = field.top + field.height
        at_least(content_bottom, above, placed)
        self.constraints = constraints
        self.size = 0

    def solve(self):
        solver = kiwi.Solver()
        solver.addEditVariable(self.width, STRONG)
        solver.addEditVariable(self.height, STRONG)
        for constraint in self.constraints:
            solver.addConstraint(constraint)
        solver.updateVariables()
        return solver


def timed(repeats, step):
    start = time.perf_counter()
    for _ in range(repeats):
        step()
    return (time.perf_counter() - start) * 1e6 / repeats


def main():
    lists = {}
    stacks = {}
    moved = {}
    form = Form()
    form_solver = form.solve()

    def listed(rows):
        if rows not in lists:
            made = List(rows)
            lists[rows] = (made, made.solve())
        return lists[rows]

    def stacked(rows):
        if rows not in stacks:
            made = Stack(rows)
            stacks[rows] = (made, made.solve())
        return stacks[rows]

    def suggest(made, solver):

        def step():
            made.width = 428 if made.width == 390 else 390
            solver.suggestValue(made.container.width, made.width)
            solver.updateVariables()

        return step

    def remove_add(row):
        made, solver = stacked(30)
        if row not in moved:
            moved[row] = [made.heights[row], 44]

        def step():
            old, height = moved[row]
            height = 60 if height == 44 else 44
            new = made.cells[row].height == height
            solver.removeConstraint(old)
            solver.addConstraint(new)
            solver.updateVariables()
            moved[row] = [new, height]

        return step

    def resize():
        width, height = Form.SIZES[form.size]
        form.size = (form.size + 1) % len(Form.SIZES)
        form_solver.suggestValue(form.width, width)
        form_solver.suggestValue(form.height, height)
        form_solver.updateVariables()

    figures = {
        "list-first-solve": lambda rows: listed(rows)[0].solve,
        "list-suggest": lambda rows: suggest(*listed(rows)),
        "stack-first-solve": lambda rows: stacked(rows)[0].solve,
        "stack-suggest": lambda rows: suggest(*stacked(rows)),
        "stack-remove-add": remove_add,
        "form-first-solve": lambda _: form.solve,
        "form-resize": lambda _: resize,
    }
    for line in sys.stdin:
        figure, argument, repeats = line.split()
        step = figures[figure](int(argument))
        print(f"{timed(int(repeats), step):.6f}", flush=True)


if __name__ == "__main__":
    main()
