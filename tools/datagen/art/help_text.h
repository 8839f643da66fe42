#pragma once

// The help texts, shared by the in-game help pages and the help book so both say the same.

#include <string>
#include <vector>

namespace art {

enum class Diagram { None, Board, Goal, Move, Types, Hint, Scoring, Tournament, Keys, QuickStart };

struct HelpTopic {
    std::string file;  // page of the help book
    std::string title;
    std::vector<std::string> paragraphs;
    Diagram diagram = Diagram::None;
};

// The seven pages of the general help, in order.
const std::vector<HelpTopic>& generalHelp();
// The one page of the context help (a quick start).
const HelpTopic& quickStart();
// Further topics that only the help book holds.
const std::vector<HelpTopic>& bookOnlyTopics();

} // namespace art
