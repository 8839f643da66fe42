// The board's text form.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/matrix.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    morvik::Matrix board;
    const morvik::Matrix before = board;
    board.read(in);
    if (!in) {
        // A failed read leaves the board as it was.
        if (!(board == before) || board.size() != before.size()) __builtin_trap();
        return 0;
    }
    if (!morvik::Matrix::isBoardSize(board.size()) || board.rows.size() != board.size()) __builtin_trap();
    // What was read writes back to a text that reads as the same board.
    std::ostringstream out;
    out << board.size() << '\n';
    board.write(out);
    std::istringstream again(out.str());
    morvik::Matrix copy;
    copy.read(again);
    if (!again || !(copy == board)) __builtin_trap();
    int row = -1, col = -1;
    board.findZero(row, col);
    board.centreOnZero();
    return 0;
}
