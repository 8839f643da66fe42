#pragma once

namespace morvik {

// From now on, every turn of the main loop that kept the loop busy longer than thresholdMs
// (the time from one wait for events to the next) is printed on stderr as
//   morvik: timing: stall of N ms
// so a benchmark sees the stutters a player would feel. Nested loops (modal windows) count
// their own turns. Costs nothing while the loop sleeps: it wraps the loop's own wait.
void watchMainLoopStalls(double thresholdMs);

} // namespace morvik
