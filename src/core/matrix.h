#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace morvik {

// The board: an n x n torus of cell values. 0 is the free cell, 1..n+1 are colours.
// A plain value type; the game copies boards freely.
class Matrix {
public:
    Matrix();                       // 1 x 1 holding the single cell 0
    explicit Matrix(std::uint32_t size);

    std::uint32_t size() const { return n; }

    // Any integer index is valid: it wraps around the torus.
    int& cell(int row, int col);
    int cell(int row, int col) const;

    Matrix& rotateRow(int k, int row);
    Matrix& rotateColumn(int k, int col);
    Matrix& rotateAllRows(int k);
    Matrix& rotateAllColumns(int k);

    // Position of the first 0 in row-major order; the outputs stay as they were when there is none.
    void findZero(int& row, int& col) const;
    bool equals(const Matrix& other) const;
    bool operator==(const Matrix& other) const { return equals(other); }

    // Converts a board position into its place on the board translated so that the 0 is centred.
    void toCentred(int& row, int& col) const;
    void centreOnZero();
    Matrix centredCopy() const;

    void fillPattern();
    void halfShift();

    // Text form: rows n-1 down to 0, every value followed by one space, a newline per row.
    void write(std::ostream& out) const;
    // Reads a size and the cells. A size that is not a board size, or missing numbers, fail the
    // stream and leave the board as it was.
    void read(std::istream& in);

    static bool isBoardSize(long size);

    std::uint32_t n;
    std::vector<std::vector<int>> rows;

private:
    int wrap(int index) const;
};

} // namespace morvik
