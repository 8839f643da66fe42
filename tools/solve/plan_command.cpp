#include "tools/solve/plan_command.h"

#include <fstream>
#include <sstream>

#include "core/game_state.h"
#include "play/hint/hint_slot.h"

namespace morvik::solve {

int runPlan(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "morvik-solve: cannot read '" << path << "'\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    GameState game;
    game.switches.sounds = false;
    game.switches.music = false;
    if (!game.loadGameText(text.str())) {
        err << "morvik-solve: '" << path << "' is not a saved game\n";
        return 2;
    }
    hint::HintSlot hints(game);
    hints.request();
    const hint::Hint* h = hints.content();
    if (!h) {
        out << "no hint\n";
        return 0;
    }
    for (const hint::HintMove& m : h->planned)
        out << m.kind << ' ' << m.fromRow << ' ' << m.fromCol << ' ' << m.toRow << ' ' << m.toCol << '\n';
    out << "track " << h->track << " colour " << h->colour << '\n';
    return 0;
}

} // namespace morvik::solve
