#include "hud/slave_window.h"

#include "core/game_state.h"

namespace morvik {

bool containsPoint(const LayoutRect& rect, int x, int y) {
    return x >= rect.x && x <= rect.x + rect.width - 1 && y >= rect.y && y <= rect.y + rect.height - 1;
}

GlSlaveWindow::GlSlaveWindow(MasterWindow* owner, int mask) : master(owner), layerMask(mask) {}

bool GlSlaveWindow::visible() const { return (master->game.panelMode & layerMask) != 0; }

GameState& GlSlaveWindow::game() const { return master->game; }

hint::HintSlot& GlSlaveWindow::hints() const { return master->hints; }

PanelResources& GlSlaveWindow::resources() const { return *master->resources; }

MenuState& GlSlaveWindow::menu() const { return master->menu; }

void GlSlaveWindow::PlayFeedback(bool clicked) {
    // A click takes precedence over entering; the hover sound relies on both flags having just
    // been updated, so it plays once per entry.
    if (clicked)
        game().host->playSound(SoundId::ButtonClick);
    else if (over && !wasOver)
        game().host->playSound(SoundId::MenuHover);
}

MasterWindow::MasterWindow(GameState& state, hint::HintSlot& slot)
    : game(state), hints(slot), current(slaves.end()) {}

void MasterWindow::AddSlave(std::shared_ptr<GlSlaveWindow> slave) { slaves.push_back(std::move(slave)); }

bool MasterWindow::UpdateHover(int x, int y, bool leftPress) {
    current = slaves.end();
    for (auto it = slaves.begin(); it != slaves.end(); ++it) {
        GlSlaveWindow& s = **it;
        if (s.visible()) {
            s.wasOver = s.over;
            s.over = containsPoint(s.rect, x, y);
        } else {
            // Hidden slaves forget the pointer, so they greet it again when they reappear.
            s.over = s.wasOver = false;
        }
        if (s.over) current = it;
    }
    if (current == slaves.end()) return false;
    if (game.switches.sounds) (*current)->PlayFeedback(leftPress);
    return true;
}

Viewport MasterWindow::slaveViewport(const LayoutRect& rect) const {
    return physicalViewport(rect, view, canvasHeight, pixelScale);
}

LayoutRect MasterWindow::physicalArea(const LayoutRect& area) const {
    LayoutView physical = view;
    // The offset is left out because the panel's viewport already includes it; factor 1.5 at scale
    // 2 triples the area.
    physical.factor *= pixelScale;
    return physical.scaledOnly(area);
}

// Each call shifts over into wasOver, so a second call for the same point returns 2 instead of 1.
// A slave hidden under the pointer gives 0, not 3.
int MasterWindow::HoverTransition(GlSlaveWindow& slave, int x, int y) {
    if (!slave.visible()) {
        slave.over = slave.wasOver = false;
        return 0;
    }
    slave.wasOver = slave.over;
    slave.over = containsPoint(slave.rect, x, y);
    if (slave.over && slave.wasOver) return 2;
    if (slave.over) return 1;
    if (slave.wasOver) return 3;
    return 0;
}

} // namespace morvik
