#include "art/colours.h"

#include <stdexcept>

namespace art {

std::vector<std::array<int, 3>> cellColourBytes(int n) {
    switch (n) {
    case 3: return {{255, 255, 255}, {236, 204, 4}, {76, 116, 116}, {180, 180, 180}, {60, 108, 36}};
    case 5:
        return {{255, 255, 255}, {79, 127, 31}, {238, 176, 41}, {30, 43, 121},
                {75, 159, 223},  {161, 78, 36}, {30, 19, 15}};
    case 7:
        return {{255, 255, 255}, {106, 97, 150}, {220, 199, 240}, {231, 92, 33}, {238, 17, 122},
                {254, 177, 1},   {157, 141, 63}, {72, 60, 38},    {121, 206, 64}};
    case 11:
        return {{255, 255, 255}, {132, 142, 167}, {248, 231, 167}, {225, 198, 80}, {161, 34, 15},
                {152, 208, 245}, {222, 133, 3},   {56, 89, 124},   {181, 145, 83}, {106, 78, 75},
                {230, 204, 230}, {247, 96, 77},   {73, 121, 21}};
    case 13:
        return {{255, 255, 255}, {132, 142, 167}, {248, 231, 185}, {225, 198, 80}, {161, 34, 15},
                {152, 208, 245}, {222, 133, 3},   {56, 89, 124},   {181, 145, 83}, {106, 78, 75},
                {230, 204, 230}, {247, 96, 77},   {73, 121, 21},   {227, 162, 142}, {231, 249, 199}};
    }
    throw std::invalid_argument("no colour table for board size " + std::to_string(n));
}

Rgb cellColour(int n, int value) {
    const auto table = cellColourBytes(n);
    const auto& c = table.at(size_t(value) % table.size());
    return Rgb::bytes(c[0], c[1], c[2]);
}

} // namespace art
