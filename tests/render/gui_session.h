/*
 * Brings up a virtual X server and then wxWidgets for the test program, and takes them down in
 * reverse order. Tests pump events by hand through the active loop, as no main loop runs here.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include "xvfb_server.h"

namespace morvik::render_test {

// The toolkit started once for the whole test program, with an active event loop.
class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        server = std::make_unique<XvfbServer>();
        // Static, because the toolkit may keep pointers to the arguments after this function
        // returns.
        static int argc = 1;
        static char name[] = "render_gui_test";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        // Failed toolkit assertions stop the run instead of waiting for a dialog.
        wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                              const wxString& msg) {
            std::fprintf(stderr, "%s:%d %s: assertion %s failed: %s\n", file.utf8_str().data(), line,
                         func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
            std::abort();
        });
        // A failure here returns from SetUp at once, so the loop stays null.
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit did not start (no display?)";
        wxTheApp->CallOnInit();
        wxInitAllImageHandlers();
        loop = std::make_unique<wxGUIEventLoop>();
        wxEventLoopBase::SetActive(loop.get());
    }
    void TearDown() override {
        pump(20);
        // Cleared before the loop is destroyed, so that the toolkit never holds a dangling active
        // loop.
        wxEventLoopBase::SetActive(nullptr);
        loop.reset();
        wxEntryCleanup();
        server.reset();
    }
    static std::string scratch() { return server ? server->scratch : std::string("/tmp"); }

private:
    // Static so that scratch() works without an instance; null before SetUp and after TearDown.
    static inline std::unique_ptr<XvfbServer> server;
    std::unique_ptr<wxGUIEventLoop> loop;
};

} // namespace morvik::render_test
