#include "hud/info_panels.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/clock.h"
#include "core/game_title.h"
#include "core/torus.h"
#include "hud/badge_choice.h"
#include "hud/help_pages.h"
#include "core/game_history.h"
#include "hud/record_lines.h"
#include "core/file_lookup.h"
#include "hud/gl_draw.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "hud/panel_resources.h"
#include "play/hint/hint.h"
#include "render/glyph_table.h"
#include "render/picture_store.h"
#include "render/textures.h"

namespace morvik {

namespace {

// A picture over the panel's unit square, texture coordinates equal to the corners.
void panelPicture(GLuint texture) {
    glColor4d(1, 1, 1, 1);
    texturedQuad(texture, 0, 0, 1, 1);
}

// A picture over the panel, drawn top-down so it shows upright as stored.
void uprightPicture(GLuint texture) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor4d(1, 1, 1, 1);
    texturedQuad(texture, 0, 0, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_BLEND);
}

void freshName(GLuint& name) {
    if (name != 0 && glIsTexture(name)) glDeleteTextures(1, &name);
    glGenTextures(1, &name);
}

// Loads a picture into `name`; a picture that does not load leaves the texture empty.
void uploadFile(const std::string& path, GLuint name, int pictureSet) {
    wxImage image;
    if (loadPicture(path, image, pictureSet)) UploadTexture(image, name, TextureFormat::RGBA);
}

// What the statistics' reset button says while it waits for the confirming click (in capitals:
// the game's bitmap font has no small letters).
constexpr const char* kConfirmResetText = "CLICK AGAIN TO RESET";

// The confirming label over the reset button: the button's gold with the words centred, as
// large as the button allows. `panel` is the rectangle the current unit square covers.
void drawConfirmLabel(MasterWindow& master, const LayoutRect& panel, const LayoutRect& button) {
    if (panel.width <= 0 || panel.height <= 0 || button.width <= 0 || button.height <= 0) return;
    const double x0 = double(button.x - panel.x) / panel.width, x1 = double(button.x + button.width - panel.x) / panel.width;
    const double y1 = 1.0 - double(button.y - panel.y) / panel.height;
    const double y0 = 1.0 - double(button.y + button.height - panel.y) / panel.height;
    glDisable(GL_TEXTURE_2D);
    glColor4d(0xE0 / 255.0, 0xA8 / 255.0, 0x3A / 255.0, 1);
    glBegin(GL_QUADS);
    glVertex2d(x0, y0);
    glVertex2d(x1, y0);
    glVertex2d(x1, y1);
    glVertex2d(x0, y1);
    glEnd();

    DrawCentredTextIn(master, button, kConfirmResetText, button.height * 0.6, 0.9);
}

std::string number(long value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// ---------------------------------------------------------------- statistics

GlStat::GlStat(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

void GlStat::Draw() {
    GameState& g = game();
    if (g.panelMode != PANEL_STATISTICS) return;
    PanelTextures& t = resources().textures;
    panelPicture(pictureOnFirstUse(t, t.statTexture));
    // The reset button is a slave of the canvas too, drawn over this panel in its turn. While it
    // waits for the confirming click the panel draws its label instead.
    const bool confirming = g.statisticsReset.armed(g.clock().nowMs());
    if (resetButton) {
        resetButton->highlightTexture = confirming ? 0 : t.statResetTexture;
        if (confirming) drawConfirmLabel(*master, rect, resetButton->rect);
    }
    const std::string prefix = g.shownStatisticsPrefix();
    auto read = [&](const char* key) { return g.config ? g.config->readLong(prefix + key, 0) : 0L; };
    glDisable(GL_TEXTURE_2D);
    DrawTextIn(*master, lines[0], statisticsTitle(g.playerName, g.shownStatisticsGame()));
    DrawFigureIn(*master, lines[1], number(read("AverageWin"), "%ld"));
    DrawFigureIn(*master, lines[2], number(read("BestWin"), "%ld"));
    DrawFigureIn(*master, lines[3], number(read("TotalWins"), "%ld"));
    DrawFigureIn(*master, lines[4], number(read("TotalLoses"), "%ld"));
    // Another game's figures belong to many boards, none of them with one code.
    const std::string code = game().shownStatisticsGame() == game().gameName() ? gameInPlayCode(game()) : "";
    DrawFigureIn(*master, codeLine, code.empty() ? "-" : code);
    drawRecordsAndChart();
}

void GlStat::drawRecordsAndChart() {
    const GameState& g = game();
    const std::optional<SizeAndType> shown = shownSizeAndType(g);
    Records stored;
    std::vector<PlayedGame> recent;
    if (shown && g.config) {
        stored = readRecords(*g.config, recordsPrefix(g.playerName, shown->size, shown->type));
        recent = recentGames(readHistory(*g.config, g.playerName), shown->size, shown->type, kChartGames);
    }
    drawRecords(*master, records, stored);
    // Another tournament's statistics span sizes and types: no one chart is theirs.
    drawHistoryChart(*master, chart, historyChart(recent), shown ? "NO GAMES YET" : "NONE FOR A TOURNAMENT");
}

void GlStat::OnClick() {
    GameState& g = game();
    g.statisticsReset.disarm();
    g.panelMode = PANEL_GAME;
    g.nextGameAfterWin();
}

// ---------------------------------------------------------------- bonus

GlBonus::GlBonus(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

void GlBonus::Draw() {
    const GameState& g = game();
    if (g.panelMode != PANEL_BONUS) return;
    PanelTextures& t = resources().textures;
    const int picture = g.tournamentActive ? (g.tournamentFinished ? 2 : 1) : 0;
    panelPicture(pictureOnFirstUse(t, t.bonusTextures[std::size_t(picture)]));
    glDisable(GL_TEXTURE_2D);
    auto text = [](std::int64_t v) { return number(long(std::uint32_t(v)), "%lu"); };
    DrawFigureIn(*master, lines[0], text(g.basicPoints));
    DrawFigureIn(*master, lines[1], text(g.movesBonus));
    DrawFigureIn(*master, lines[2], text(g.timeBonus));
    DrawFigureIn(*master, lines[3], text(std::int64_t(g.basicPoints) + g.timeBonus + g.movesBonus));

    // The game just won is still the game in play: its records are of its size and type, as
    // they stand after it.
    const RecordsBroken broken = g.recordsBroken.value_or(RecordsBroken{});
    drawRecordNews(*master, news, broken);
    if (picture == 2 && g.tournament) {
        drawLevels(*master, levels, g.tournament->results);
    } else if (g.config) {
        drawRecords(*master, records, readRecords(*g.config, recordsPrefix(g.playerName, g.boardSize, g.gameType)), broken);
    }
}

void GlBonus::OnClick() {
    GameState& g = game();
    g.panelMode = PANEL_GAME;
    g.nextGameAfterWin();
    g.host->refreshMainWindow();
}

// ---------------------------------------------------------------- help

GlHelp::GlHelp(MasterWindow* owner, HelpPageCursor& pages, const std::string& bookName, int pageNumber)
    : GlSlaveWindow(owner, PANEL_HELP), cursor(pages) {
    cursor.show(bookName, pageNumber);
}

void GlHelp::Draw() {
    if (cursor.displayStarts != shownStart) {
        shownStart = cursor.displayStarts;
        pageLoaded = false;
    }
    if (!pageLoaded) {
        loadHelpPage();
        pageLoaded = true;
    }
    uprightPicture(pageTexture);
}

void GlHelp::loadHelpPage() {
    game().host->noteStall("help page");
    const std::string folder = game().dataPath(true) + "Help/" + cursor.pageSet;
    const int set = resources().pictures.pictureSet;
    freshName(pageTexture);
    uploadFile(helpPagePath(game().dataPath(true), cursor.pageSet, cursor.page), pageTexture, set);
    GlSlaveButton* buttons[] = {prevButton, nextButton, closeButton};
    const char* files[] = {"/prev.png", "/next.png", "/exit.png"};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->normalTexture = 0;
        freshName(buttons[i]->highlightTexture);
        uploadFile(folder + files[i], buttons[i]->highlightTexture, set);
    }
}

HelpPageSets collectHelpPages(const std::string& commonFolder) {
    HelpPageSets sets;
    namespace fs = std::filesystem;
    auto collect = [&](const char* book, std::set<std::string>& names) {
        std::error_code ec;
        const fs::path folder = resolvePath(commonFolder + "Help/" + book);
        if (!fs::is_directory(folder, ec)) return;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::string lower;
            for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // "help3@2x.png" is page 3 drawn for a desktop at scale 2, not a page of its own.
            if (it->is_regular_file(ec) && lower.starts_with("help") && lower.ends_with(".png") &&
                lower.find("@2x") == std::string::npos)
                names.insert(it->path().string());
        }
    };
    collect("ContextHelp", sets.contextHelp);
    collect("GeneralHelp", sets.generalHelp);
    return sets;
}

// ---------------------------------------------------------------- setup

GlSetup::GlSetup(MasterWindow* owner, int mask) : GlSlaveWindow(owner, mask) {}

bool GlSetup::switchOn(std::size_t row) const { return game().switches.*settingTable().at(row).field; }

void GlSetup::loadSetup() {
    game().host->noteStall("setup panel");
    const std::string folder = game().dataPath(true);
    freshName(backgroundTexture);
    freshName(hoverTexture);
    freshName(checkTexture);
    uploadFile(folder + "setup.png", backgroundTexture, resources().pictures.pictureSet);
    uploadFile(folder + "CheckBoxOn.png", checkTexture, resources().pictures.pictureSet);
    uploadFile(folder + "setup-row-over.png", hoverTexture, resources().pictures.pictureSet);
    for (GlSlaveButton* b : highlightButtons)
        if (b) b->normalTexture = 0, b->highlightTexture = hoverTexture;
}

void GlSetup::Draw() {
    if (!setupLoaded) {
        loadSetup();
        setupLoaded = true;
    }
    // The check marks follow the switches as they are now, so a click shows at once.
    for (std::size_t i = 0; i < checkButtons.size(); ++i)
        if (GlSlaveButton* b = checkButtons[i]) b->normalTexture = b->highlightTexture = switchOn(i) ? checkTexture : 0;
    uprightPicture(backgroundTexture);
}

} // namespace morvik
