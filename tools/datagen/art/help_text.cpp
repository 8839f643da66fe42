#include "art/help_text.h"

#include "art/help_boards.h"
#include "core/key_table.h"
#include "core/settings_table.h"

#include <iterator>
#include <string>

namespace art {
namespace {

std::string sizeText(std::uint32_t n) { return std::to_string(n) + " x " + std::to_string(n); }

// What HIDDEN covers, with the counts of the smallest and the largest board from the rule the
// game deals its covers by.
std::string hiddenText() {
    const std::uint32_t small = morvik::kBoardSizes.front(), large = morvik::kBoardSizes.back();
    return "Hidden: " + std::to_string(morvik::hiddenPlaceCount(small)) + " places of the " + sizeText(small) +
           " board are covered, " + std::to_string(morvik::hiddenPlaceCount(large)) + " of the " + sizeText(large) +
           ". A cover belongs to its place around the free cell, not to a cell: a cell that moves onto it is "
           "covered, and the covers stay on the solved board.";
}

// The setup switches as one sentence, from the game's settings table.
std::string settingsSentence() {
    std::string text;
    for (const morvik::SettingInfo& s : morvik::settingTable()) {
        if (!text.empty()) text += "; ";
        text += std::string(s.label) + ": " + s.help + " (" + (s.defaultOn ? "on" : "off") + " at first)";
    }
    return text;
}

std::string typeText(morvik::GameType type) {
    switch (type) {
    case morvik::BASIC: return "Basic: every line holds one colour, whichever it is.";
    case morvik::FIXED: return "Fixed: the free cell's row and column stay put.";
    case morvik::HIDDEN: return hiddenText();
    case morvik::ZEN: return "Zen: the goal is given, its colours mixed up; put each colour back on its own line.";
    }
    return {};
}

std::vector<std::string> typeParagraphs() {
    std::vector<std::string> paragraphs;
    for (const morvik::GameType type : tournamentOrder()) paragraphs.push_back(typeText(type));
    return paragraphs;
}

// The sizes the game offers, from its own list: how many, the smallest, the largest, the keys.
std::string sizesText() {
    const auto& sizes = morvik::kBoardSizes;
    const char* counts[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};
    const std::string count = sizes.size() < std::size(counts) ? counts[sizes.size()] : std::to_string(sizes.size());
    return "Boards come in " + count + " sizes, " + sizeText(sizes.front()) + " to " + sizeText(sizes.back()) +
           ": choose one in the game chooser beside the game types, or with Ctrl+1 to Ctrl+" +
           std::to_string(sizes.size()) + ".";
}

std::string levelCount() { return std::to_string(tournamentOrder().size()); }

} // namespace

const std::vector<HelpTopic>& generalHelp() {
    static const std::vector<HelpTopic> topics{
        {"rules.html",
         "The board",
         {"The board is a square of cells that wraps around at its edges, like the surface of a ring: "
          "every row and every column is a closed loop.",
          "One cell is free (the yin-yang). Every other cell has a colour and its own symbol, so the board "
          "reads without telling colours apart.",
          sizesText(),
          "Every game has a code, on the game card: type it in the chooser or on the start screen to play "
          "that very board anywhere. Today's board is the same for every player that day."},
         Diagram::Board},
        {"goal.html",
         "The goal",
         {"Bring every colour onto one straight line through the free cell: the middle column, the middle "
          "row or one of the sloped lines.",
          "The tinted tiles under the cells mark the lines: tiles of one tint form one line. In Basic, Fixed "
          "and Hidden any colour may fill any line; in Zen each colour must fill the line of its own tint. "
          "Setup can draw the lines faintly over the board."},
         Diagram::Goal},
        {"moves.html",
         "Moves",
         {"Drag a row sideways or a column up or down: it turns by whole cells and what leaves one edge comes "
          "back at the other.",
          "Dragging the free cell moves the whole board and costs no move. A press on a colour that already "
          "lies on one line shears the board at once.",
          "A double click (or Space) on the free cell swaps its row with its column; the swap costs no move."},
         Diagram::Move},
        {"types.html",
         "Game types",
         typeParagraphs(),
         Diagram::Types},
        {"hints.html",
         "Hints",
         {"Press the bulb and the next move appears: an arrow on the board and a small map beside it.",
          "On the map a cross marks the cell the plan works on, its row and column tinted with the colours "
          "that belong there; letters mark the other cells it moves. Each ring below is one planned move.",
          "With the automatic hint switched on in Setup, a hint comes by itself after a pause. "
          "Moving somewhere else ends it."},
         Diagram::Hint},
        {"scoring.html",
         "Scoring",
         {"Each completed line scores. A quick win adds a time bonus and a short game a move bonus; "
          "harder types count more.",
          "Statistics keep your wins, losses, best and average win for every game."},
         Diagram::Scoring},
        {"controls.html",
         "Tournaments and keys",
         {"A tournament plays " + tournamentOrderText() + " at the size being played; its bonus adds up.",
          "Keys. " + morvik::keyListSentence() +
              ". A right click anywhere on the main window opens the menu of every command.",
          "The setup panel's switches: " + settingsSentence() + ". Every change is kept at once."},
         Diagram::Keys},
    };
    return topics;
}

const HelpTopic& quickStart() {
    static const HelpTopic topic{
        "quickstart.html",
        "Quick start",
        {"Drag rows and columns until every colour lies on one straight line through the free cell.",
         "Left: colours still to do. Right: lines done. Below: your progress.",
         "Menu, new games and the hint wait beside the board; point at them. A right click opens every command."},
        Diagram::QuickStart};
    return topic;
}

const std::vector<HelpTopic>& bookOnlyTopics() {
    static const std::vector<HelpTopic> topics{
        {"tournaments.html",
         "Tournaments",
         {"Choose Tourney in the game chooser to play a tournament at the size being played: the " + levelCount() +
              " game types one after another: " + tournamentOrderText() + ".",
          "Each level's card shows the tournament's totals so far when it is solved; after the last level it "
          "shows the whole tournament's, and the next click starts the tournament again from its first level. "
          "The game badge names the level and its type, as 2/" + levelCount() + " " +
              morvik::gameTypeName(tournamentOrder().at(1)) + ": during play the level being played, on its card "
              "the level just solved.",
          "Choosing another game type or another size ends the tournament."},
         Diagram::Tournament},
    };
    return topics;
}

} // namespace art
