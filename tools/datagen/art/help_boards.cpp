#include "art/help_boards.h"

#include "core/evaluation.h"
#include "core/new_game.h"
#include "core/tournament.h"

namespace art {

HelpBoard helpBoard(std::uint32_t size, const std::vector<HelpMove>& moves) {
    HelpBoard h;
    h.goal = morvik::goalBoard(size);
    h.board = h.goal;
    for (const HelpMove& m : moves) {
        if (m.axis == 'r')
            h.board.rotateRow(m.by, m.line);
        else
            h.board.rotateColumn(m.by, m.line);
    }
    const morvik::Evaluation e =
        morvik::evaluateBoard(h.board, h.goal, morvik::colourGroupsOf(h.goal), {}, morvik::BASIC);
    h.toDo = e.unmatchedValues;
    for (const auto& [value, colour] : e.groupColours) h.done.push_back(value);
    return h;
}

HelpBoard quickStartBoard() { return helpBoard(3, {{'r', 0, 1}}); }

HelpBoard shuffledBoard() { return helpBoard(5, {{'r', 0, 2}, {'c', 1, 1}, {'r', 3, 4}, {'c', 4, 2}, {'r', 1, 1}}); }

std::vector<morvik::GameType> tournamentOrder() {
    std::vector<morvik::GameType> order;
    for (const auto& level : morvik::SameLevelTournament(3).levels) order.push_back(level.second);
    return order;
}

std::string typeTitle(std::int32_t type) {
    std::string name = morvik::gameTypeName(type);
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

std::string tournamentOrderText() {
    const auto order = tournamentOrder();
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += i + 1 == order.size() ? ", then " : ", ";
        text += typeTitle(order[i]);
    }
    return text;
}

} // namespace art
