#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <type_traits>
#include <vector>

#include "Benchmarks/Median.h"
#include "Benchmarks/SameProcessor.h"

// A figure read against a peer doing comparable work, timed in turn with it
// on the same processor in the same run: each iteration runs `rounds`
// rounds of `own` and `peer` once each, the other way round in every other
// round, and `ratio` is the median of all the rounds' ratios of their
// times. A shared machine's spell slows both alike, where it moves an
// absolute time by half or double; a spell that comes or goes within a
// round moves that round's ratio alone, so a long figure, timed in one
// iteration, takes several rounds. The budget (`ratio_budget`,
// scripts/bench-budgets.py) is on the ratio. Also prints each one's median
// time (`<name>_ms`, `<peerName>_ms`). The benchmark's own time is the
// rounds'. A step that returns a time (in milliseconds) is timed by itself,
// as one that sets up its work untimed does; any other is timed whole.
template <class Own, class Peer>
void timedInTurnWithPeer(benchmark::State& state, const std::string& name, Own own,
                         const std::string& peerName, Peer peer, double ratioBudget,
                         int rounds = 1) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [](auto& step) -> double {
    if constexpr (std::is_same_v<decltype(step()), double>) {
      return step();
    } else {
      const auto start = Clock::now();
      step();
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  };
  const SameProcessor sameProcessor;
  std::vector<double> ours, theirs, ratios;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      double mine, its;
      if (ours.size() % 2 == 0) {
        mine = timed(own);
        its = timed(peer);
      } else {
        its = timed(peer);
        mine = timed(own);
      }
      ours.push_back(mine);
      theirs.push_back(its);
      ratios.push_back(mine / its);
    }
  }
  state.counters[name + "_ms"] = medianOf(ours);
  state.counters[peerName + "_ms"] = medianOf(theirs);
  state.counters["ratio"] = medianOf(ratios);
  state.counters["ratio_budget"] = ratioBudget;
}
