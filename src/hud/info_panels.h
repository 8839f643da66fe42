#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "hud/buttons.h"
#include "hud/record_panels.h"
#include "hud/slave_window.h"

namespace morvik {

struct HelpPageCursor;

// The player's statistics for the current game; a click returns to the game view.
class GlStat final : public GlSlaveWindow {
public:
    GlStat(MasterWindow* master, int layerMask);
    void Draw() override;
    void OnClick() override;

    // Game name, average win, best win, wins, losses.
    std::array<LayoutRect, 5> lines;
    // The records of the size and type on show, and the chart of its recent games.
    RecordRects records;
    LayoutRect chart;
    // The code of the game in play, shown while the panel is on its size and type.
    LayoutRect codeLine;
    GlSlaveButton* resetButton = nullptr;

private:
    void drawRecordsAndChart();
};

// The scoring figures after a win; a click starts the next game.
class GlBonus final : public GlSlaveWindow {
public:
    GlBonus(MasterWindow* master, int layerMask);
    void Draw() override;
    void OnClick() override;

    // Basic, moves, time, total.
    std::array<LayoutRect, 4> lines;
    // Under the figures: the news of a record, the records of the size and type won, and on
    // a tournament's last card its levels in their place.
    LayoutRect news;
    RecordRects records;
    std::array<LevelRects, kMaxTournamentLevels> levels;
};

// The help pages: one picture per page, stepped by the previous and next buttons.
class GlHelp final : public GlSlaveWindow {
public:
    GlHelp(MasterWindow* master, HelpPageCursor& cursor, const std::string& bookName, int pageNumber);
    void Draw() override;
    void loadHelpPage();

    HelpPageCursor& cursor;
    GlSlaveButton* prevButton = nullptr;
    GlSlaveButton* closeButton = nullptr;
    GlSlaveButton* nextButton = nullptr;
    GLuint pageTexture = 0;
    bool pageLoaded = false;

private:
    unsigned shownStart = 0;
};

// The setup switches: a highlight button and a check button per switch.
class GlSetup final : public GlSlaveWindow {
public:
    GlSetup(MasterWindow* master, int layerMask);
    void Draw() override;
    void loadSetup();

    // One row per setting, in the settings table's order (core/settings_table.h): the lit row
    // and the check mark in its box.
    std::vector<GlSlaveButton*> highlightButtons, checkButtons;
    GLuint backgroundTexture = 0, hoverTexture = 0, checkTexture = 0;
    bool setupLoaded = false;

private:
    // The state of the table's row-th setting.
    bool switchOn(std::size_t row) const;
};

// The running hint: its board area and its progress monitor.
class GlHint final : public GlSlaveWindow {
public:
    GlHint(MasterWindow* master, int layerMask);
    void Draw() override;

    // Relative to the panel's top-left corner.
    LayoutRect matrixArea, monitorArea;
};

// The page pictures of both help books, by book ("ContextHelp", "GeneralHelp").
struct HelpPageSets {
    std::set<std::string> contextHelp, generalHelp;
};
HelpPageSets collectHelpPages(const std::string& commonFolder);

} // namespace morvik
