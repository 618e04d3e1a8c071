// When a point of a discrete null distribution counts as no more probable than the observed one.
// Probabilities that are equal in exact arithmetic (a symmetric distribution, or neighbours such
// as 0 and 1 of four trials at p 0.2) come out of the log-gamma sums a few parts in 1e9 apart;
// clearly different ones differ by far more than 1e-7.
#pragma once

namespace stats {

constexpr double kTieTolerance = 1e-7;

// h <= h0, with h counted as a tie up to a relative excess of kTieTolerance.
inline bool nomoreprobable(double h, double h0) { return h <= h0 * (1.0 + kTieTolerance); }

}  // namespace stats
