// SPDX-License-Identifier: MIT
#include "core/finance/tvm.h"

#include <benchmark/benchmark.h>
#include <iterator>

namespace {

struct RateProblem {
    const char* name;
    double n, fv, pv, pmt;
};

// The hardest rate problems known: no rate at all (the whole grid and nothing to refine),
// Newton's method failing or running to its step limit, two rates, dips of the residual
// that touch zero or nearly, and amounts far from 1.
constexpr RateProblem kWorst[] = {
    {"NoRate", 10, 0, -5000, 0},
    {"NoRateNewtonDiverges", 10, 1, 1000, 0},
    {"InterestFree", 12, 0, 1200, -100},
    {"TwoRates", 2, -3387.5, -1000, 2200},
    // -1000 y^2 + 2200 y - 1210 = -1000 (y - 1.1)^2 with y = 1 + r, and either side of it.
    {"DoubleRoot", 2, -3410, -1000, 2200},
    {"NearDoubleRootNoRate", 2, -3410.0001, -1000, 2200},
    {"CloseRates", 2, -3409.9999, -1000, 2200},
    {"ManyPeriodsNoRate", 1e6, 0, -1, 1e-7},
    {"LargeAmounts", 10, 2e11, -1e11, 0},
    {"AboveMillionPerPeriod", 1, 1e9, -1, 0},
    {"NearMinusOne", 10, 1e-140, -1, 0},
};

// Every solve must stay under a millisecond of CPU, the worst of these included.
void BM_TvmRateWorstCases(benchmark::State& state) {
    const RateProblem& p = kWorst[state.range(0)];
    state.SetLabel(p.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(zc::tvmSolveRate(p.n, p.fv, p.pv, p.pmt, 1));
}
BENCHMARK(BM_TvmRateWorstCases)
    ->DenseRange(0, static_cast<int>(std::size(kWorst)) - 1)
    ->Unit(benchmark::kMicrosecond);

// The usual case: Newton's method from 0.001, then the search that confirms no nearer rate.
void BM_TvmSolveRateNewton(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zc::tvmSolveRate(10, 2000, -1000, 0, 1));
}
BENCHMARK(BM_TvmSolveRateNewton)->Unit(benchmark::kMicrosecond);

void BM_TvmSolvePerYear(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zc::tvmSolvePerYear(10, 2000, -1000, 0, 86.12815504355));
}
BENCHMARK(BM_TvmSolvePerYear)->Unit(benchmark::kMicrosecond);

} // namespace
