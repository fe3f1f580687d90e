#pragma once

#include <functional>

namespace Bench
{
// One measured operation, run in a child process of its own so that its
// peak memory is its own: what is set up first (not timed), the operation,
// and the clean-up after it (not timed). Each step returns false on failure.
struct Phase
{
  std::function<bool()> prepare = [] { return true; };
  std::function<bool()> run;
  std::function<bool()> finish = [] { return true; };
};

struct Measurement
{
  bool ok = false;
  double seconds = 0;
  long startKiB = 0; // resident memory when the operation began
  long peakKiB = 0;  // peak resident memory of the child, set-up included
};

// Runs the phase in a forked child and waits for it.
Measurement measure(const Phase& phase);

// Runs the steps in a forked child without measuring them; false when one fails.
bool runInChild(const std::function<bool()>& steps);
} // namespace Bench
