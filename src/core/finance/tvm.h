// SPDX-License-Identifier: MIT
#pragma once
// Time value of money: closed forms, residual functions and the rate solvers.
// Payments fall at the end of each period; i = rate * 0.01 / perYear.
//
// Powers of the growth factor are taken as exp(n * log1p(i)) and (1+i)^n - 1 as
// expm1(n * log1p(i)), so a small periodic rate keeps all its digits instead of being
// rounded into 1 + i first.

#include <stdexcept>

namespace zc {

/// A trap inside a formula or solver: division by zero, an invalid operation,
/// an overflow or any other non-finite value.
class TvmTrap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Result of a numerical solve.
struct TvmSolution {
    bool found = false;
    double value = 0.0;
};

/// FV = -pv(1+i)^n + pmt(1-(1+i)^n)/i. Throws TvmTrap (i = 0, an overflowing answer, i <= -1).
double tvmFutureValue(double rate, double n, double pv, double pmt, double perYear);
/// PV = -fv(1+i)^-n + pmt((1+i)^-n - 1)/i. Throws TvmTrap.
double tvmPresentValue(double rate, double n, double fv, double pmt, double perYear);
/// PMT = -i(pv(1+i)^n + fv)/((1+i)^n - 1), taken through (1+i)^-n where (1+i)^n would
/// overflow. Throws TvmTrap.
double tvmPayment(double rate, double n, double fv, double pv, double perYear);
/// N = ln((pmt - i fv)/(pmt + i pv)) / ln(1+i). Throws TvmTrap (a zero denominator, the
/// logarithm of a number that is not positive).
double tvmPeriods(double rate, double fv, double pv, double pmt, double perYear);

/// Residual of the periodic rate r: -fv(1+r)^-n + pmt((1+r)^-n - 1)/r - pv, zero at the
/// consistent rate; at r = 0 its limit -fv - n pmt - pv. Throws TvmTrap (r <= -1, overflow).
double tvmResidual(double n, double fv, double pv, double pmt, double r);
/// First derivative of the residual in r. Throws TvmTrap.
double tvmResidualSlope(double n, double fv, double pv, double pmt, double r);
/// Second derivative of the residual in r. Throws TvmTrap.
double tvmResidualCurvature(double n, double fv, double pv, double pmt, double r);

/// The residual times (1+r)^n where that factor is below one: the same sign and the same
/// zeros as tvmResidual, but never larger than about tvmScale, so it can be evaluated for
/// every r > -1. Throws TvmTrap (r <= -1, non-finite amounts).
double tvmScaledResidual(double n, double fv, double pv, double pmt, double r);
/// |pv| + |fv| + |pmt| max(1, |n|): the size of the amounts the scaled residual adds up.
/// Throws TvmTrap when it is not finite.
double tvmScale(double n, double fv, double pv, double pmt);
/// The rounding of the scaled residual: a rate where it is smaller than this balances the
/// quantities as well as doubles can tell. Throws TvmTrap.
double tvmBalanceTolerance(double n, double fv, double pv, double pmt);

/// The periodic rate r > -1 that balances the quantities; of two, the one nearest 0.001.
/// Newton's method from 0.001 when Fourier's condition holds there, checked and compared
/// with a bracketing search of every rate from -1 up to 1e15. Not found when no rate, or
/// every rate, balances them. Throws TvmTrap (non-finite amounts).
TvmSolution tvmPeriodicRate(double n, double fv, double pv, double pmt);
/// I/YR = r * perYear * 100 for the periodic rate r; not found when perYear is 0.
/// Throws TvmTrap (an overflowing I/YR).
TvmSolution tvmSolveRate(double n, double fv, double pv, double pmt, double perYear);
/// P/YR = rate / (r * 100) for the periodic rate r, which must then have the sign of rate;
/// not found when no positive P/YR balances the quantities. Throws TvmTrap (an overflowing
/// P/YR).
TvmSolution tvmSolvePerYear(double n, double fv, double pv, double pmt, double rate);

} // namespace zc
