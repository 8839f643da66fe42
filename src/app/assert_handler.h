#pragma once

namespace morvik {

// Failed toolkit assertions are printed on stderr instead of opening a modal dialog, which
// would hang an unattended run. With MORVIK_ABORT_ON_ASSERT=1 in the environment (test runs)
// the process then aborts, so the failure cannot go unnoticed.
void installAssertHandler();

} // namespace morvik
