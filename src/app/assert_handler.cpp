/*
 * Gives wxWidgets a callback that prints a failed assertion and returns, so the program carries on
 * unless the environment asks for an abort.
 */
#include "app/assert_handler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <wx/debug.h>
#include <wx/string.h>

namespace morvik {

namespace {

void reportAssertion(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg) {
    std::fprintf(stderr, "morvik: toolkit assertion failed at %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
                 func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
    // abort() need not flush streams, so the line is pushed out first.
    std::fflush(stderr);
    const char* abortOnAssert = std::getenv("MORVIK_ABORT_ON_ASSERT");
    // Only the exact value 1 aborts; "true" or an empty value does not.
    if (abortOnAssert && std::strcmp(abortOnAssert, "1") == 0) std::abort();
}

} // namespace

void installAssertHandler() { wxSetAssertHandler(reportAssertion); }

} // namespace morvik
