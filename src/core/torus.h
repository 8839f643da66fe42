#pragma once

namespace morvik {

// An index or a pixel taken round a ring of n places (a row or column of the torus, or a
// canvas' width): the result lies in 0 ... n-1 for any v, negative ones included; 0 for an
// empty ring.
inline int wrapIndex(int v, int n) { return n > 0 ? ((v % n) + n) % n : 0; }

} // namespace morvik
