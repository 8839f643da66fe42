/*
 * Keeps the stream pointer that trace() checks; null means no output.
 */
#include "play/hint/trace_log.h"

namespace morvik::hint {

namespace {
std::ostream* traceOut = nullptr;
}

void setTraceStream(std::ostream* stream) { traceOut = stream; }
std::ostream* traceStream() { return traceOut; }

} // namespace morvik::hint
