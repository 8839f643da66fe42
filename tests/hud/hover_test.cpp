#include <gtest/gtest.h>

#include "hud/menu_state.h"
#include "hud/slave_window.h"
#include "test_support.h"

namespace morvik {
namespace {

class Hover : public ::testing::Test {
protected:
    Hover() {
        f.game.panelMode = PANEL_GAME;
        f.game.switches.sounds = true;
    }
    GlSlaveWindow* slave(LayoutRect rect, int mask) {
        GlSlaveWindow* s = master.make<GlSlaveWindow>(mask);
        s->rect = rect;
        return s;
    }
    test::GameFixture f;
    hint::HintSlot hints{f.game};
    MasterWindow master{f.game, hints};
};

TEST_F(Hover, TheLaterOfTwoOverlappingSlavesIsCurrentAndBothAreOver) {
    GlSlaveWindow* below = slave({0, 0, 100, 100}, 255);
    GlSlaveWindow* above = slave({50, 50, 100, 100}, 255);
    ASSERT_TRUE(master.UpdateHover(60, 60, false));
    EXPECT_EQ(master.currentSlave(), above);
    EXPECT_TRUE(below->over);
    EXPECT_TRUE(above->over);
    // The point has left only the upper slave, whose wasOver still records the previous update.
    ASSERT_TRUE(master.UpdateHover(10, 10, false));
    EXPECT_EQ(master.currentSlave(), below);
    EXPECT_FALSE(above->over);
    EXPECT_TRUE(above->wasOver);
}

TEST_F(Hover, EdgesAreInsideUpToWidthMinusOne) {
    GlSlaveWindow* s = slave({10, 20, 5, 4}, 255);
    // With x 10 and width 5 the last column inside is 14; with y 20 and height 4 the last row is
    // 23.
    const std::tuple<int, int, bool> points[] = {{10, 20, true}, {14, 23, true}, {15, 20, false},
                                                 {10, 24, false}, {9, 20, false}, {12, 19, false}};
    for (const auto& [x, y, inside] : points) {
        EXPECT_EQ(master.UpdateHover(x, y, false), inside) << x << "," << y;
        EXPECT_EQ(s->over, inside);
    }
}

TEST_F(Hover, ZeroSizedAndHiddenSlavesAreNeverUnderThePointer) {
    GlSlaveWindow* empty = slave({0, 0, 0, 0}, 255);
    GlSlaveWindow* hidden = slave({0, 0, 50, 50}, 8);
    // Even a click makes no sound when it hits no shown slave.
    EXPECT_FALSE(master.UpdateHover(0, 0, true));
    EXPECT_FALSE(empty->over);
    EXPECT_FALSE(hidden->over);
    EXPECT_TRUE(f.host.sounds.empty());
}

TEST_F(Hover, AHiddenSlaveForgetsThePointerAndGreetsItAgainWhenShown) {
    GlSlaveWindow* panel = slave({0, 0, 50, 50}, 8);
    f.game.panelMode = PANEL_STATISTICS;
    master.UpdateHover(5, 5, false);
    // A second update inside is needed for wasOver to be set along with over.
    master.UpdateHover(6, 6, false);
    EXPECT_TRUE(panel->over && panel->wasOver);
    f.game.panelMode = PANEL_GAME;
    master.UpdateHover(6, 6, false);
    EXPECT_FALSE(panel->over || panel->wasOver);
    f.game.panelMode = PANEL_STATISTICS;
    f.host.sounds.clear();
    // Hiding cleared both flags, so the same point counts as a fresh entry and sounds again.
    master.UpdateHover(6, 6, false);
    EXPECT_EQ(f.host.sounds, std::vector<SoundId>{SoundId::MenuHover});
}

TEST_F(Hover, FeedbackPlaysOnEnteringAndClickingOnlyWithSoundsOn) {
    slave({0, 0, 50, 50}, 255);
    master.UpdateHover(5, 5, false);   // entered
    master.UpdateHover(6, 6, false);   // still inside: silent
    master.UpdateHover(6, 6, true);    // a click
    EXPECT_EQ(f.host.sounds, (std::vector<SoundId>{SoundId::MenuHover, SoundId::ButtonClick}));
    f.host.sounds.clear();
    f.game.switches.sounds = false;
    master.UpdateHover(100, 100, false);
    master.UpdateHover(5, 5, true);
    EXPECT_TRUE(f.host.sounds.empty());
}

TEST_F(Hover, TransitionsOfOneSlave) {
    GlSlaveWindow* s = slave({0, 0, 10, 10}, 8);
    f.game.panelMode = PANEL_STATISTICS;
    // The codes run 0 while outside, 1 on entering, 2 while staying, 3 on leaving, then 0 again.
    const std::pair<std::pair<int, int>, int> steps[] = {
        {{20, 20}, 0}, {{5, 5}, 1}, {{6, 6}, 2}, {{20, 5}, 3}, {{30, 5}, 0}};
    for (const auto& [point, expected] : steps)
        EXPECT_EQ(MasterWindow::HoverTransition(*s, point.first, point.second), expected)
            << point.first << "," << point.second;
    MasterWindow::HoverTransition(*s, 5, 5);
    f.game.panelMode = PANEL_GAME;
    // Hiding a slave under the pointer gives 0, not the leaving code 3.
    EXPECT_EQ(MasterWindow::HoverTransition(*s, 5, 5), 0);
    EXPECT_FALSE(s->over || s->wasOver);
}

TEST_F(Hover, EachCanvasKeepsItsOwnMenu) {
    // Two canvases over one game: a hover in one says nothing about the other.
    MasterWindow other{f.game, hints};
    GlSlaveWindow* here = slave({0, 0, 10, 10}, 255);
    GlSlaveWindow* there = other.make<GlSlaveWindow>(255);
    here->menu().hover = true;
    here->menu().area = {0, 0, 40, 20};
    EXPECT_TRUE(master.menu.hover);
    EXPECT_FALSE(there->menu().hover);
    EXPECT_EQ(there->menu().area.width, 0);
}

TEST_F(Hover, PanelCommandsGoToTheApplicationsQueue) {
    postPanelCommand(f.game, 10147);
    postPanelCommand(f.game, 10144);
    EXPECT_EQ(f.host.commands, (std::vector<int>{10147, 10144}));
}

} // namespace
} // namespace morvik
