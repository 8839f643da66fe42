#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <GL/gl.h>

#include "render/pictures_ahead.h"

namespace morvik {

// The two pictures of the "solved" flash. They show only while a game stands won, so they are
// decoded on a worker thread when a win first asks for them, uploaded once decoded, and deleted
// when the next game begins: a board in play does not carry them (4 MB of textures, 16 MB at
// scale 2), and the winning move does not wait for their decoding (some 20 ms, 75 ms at scale 2).
class SolvedPictures {
public:
    SolvedPictures();

    // The pair of textures the flash of the game type (`zen` or another) shows, read from
    // `commonFolder` in `pictureSet` and uploaded into the current context; null while they are
    // still being decoded (see waiting), and when one of them did not load (reported once with
    // "Problem loading '…'"; the board then shows no flash until the next game).
    const std::array<GLuint, 2>* pair(bool zen, const std::string& commonFolder, int pictureSet);
    // Whether a pair asked for is still being decoded: a frame later may find it.
    bool waiting() const { return state == State::Decoding; }
    // Whether anything is held: textures, or a decoding under way.
    bool held() const { return state != State::Idle; }
    // Deletes the textures (names of the current context) and drops a decoding under way.
    void release();

    std::array<GLuint, 2> names{};  // the pair uploaded, 0 when none
    std::uint64_t uploads = 0;      // pictures uploaded so far

private:
    enum class State { Idle, Decoding, Uploaded, Failed };
    void upload();

    State state = State::Idle;
    bool zen = false;
    std::string folder;
    int set = 0;
    PicturesAhead decoding;
};

} // namespace morvik
