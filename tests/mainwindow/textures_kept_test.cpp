// The main window's textures: one set for both canvases, kept through every new board of the
// same size, made again (for that size only) when the size changes, and no decoded picture kept
// once it is a texture.
#include <functional>

#include "main_window_fixture.h"

namespace morvik::mainwindow_test {
namespace {

class TexturesKeptTest : public MainWindowTest {
protected:
    // Runs `work` with the canvas' context current, before its next frame is shown.
    template <typename Canvas>
    void inContextOf(Canvas* canvas, const std::function<void()>& work) {
        bool done = false;
        canvas->beforeSwap = [&] {
            work();
            done = true;
        };
        canvas->requestFrame();
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        canvas->beforeSwap = nullptr;
    }

    // Whether the texture `name`, read in the current context, holds the picture of `path`.
    static ::testing::AssertionResult holdsPicture(GLuint name, const std::string& path) {
        wxImage picture;
        if (!loadPicture(path, picture)) return ::testing::AssertionFailure() << "cannot read " << path;
        int w = 0, h = 0;
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        if (w != picture.GetWidth() || h != picture.GetHeight())
            return ::testing::AssertionFailure() << "texture " << w << "x" << h << ", picture " << picture.GetWidth()
                                                 << "x" << picture.GetHeight();
        std::vector<unsigned char> rgba(std::size_t(w) * std::size_t(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
                if (p[0] != picture.GetRed(x, y) || p[1] != picture.GetGreen(x, y) || p[2] != picture.GetBlue(x, y))
                    return ::testing::AssertionFailure() << "differs at " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    }

    // Waits until both canvases have drawn the board as it is now.
    void waitForBothCanvases() {
        const auto boardFrames = board()->framesDrawn, panelFrames = back()->framesDrawn;
        ASSERT_TRUE(pumpUntil([&] {
            return board()->texturesReady() && board()->framesDrawn > boardFrames && back()->framesDrawn > panelFrames;
        }));
    }
};

TEST_F(TexturesKeptTest, NewBoardsOfTheSameSizeKeepEveryTextureAndTheFadeASizeChangeLoadsOnlyThatSize) {
    const BoardTextures& shared = board()->textures;
    const PanelTextures& panels = back()->panelResources.textures;
    // One set: the panels draw the board's pictures with the board's names.
    EXPECT_EQ(panels.panelCellTextures, shared.cellTextures);
    EXPECT_EQ(panels.panelMarkTextures, shared.markTextures);
    EXPECT_EQ(panels.yinYangTexture, shared.yinYangTexture);
    EXPECT_EQ(window->pictures.pixelBytes(), 0u) << "the decoded pictures went once uploaded";

    const std::vector<GLuint> cellNames = shared.cellTextures;
    const GLuint background = panels.backgroundTexture;
    const std::uint64_t boardUploads = shared.uploads, panelUploads = panels.uploads;
    ASSERT_GT(boardUploads, 0u);
    ASSERT_GT(panelUploads, 0u);
    const struct {
        const char* what;
        std::function<void()> change;
    } sameSize[] = {
        {"a new game of the same size", [&] { app.runCommand(CMD_NEW_GAME_3); }},
        {"a restart", [&] { app.game.restart(); }},
        {"the next game, as a click after a win starts it", [&] { app.game.startNextGame(); }},
    };
    for (const auto& c : sameSize) {
        SCOPED_TRACE(c.what);
        c.change();
        waitForBothCanvases();
        EXPECT_EQ(shared.uploads, boardUploads) << "no picture uploaded for the board";
        EXPECT_EQ(panels.uploads, panelUploads) << "no picture uploaded for the panels";
        EXPECT_EQ(shared.cellTextures, cellNames);
        EXPECT_EQ(panels.backgroundTexture, background);
        EXPECT_GT(back()->fade.y, 0.99) << "the panels do not fade in again";
        EXPECT_EQ(window->pictures.pixelBytes(), 0u) << "nothing decoded";
    }

    // Another size loads its own pictures, into both canvases' views of the one set.
    app.runCommand(CMD_NEW_GAME_5);
    waitForBothCanvases();
    settle();
    ASSERT_EQ(app.game.boardSize, 5u);
    EXPECT_GT(shared.uploads, boardUploads);
    EXPECT_EQ(shared.sizeFolder, app.game.dataPath(false));
    EXPECT_EQ(shared.cellTextures.size(), window->pictures.cellPicturePaths().size() + 1);
    EXPECT_EQ(panels.panelCellTextures, shared.cellTextures);
    EXPECT_EQ(window->pictures.pixelBytes(), 0u) << "the new size's pictures went once uploaded";
    const std::string folder = app.game.dataPath(false);
    for (auto* canvas : {static_cast<wxGLCanvas*>(board()), static_cast<wxGLCanvas*>(back())}) {
        SCOPED_TRACE(canvas == board() ? "in the board's context" : "in the panels' context");
        auto check = [&] {
            EXPECT_TRUE(holdsPicture(shared.cellTextures[1], folder + "1.png"));
            EXPECT_TRUE(holdsPicture(shared.cellTextures[6], folder + "6.png"));
            EXPECT_TRUE(holdsPicture(shared.cellTextures[0], folder + "t1.png"));
            EXPECT_TRUE(holdsPicture(shared.markTextures[2], folder + "mark2.png"));
        };
        if (canvas == board()) inContextOf(board(), check);
        else inContextOf(back(), check);
    }
    // And back: that size's pictures again, drawn from the new names.
    const std::uint64_t atFive = shared.uploads;
    app.runCommand(CMD_NEW_GAME_3);
    waitForBothCanvases();
    EXPECT_GT(shared.uploads, atFive);
    inContextOf(back(), [&] { EXPECT_TRUE(holdsPicture(shared.cellTextures[1], app.game.dataPath(false) + "1.png")); });
}

} // namespace
} // namespace morvik::mainwindow_test
