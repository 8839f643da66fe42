/*
 * Shifts, compares, fills and stores a square board whose edges wrap around. Turning a row or
 * column is a cyclic shift, and centring is two such shifts applied to the whole board.
 * fillPattern lays out the pattern that parseSavedGame turns into the goal. Text is written bottom
 * row first, and read fills the rows in the same order.
 */
#include "core/matrix.h"

#include <istream>
#include <ostream>

#include "core/torus.h"

namespace morvik {

Matrix::Matrix() : Matrix(1) {}

Matrix::Matrix(std::uint32_t size) : n(size), rows(size, std::vector<int>(size, 0)) {}

int Matrix::wrap(int index) const {
    return wrapIndex(index, static_cast<int>(n));
}

int& Matrix::cell(int row, int col) { return rows[wrap(row)][wrap(col)]; }

int Matrix::cell(int row, int col) const { return rows[wrap(row)][wrap(col)]; }

Matrix& Matrix::rotateRow(int k, int row) {
    const int steps = wrap(k);
    if (steps == 0) return *this;
    std::vector<int>& r = rows[wrap(row)];
    // The shift writes into the row it reads from, so it needs a copy of the old values.
    std::vector<int> old = r;
    for (std::uint32_t c = 0; c < n; ++c) r[(c + steps) % n] = old[c];
    return *this;
}

Matrix& Matrix::rotateColumn(int k, int col) {
    const int steps = wrap(k);
    if (steps == 0) return *this;
    std::vector<int> old(n);
    for (std::uint32_t r = 0; r < n; ++r) old[r] = rows[r][wrap(col)];
    for (std::uint32_t r = 0; r < n; ++r) rows[(r + steps) % n][wrap(col)] = old[r];
    return *this;
}

Matrix& Matrix::rotateAllRows(int k) {
    for (std::uint32_t r = 0; r < n; ++r) rotateRow(k, static_cast<int>(r));
    return *this;
}

Matrix& Matrix::rotateAllColumns(int k) {
    for (std::uint32_t c = 0; c < n; ++c) rotateColumn(k, static_cast<int>(c));
    return *this;
}

void Matrix::findZero(int& row, int& col) const {
    for (std::uint32_t r = 0; r < n; ++r)
        for (std::uint32_t c = 0; c < n; ++c)
            if (rows[r][c] == 0) {
                row = static_cast<int>(r);
                col = static_cast<int>(c);
                return;
            }
}

bool Matrix::equals(const Matrix& other) const { return n == other.n && rows == other.rows; }

void Matrix::toCentred(int& row, int& col) const {
    int r0 = 0, c0 = 0;
    findZero(r0, c0);
    const int sn = static_cast<int>(n);
    const int h = sn / 2;
    // Gives the same place as centreOnZero would: with n = 5 and the 0 in row 0, row 4 becomes (4
    // + 5 + 2 - 0) % 5 = 1. Adding sn keeps the sum from going negative for rows on the board.
    row = (row + sn + h - r0) % sn;
    col = (col + sn + h - c0) % sn;
}

void Matrix::centreOnZero() {
    int r0 = 0, c0 = 0;
    findZero(r0, c0);
    const int h = static_cast<int>(n) / 2;
    rotateAllColumns(h - r0);
    rotateAllRows(h - c0);
}

Matrix Matrix::centredCopy() const {
    Matrix copy = *this;
    copy.centreOnZero();
    return copy;
}

void Matrix::halfShift() {
    const std::uint32_t h = n / 2;
    Matrix shifted(n);
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = 0; j < n; ++j) shifted.rows[i][j] = rows[(i + h) % n][(j + h) % n];
    rows = std::move(shifted.rows);
}

// Inverts the multiplication table modulo n: row j, column c gets the factor f for which f * (j +
// 1) leaves c + 1. This needs a prime n; otherwise a product could be 0 and factors could share a
// column. For n = 3 the rows are 1 2 0, 2 1 0, 3 3 0 before halfShift and 1 0 2, 3 0 3, 2 0 1
// after it, with the zeros in the middle column.
void Matrix::fillPattern() {
    const int sn = static_cast<int>(n);
    for (int i = 0; i < sn; ++i)
        for (int j = 0; j < sn; ++j) rows[i][j] = ((i + 1) * (j + 1)) % sn;
    for (int i = 0; i + 1 < sn; ++i) rows[n - 1][i] = sn;

    Matrix out(n);
    for (int i = 0; i + 1 < sn; ++i)
        for (int j = 0; j + 1 < sn; ++j) out.cell(j, rows[i][j] - 1) = i + 1;
    rows = std::move(out.rows);
    for (int i = 0; i + 1 < sn; ++i) rows[n - 1][i] = sn;
    halfShift();
}

// The size is not part of this text although read expects it first, so the caller writes it, as
// savedGameTextAt does.
void Matrix::write(std::ostream& out) const {
    for (std::uint32_t r = n; r-- > 0;) {
        for (std::uint32_t c = 0; c < n; ++c) out << rows[r][c] << ' ';
        out << '\n';
    }
}

// These are all odd primes: odd gives the board a centre cell, prime is what fillPattern relies
// on.
bool Matrix::isBoardSize(long size) {
    return size == 3 || size == 5 || size == 7 || size == 11 || size == 13;
}

void Matrix::read(std::istream& in) {
    long m = 0;
    if (!(in >> m) || !isBoardSize(m)) {
        in.setstate(std::ios::failbit);
        return;
    }
    Matrix loaded(static_cast<std::uint32_t>(m));
    for (long r = m; r-- > 0;)
        for (long c = 0; c < m; ++c)
            if (!(in >> loaded.rows[r][c])) return;  // stream failed: keep the old board
    *this = std::move(loaded);
}

} // namespace morvik
