#pragma once

#include <iterator>
#include <list>
#include <memory>
#include <utility>

#include "play/hint/hint_slot.h"
#include "layout/layout.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "layout/layout_view.h"

namespace morvik {

class GameState;

class MasterWindow;
struct PanelResources;

// Whether (x, y) lies in the rectangle (x from rect.x to rect.x + width - 1, y likewise).
bool containsPoint(const LayoutRect& rect, int x, int y);

// A panel or button of the panel canvas: not a toolkit window but a light object owning a
// rectangle of its master's canvas (pixels, top-left origin). It shows and reacts only while
// the game's panelMode shares a bit with its layerMask.
class GlSlaveWindow {
public:
    GlSlaveWindow(MasterWindow* master, int layerMask);
    virtual ~GlSlaveWindow() = default;

    // Draws the slave with the unit square mapped onto its rectangle.
    void DrawClipped();
    virtual void Draw() {}
    virtual void OnClick() {}
    // The sound of a click, or of the pointer entering.
    virtual void PlayFeedback(bool clicked);

    bool visible() const;
    GameState& game() const;
    hint::HintSlot& hints() const;
    PanelResources& resources() const;
    MenuState& menu() const;

    LayoutRect rect;
    bool over = false;
    bool wasOver = false;
    MasterWindow* master;
    int layerMask;
};

// The owner of the slaves: keeps them in drawing and hit-test order and tracks the one under
// the pointer.
class MasterWindow {
public:
    using SlaveList = std::list<std::shared_ptr<GlSlaveWindow>>;

    MasterWindow(GameState& game, hint::HintSlot& hints);
    virtual ~MasterWindow() = default;

    // Makes a slave of this master (appended to the list, which owns it).
    template <typename T, typename... Args>
    T* make(Args&&... args) {
        auto slave = std::make_shared<T>(this, std::forward<Args>(args)...);
        T* raw = slave.get();
        AddSlave(std::move(slave));
        return raw;
    }
    void AddSlave(std::shared_ptr<GlSlaveWindow> slave);

    // Sets every visible slave's hover flags for the pointer at (x, y) and makes the last one
    // containing it current; plays its feedback when sounds are on. False when no visible
    // slave lies under the pointer.
    bool UpdateHover(int x, int y, bool leftPress);
    // The same for one slave: 0 outside (or hidden), 1 entered, 2 still inside, 3 left.
    static int HoverTransition(GlSlaveWindow& slave, int x, int y);

    // The physical viewport of a layout rectangle of this canvas.
    Viewport slaveViewport(const LayoutRect& rect) const;
    // A layout rectangle measured from a panel's corner, in the physical pixels of the panel's
    // viewport.
    LayoutRect physicalArea(const LayoutRect& area) const;

    GlSlaveWindow* currentSlave() const { return current == slaves.end() ? nullptr : current->get(); }

    GameState& game;
    hint::HintSlot& hints;
    // Before the slaves, so that a slave leaving at the end still finds it.
    MenuState menu;
    SlaveList slaves;
    SlaveList::iterator current;
    // The layout's natural area; the slaves' rectangles are layout pixels within it.
    LayoutRect masterRect;
    // How the layout shows in the canvas (one factor, centred) and how many physical pixels
    // one of the canvas' pixels covers: drawing and the pointer go through them.
    LayoutView view;
    double pixelScale = 1.0;
    // The canvas' height in its own pixels.
    int canvasHeight = 0;
    // The font and textures of the canvas' own context (set by the canvas that draws).
    PanelResources* resources = nullptr;
};

} // namespace morvik
