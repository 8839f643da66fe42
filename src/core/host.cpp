/*
 * Ties each sound to its wav file; the switch has no default, so compilers can warn about an
 * enumerator left out, and a value outside the enumeration still gets a string, not null.
 */
#include "core/host.h"

namespace morvik {

const char* soundFileName(SoundId id) {
    switch (id) {
    case SoundId::Press: return "4-2.wav";
    case SoundId::Move: return "4-3.wav";
    case SoundId::Line: return "4-4.wav";
    case SoundId::Win: return "4-5.wav";
    case SoundId::ButtonClick: return "5-3.wav";
    case SoundId::ButtonHover: return "5-2.wav";
    case SoundId::MenuClick: return "6-2.wav";
    case SoundId::MenuHover: return "6-1.wav";
    case SoundId::HintStart: return "7-1.wav";
    case SoundId::HintDone: return "7-2.wav";
    case SoundId::HintAborted: return "7-3.wav";
    }
    return "";
}

} // namespace morvik
