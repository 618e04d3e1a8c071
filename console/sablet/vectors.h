// sablet's float vectors: every vector holds the indices 0..1000.
#pragma once

#include <cstddef>
#include <vector>

namespace sablet {

using std::size_t;

using fvec = std::vector<float>;

constexpr int kVectorCount = 1000;

// n + 2 zeroed entries; a count above 1000 stops the program.
fvec allocvec(int n);
// Entries 0..n set to 0; n above 1000 stops the program.
void clearvec(fvec &v, int n);
// A float count taken as a vector index; above 1000 (or no number) stops the program first.
int vectorindex(float n);
// Smallest and largest of the first n entries.
float vecmin(const fvec &v, int n);
float vecmax(const fvec &v, int n);
float minval(float a, float b);
float maxval(float a, float b);

}  // namespace sablet
