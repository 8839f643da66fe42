// Pictures into textures in a real GL context: the panel set with its reload and mirror rules,
// the badges, the upload's refusals, and the bitmap font's picture.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <thread>

#include "board_window_fixture.h"
#include "render/bitmap_font.h"
#include "render/pictures_ahead.h"
#include "render/solved_pictures.h"
#include "render/textures.h"

namespace morvik::render_test {
namespace {

namespace fs = std::filesystem;

class TexturesTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // A data folder of this test's own, so files can be changed and removed.
        data = WxEnvironment::scratch() + "/textures-data/";
        fs::remove_all(data);
        fs::copy(dataFolder(), data, fs::copy_options::recursive);
        open(3);
    }

    // Runs `work` with the canvas' GL context current (between drawing and the swap).
    void inContext(const std::function<void()>& work) {
        bool done = false;
        canvas()->beforeSwap = [&] {
            work();
            done = true;
        };
        canvas()->requestFrame();
        ASSERT_TRUE(pumpUntil([&] { return done; }));
        canvas()->beforeSwap = nullptr;
    }

    // A game state on the test's own data folder, reading cell pictures into `store`.
    void useOwnData(GameState& state, PictureStore& store, int size) {
        state.tempPath = data;
        state.cellPictureLoader = &store;
        state.switches.sounds = state.switches.music = false;
        state.newGame(static_cast<std::uint32_t>(size));
    }

    // The one message the player was shown since the last check.
    void expectOnlyMessage(const std::string& text) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], text);
        messages.clear();
    }

    // A panel set loaded whole from the test's own data, for a board of `size`.
    void loadPanelSet(GameState& state, PictureStore& store, PanelTextures& t, int size) {
        useOwnData(state, store, size);
        t.background = wxImage(8, 8);
        inContext([&] { ASSERT_TRUE(LoadPanelTextures(t, store, state)); });
    }

    static wxImage fileImage(const std::string& path) {
        wxImage image;
        EXPECT_TRUE(loadPicture(path, image)) << path;
        return image;
    }

    // The RGBA bytes of a texture of the current context.
    static std::vector<unsigned char> texturePixels(GLuint name, int& w, int& h) {
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        std::vector<unsigned char> rgba(std::size_t(w) * std::size_t(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    static bool samePixels(const wxImage& a, const wxImage& b) {
        if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
        const std::size_t n = std::size_t(a.GetWidth()) * std::size_t(a.GetHeight());
        return std::equal(a.GetData(), a.GetData() + 3 * n, b.GetData()) &&
               (!a.HasAlpha() || std::equal(a.GetAlpha(), a.GetAlpha() + n, b.GetAlpha()));
    }

    std::string data;
};

TEST_F(TexturesTest, PanelSetUploadsEveryPictureAndTheBadgeOfEachButton) {
    GameState state;
    PictureStore store;
    useOwnData(state, store, 5);
    PanelTextures t;
    t.background = wxImage(8, 8);
    bool loaded = false;
    inContext([&] { loaded = LoadPanelTextures(t, store, state); });
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(t.texturesLoaded);
    // Size 5 has six cell pictures: seven entries, the tile first.
    EXPECT_EQ(store.cellPictures.size(), 6u);
    EXPECT_EQ(t.panelCellTextures.size(), 7u);
    // The game badges are read when their game is played.
    EXPECT_TRUE(t.badgeTexturesByFile.empty());

    // The size-3 FIXED game's badge is "3f.png", uploaded as it is stored, once.
    const wxImage badge = fileImage(data + "3f.png");
    const std::uint64_t uploadsBefore = t.uploads;
    inContext([&] {
        const GLuint name = badgeOnFirstUse(t, "3f.png");
        EXPECT_EQ(badgeOnFirstUse(t, "3f.png"), name);
        int w = 0, h = 0;
        const auto rgba = texturePixels(name, w, h);
        ASSERT_EQ(w, badge.GetWidth());
        ASSERT_EQ(h, badge.GetHeight());
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 5) {
                const std::size_t k = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
                ASSERT_EQ(rgba[k], badge.GetRed(x, y));
                ASSERT_EQ(rgba[k + 3], badge.GetAlpha(x, y));
            }
    });
    EXPECT_EQ(t.uploads, uploadsBefore + 1);
    // Mirrored pictures are turned top to bottom at load; the others are kept as stored.
    EXPECT_TRUE(samePixels(store[Picture::HintSelected], fileImage(data + "hint-selected.png").Mirror(false)));
    EXPECT_TRUE(samePixels(store[Picture::HintOver], fileImage(data + "hint-over.png").Mirror(false)));
    EXPECT_TRUE(samePixels(store[Picture::HintSchedule], fileImage(data + "hint-schedule.png")));
    EXPECT_TRUE(samePixels(store[Picture::Tile], fileImage(data + "MV5/t1.png")));
}

// At scale 2 the store reads each picture's 2x one; a 2x picture the game cannot use leaves
// the ordinary picture in its place, which the panels then show magnified.
TEST_F(TexturesTest, TheTwiceSizeSetIsReadAtScaleTwoAndAnUnusableTwiceSizePictureFallsBack) {
    EXPECT_EQ(pictureSetFor(1.0), 1);
    EXPECT_EQ(pictureSetFor(1.25), 1);
    EXPECT_EQ(pictureSetFor(1.5), 2);
    EXPECT_EQ(pictureSetFor(2.0), 2);
    EXPECT_EQ(pictureSetFor(3.0), 2);
    EXPECT_EQ(doubleSizePath("/d/MV3/1.png"), "/d/MV3/1@2x.png");
    EXPECT_EQ(doubleSizePath("/d.x/font"), "/d.x/font@2x");

    const wxImage ordinary = fileImage(data + "MV5/1.png");
    const wxSize once = ordinary.GetSize(), twice(2 * once.x, 2 * once.y);
    ASSERT_EQ(fileImage(data + "MV5/1@2x.png").GetSize(), twice);
    struct Case {
        const char* what;
        std::function<void(const std::string& doubled)> spoil;
        int set;
        wxSize expected;
    };
    const Case cases[] = {
        {"scale 1 reads the ordinary picture", [](const std::string&) {}, 1, once},
        {"scale 2 reads the 2x picture", [](const std::string&) {}, 2, twice},
        {"a missing 2x picture", [](const std::string& f) { fs::remove(f); }, 2, once},
        {"a 2x picture that does not decode",
         [](const std::string& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "not a picture"; }, 2,
         once},
        {"a 2x picture of the wrong size",
         [&](const std::string& f) { fs::copy_file(data + "MV5/1.png", f, fs::copy_options::overwrite_existing); },
         2, once},
        {"a 2x picture without the alpha channel the upload needs",
         [&](const std::string& f) { ASSERT_TRUE(wxImage(twice.x, twice.y).SaveFile(f, wxBITMAP_TYPE_PNG)); }, 2,
         once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        fs::copy(dataFolder(), data, fs::copy_options::recursive);
        c.spoil(data + "MV5/1@2x.png");
        GameState state;
        PictureStore store;
        store.pictureSet = c.set;
        useOwnData(state, store, 5);
        ASSERT_EQ(store.cellPictures.size(), 6u);
        PanelTextures t;
        t.background = wxImage(8, 8);
        bool loaded = false;
        inContext([&] { loaded = LoadPanelTextures(t, store, state); });
        ASSERT_TRUE(loaded);
        EXPECT_EQ(store.cellPictures[0].GetSize(), c.expected);
        inContext([&] {
            int w = 0, h = 0;
            texturePixels(t.panelCellTextures[1], w, h);
            EXPECT_EQ(wxSize(w, h), c.expected) << "the texture of the cell";
        });
        // Every other picture of the store is read from the same set.
        const wxSize tile = fileImage(data + "MV5/t1.png").GetSize();
        EXPECT_EQ(store[Picture::Tile].GetWidth(), c.set == 2 ? 2 * tile.x : tile.x);
    }
    // Without its ordinary picture a cell value ends the list at either scale.
    fs::remove(data + "MV5/3.png");
    GameState state;
    PictureStore store;
    store.pictureSet = 2;
    useOwnData(state, store, 5);
    EXPECT_EQ(store.cellPictures.size(), 2u);
    wxImage image;
    EXPECT_FALSE(loadPicture(data + "MV5/3.png", image, 2));
}

// The main window's pictures are decoded on a worker thread while the start screen idles: each
// is the picture the store would have decoded itself (in the set of the scale, mirrored where
// the textures want it), and the window's own loads take every one of them.
TEST_F(TexturesTest, PicturesDecodedAheadAreTheStoresOwnAndTheMainWindowTakesEachOfThem) {
    auto waitForWorker = [] {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!picturesAhead().finished() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        return picturesAhead().finished();
    };
    for (const int set : {1, 2}) {
        SCOPED_TRACE("picture set " + std::to_string(set));
        GameState state;
        state.tempPath = data;
        state.boardSize = 5;
        const std::vector<PictureRequest> requests = mainWindowPictures(state);
        picturesAhead().start(requests, set);
        ASSERT_TRUE(waitForWorker());
        EXPECT_EQ(picturesAhead().picturesHeld(), requests.size()) << "every picture of the data set decodes";
        for (const PictureRequest& request : requests) {
            SCOPED_TRACE(request.path);
            wxImage own, taken;
            ASSERT_TRUE(decodePicture(request.path, own, set));
            if (request.mirrored) own = own.Mirror(false);
            ASSERT_TRUE(request.mirrored ? loadMirroredPicture(request.path, taken, set)
                                         : loadPicture(request.path, taken, set));
            EXPECT_EQ(taken.HasAlpha(), own.HasAlpha());
            EXPECT_TRUE(samePixels(taken, own));
        }
        const wxSize tile = fileImage(data + "MV5/t1.png").GetSize();
        wxImage taken;
        picturesAhead().start(requests, set);
        ASSERT_TRUE(loadPicture(data + "MV5/t1.png", taken, set));
        EXPECT_EQ(taken.GetSize(), set == 2 ? wxSize(2 * tile.x, 2 * tile.y) : tile);
        ASSERT_TRUE(waitForWorker());

        // The window's own loads: its cell pictures, the panels' and board's pictures, the
        // badges, the background and the font. Nothing decoded ahead is left over.
        PictureStore store;
        store.pictureSet = set;
        useOwnData(state, store, 5);
        PanelTextures t;
        t.background = wxImage(8, 8);
        inContext([&] { ASSERT_TRUE(LoadPanelTextures(t, store, state)); });
        wxImage background, font;
        ASSERT_TRUE(loadMirroredPicture(state.dataPath(false) + "background.png", background, set));
        ASSERT_TRUE(loadPicture(state.dataPath(true) + "font.png", font, set));
        EXPECT_EQ(picturesAhead().picturesHeld(), 0u);
        picturesAhead().stop();
    }
}

// Pictures are turned top to bottom in place (no second copy of a background's pixels): the
// result is the toolkit's mirror, colour and alpha, and a copy sharing the pixels stays as it was.
TEST_F(TexturesTest, APictureTurnedOverInPlaceIsItsMirrorAndLeavesItsCopiesAlone) {
    for (const char* file : {"MV5/1.png", "MV5/background.png"}) {
        SCOPED_TRACE(file);
        wxImage picture = fileImage(data + file);
        ASSERT_TRUE(picture.IsOk());
        const wxImage copy = picture;
        const wxImage mirrored = picture.Mirror(false);
        flipTopToBottom(picture);
        EXPECT_TRUE(samePixels(picture, mirrored));
        EXPECT_TRUE(samePixels(copy, fileImage(data + file)));
    }
}

// The window's first load goes a step a frame; it ends as the whole load ends, and a size
// changed between its steps leaves the textures of the size read, which then show as stale.
TEST_F(TexturesTest, TheFirstLoadInStepsEndsAsTheWholeLoad) {
    GameState wholeState, steppedState;
    PictureStore wholeStore, steppedStore;
    useOwnData(wholeState, wholeStore, 5);
    useOwnData(steppedState, steppedStore, 5);
    PanelTextures whole, stepped;
    whole.background = stepped.background = wxImage(8, 8);
    inContext([&] { ASSERT_TRUE(LoadPanelTextures(whole, wholeStore, wholeState)); });
    std::vector<PanelLoadStep> steps;
    inContext([&] {
        for (int k = 0; k < 5 && (steps.empty() || steps.back() == PanelLoadStep::More); ++k)
            steps.push_back(LoadPanelTexturesStep(stepped, steppedStore, steppedState));
    });
    EXPECT_EQ(steps, (std::vector{PanelLoadStep::More, PanelLoadStep::More, PanelLoadStep::Done}));
    EXPECT_TRUE(stepped.texturesLoaded);
    EXPECT_EQ(stepped.uploads, whole.uploads);
    EXPECT_EQ(stepped.panelCellTextures.size(), whole.panelCellTextures.size());
    EXPECT_EQ(stepped.sizeFolder, steppedState.dataPath(false));
    inContext([&] {
        int w = 0, h = 0, w2 = 0, h2 = 0;
        EXPECT_EQ(texturePixels(stepped.hintStepTextures[0], w, h), texturePixels(whole.hintStepTextures[0], w2, h2));
        EXPECT_EQ(texturePixels(stepped.panelCellTextures[3], w, h), texturePixels(whole.panelCellTextures[3], w2, h2));
    });
    // A later load (another size) goes whole in one call.
    steppedState.newGame(7);
    inContext([&] { EXPECT_EQ(LoadPanelTexturesStep(stepped, steppedStore, steppedState), PanelLoadStep::Done); });
    EXPECT_EQ(stepped.sizeFolder, steppedState.dataPath(false));

    // The size changes after the first step: the pictures read are uploaded, under their own folder.
    GameState movedState;
    PictureStore movedStore;
    useOwnData(movedState, movedStore, 5);
    PanelTextures moved;
    moved.background = wxImage(8, 8);
    const std::string readFrom = movedState.dataPath(false);
    inContext([&] {
        ASSERT_EQ(LoadPanelTexturesStep(moved, movedStore, movedState), PanelLoadStep::More);
        movedState.newGame(7);
        EXPECT_EQ(LoadPanelTexturesStep(moved, movedStore, movedState), PanelLoadStep::More);
        EXPECT_EQ(LoadPanelTexturesStep(moved, movedStore, movedState), PanelLoadStep::Done);
    });
    EXPECT_EQ(moved.sizeFolder, readFrom);
    EXPECT_NE(moved.sizeFolder, movedState.dataPath(false));

    // A picture that does not load ends the first step; nothing counts as loaded.
    fs::remove(data + "hint-schedule.png");
    GameState brokenState;
    PictureStore brokenStore;
    useOwnData(brokenState, brokenStore, 5);
    PanelTextures broken;
    broken.background = wxImage(8, 8);
    inContext([&] { EXPECT_EQ(LoadPanelTexturesStep(broken, brokenStore, brokenState), PanelLoadStep::Failed); });
    EXPECT_FALSE(broken.texturesLoaded);
    expectOnlyMessage("Problem loading 'hint-schedule.png'");
}

// The pictures shown only when the player asks (the statistics, the bonus and tournament
// panels, the chooser's highlight) are neither decoded nor uploaded with the others: each is
// read and uploaded the first time it is drawn, once.
TEST_F(TexturesTest, PicturesShownOnDemandAreUploadedAtTheirFirstUse) {
    GameState state;
    PictureStore store;
    PanelTextures t;
    loadPanelSet(state, store, t, 3);
    EXPECT_FALSE(store[Picture::Stat].IsOk()) << "not decoded with the others";
    EXPECT_EQ(t.onFirstUse.size(), 9u);
    const std::uint64_t uploadsBefore = t.uploads;
    inContext([&] {
        int w = 0, h = 0;
        texturePixels(t.statTexture, w, h);
        EXPECT_EQ(w, 0) << "nothing uploaded yet";
        EXPECT_EQ(pictureOnFirstUse(t, t.statTexture), t.statTexture);
        const std::vector<unsigned char> uploaded = texturePixels(t.statTexture, w, h);
        const wxImage picture = fileImage(data + "stat.png").Mirror(false);
        ASSERT_EQ(wxSize(w, h), picture.GetSize());
        const std::size_t middle = (std::size_t(h / 2) * std::size_t(w) + std::size_t(w / 2));
        EXPECT_EQ(uploaded[4 * middle], picture.GetData()[3 * middle]);
        EXPECT_EQ(uploaded[4 * middle + 3], picture.GetAlpha()[middle]);
        // Once uploaded it is an ordinary texture: no second upload.
        EXPECT_EQ(pictureOnFirstUse(t, t.statTexture), t.statTexture);
        EXPECT_EQ(pictureOnFirstUse(t, t.hintStepTextures[0]), t.hintStepTextures[0]);
    });
    EXPECT_EQ(t.uploads, uploadsBefore + 1);
    EXPECT_EQ(t.onFirstUse.size(), 8u);

    // A picture gone by its first use is reported once; the panel draws on without it.
    fs::remove(data + "bonus.png");
    inContext([&] {
        pictureOnFirstUse(t, t.bonusTextures[0]);
        pictureOnFirstUse(t, t.bonusTextures[0]);
    });
    expectOnlyMessage("Problem loading 'bonus.png'");
}

// The flash's pictures: not read with the others, decoded on the worker when a win asks for
// them (the board asks each frame and gets nothing until then), replaced by the other game
// type's pair, let go, and a missing one reported once without asking again.
TEST_F(TexturesTest, TheSolvedPicturesAreReadWhenAWinShowsThemAndLetGoAfter) {
    GameState state;
    PictureStore store;
    useOwnData(state, store, 3);
    ASSERT_TRUE(store.loadCommonPictures(state));
    EXPECT_FALSE(store[Picture::Solved0].IsOk()) << "not read with the others";
    for (const PictureRequest& request : mainWindowPictures(state))
        EXPECT_EQ(request.path.find("EQ"), std::string::npos) << request.path << " is not decoded ahead";

    SolvedPictures solved;
    auto askUntilDecoded = [&](bool zen) {
        const std::array<GLuint, 2>* pair = nullptr;
        for (int frame = 0; frame < 100000; ++frame) {
            inContext([&] { pair = solved.pair(zen, data, 1); });
            if (!solved.waiting()) break;
        }
        return pair;
    };
    auto expectPair = [&](const std::array<GLuint, 2>* pair, const char* first, const char* second) {
        ASSERT_NE(pair, nullptr);
        inContext([&] {
            for (std::size_t k = 0; k < 2; ++k) {
                int w = 0, h = 0;
                const std::vector<unsigned char> uploaded = texturePixels((*pair)[k], w, h);
                const wxImage picture = fileImage(data + (k == 0 ? first : second));
                ASSERT_EQ(wxSize(w, h), picture.GetSize()) << k;
                const std::size_t middle = std::size_t(h / 2) * std::size_t(w) + std::size_t(w / 3);
                EXPECT_EQ(uploaded[4 * middle + 1], picture.GetData()[3 * middle + 1]) << k;
                EXPECT_EQ(uploaded[4 * middle + 3], picture.GetAlpha()[middle]) << k;
            }
        });
    };
    expectPair(askUntilDecoded(false), "EQ0.png", "EQ1.png");
    EXPECT_EQ(solved.uploads, 2u);
    // Asked again, the same textures: nothing read twice.
    const std::array<GLuint, 2> first = solved.names;
    inContext([&] { EXPECT_EQ(solved.pair(false, data, 1), &solved.names); });
    EXPECT_EQ(solved.names, first);
    EXPECT_EQ(solved.uploads, 2u);

    expectPair(askUntilDecoded(true), "ZenEQ0.png", "ZenEQ1.png");
    EXPECT_EQ(solved.uploads, 4u);
    inContext([&] { solved.release(); });
    EXPECT_FALSE(solved.held());
    EXPECT_EQ(solved.names, (std::array<GLuint, 2>{}));
    EXPECT_TRUE(messages.empty());

    fs::remove(data + "EQ1.png");
    EXPECT_EQ(askUntilDecoded(false), nullptr);
    inContext([&] { EXPECT_EQ(solved.pair(false, data, 1), nullptr); });
    EXPECT_FALSE(solved.waiting());
    expectOnlyMessage("Problem loading 'EQ1.png'");
}

TEST_F(TexturesTest, RebuildAfterASizeChangeRereadsTheSizeFolderButNotTheCommonPictures) {
    GameState state;
    PictureStore store;
    PanelTextures t;
    loadPanelSet(state, store, t, 3);
    const wxImage hintBefore = store[Picture::HintSchedule];

    // The common picture changes on disk; the next size brings its own tile.
    fs::copy_file(data + "bonus.png", data + "hint-schedule.png", fs::copy_options::overwrite_existing);
    state.newGame(7);
    inContext([&] { ASSERT_TRUE(LoadPanelTextures(t, store, state)); });
    EXPECT_TRUE(samePixels(store[Picture::HintSchedule], hintBefore));
    EXPECT_TRUE(samePixels(store[Picture::Tile], fileImage(data + "MV7/t1.png")));
    EXPECT_TRUE(samePixels(store[Picture::Mark2], fileImage(data + "MV7/mark2.png")));
    EXPECT_EQ(t.panelCellTextures.size(), 9u);
}

// The store keeps paths, not pixels: a new list of the same files decodes nothing, and the
// pictures released after their upload are decoded again from their files when asked for.
TEST_F(TexturesTest, TheStoreDecodesASizeOnceAndAgainOnlyAfterReleasingItsPixels) {
    GameState state;
    PictureStore store;
    useOwnData(state, store, 5);
    ASSERT_TRUE(store.loadSizePictures(state));
    EXPECT_GT(store.pixelBytes(), 0u);
    store.releasePixels();
    EXPECT_EQ(store.pixelBytes(), 0u);
    ASSERT_EQ(store.cellPicturePaths().size(), 6u);

    state.newGame(5);
    EXPECT_EQ(store.pixelBytes(), 0u) << "the same files again: nothing decoded";
    EXPECT_EQ(store.cellPictures.size(), 6u);

    ASSERT_TRUE(store.loadSizePictures(state));
    EXPECT_TRUE(samePixels(store.cellPictures[5], fileImage(data + "MV5/6.png")));
    EXPECT_TRUE(samePixels(store[Picture::Mark3], fileImage(data + "MV5/mark3.png")));

    // Another size decodes its own list at once; its paths replace the old ones.
    state.newGame(7);
    ASSERT_EQ(store.cellPicturePaths().size(), 8u);
    EXPECT_NE(store.cellPicturePaths()[0].find("MV7"), std::string::npos);
    EXPECT_TRUE(samePixels(store.cellPictures[0], fileImage(data + "MV7/1.png")));
}

// The board canvas and the panel canvas both read the common pictures before their first
// upload: the second read takes the pixels the first left, until they are released.
TEST_F(TexturesTest, TheCommonPicturesAreDecodedOnceForBothCanvases) {
    GameState state;
    PictureStore store;
    useOwnData(state, store, 3);
    ASSERT_TRUE(store.loadCommonPictures(state));
    const wxImage hint = store[Picture::HintSchedule];
    fs::remove(data + "hint-schedule.png");
    EXPECT_TRUE(store.loadCommonPictures(state)) << "nothing read again";
    EXPECT_TRUE(samePixels(store[Picture::HintSchedule], hint));
    store.releasePixels();
    EXPECT_FALSE(store.loadCommonPictures(state)) << "released pixels are read from the file again";
    expectOnlyMessage("Problem loading 'hint-schedule.png'");
}

TEST_F(TexturesTest, AMissingPictureIsReportedByNameAndTheLoadStops) {
    GameState state;
    PictureStore store;
    useOwnData(state, store, 5);
    fs::remove(data + "MV5/hidden.png");
    PanelTextures t;
    t.background = wxImage(8, 8);
    bool loaded = true;
    inContext([&] { loaded = LoadPanelTextures(t, store, state); });
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(t.texturesLoaded);
    expectOnlyMessage("Problem loading 'hidden.png'");
}

TEST_F(TexturesTest, BadgesAreReadAtTheirFirstUseAndAMissingLargeSizeOneIsSkippedQuietly) {
    GameState state;
    PictureStore store;
    PanelTextures t;
    loadPanelSet(state, store, t, 3);
    // An older data set without the size-13 ZEN badge still plays: no message, and the game
    // badge then shows the size-3 one. A missing badge of a choice button is reported, once.
    fs::remove(data + "13z.png");
    fs::remove(data + "5h.png");
    inContext([&] {
        EXPECT_EQ(badgeOnFirstUse(t, "13z.png"), 0u);
        EXPECT_EQ(badgeOnFirstUse(t, "13z.png"), 0u);
    });
    EXPECT_TRUE(messages.empty());
    inContext([&] {
        EXPECT_EQ(badgeOnFirstUse(t, "5h.png"), 0u);
        EXPECT_EQ(badgeOnFirstUse(t, "5h.png"), 0u);
    });
    expectOnlyMessage("Problem loading '5h.png'");
    for (const char* file : {"11b.png", "11T.png", "13h.png", "13T.png", "7T.png"}) {
        const wxImage badge = fileImage(data + file);
        inContext([&] {
            int w = 0, h = 0;
            const auto rgba = texturePixels(badgeOnFirstUse(t, file), w, h);
            ASSERT_EQ(w, badge.GetWidth()) << file;
            ASSERT_EQ(h, badge.GetHeight()) << file;
            const std::size_t k = (std::size_t(h / 3) * std::size_t(w) + std::size_t(w / 2)) * 4;
            EXPECT_EQ(rgba[k + 3], badge.GetAlpha(w / 2, h / 3)) << file;
            EXPECT_EQ(rgba[k], badge.GetRed(w / 2, h / 3)) << file;
        });
    }
    EXPECT_EQ(t.badgeTexturesByFile.size(), 7u);
}

TEST_F(TexturesTest, UploadRefusesPicturesItCannotUse) {
    wxImage opaque(4, 4);  // no alpha channel
    wxImage withAlpha(4, 4);
    withAlpha.InitAlpha();
    inContext([&] {
        GLuint name = 0;
        glGenTextures(1, &name);
        EXPECT_FALSE(UploadTexture(wxImage(), name, TextureFormat::RGB));
        EXPECT_FALSE(UploadTexture(opaque, name, TextureFormat::RGBA));
        EXPECT_TRUE(UploadTexture(opaque, name, TextureFormat::RGB));
        EXPECT_TRUE(UploadTexture(withAlpha, name, TextureFormat::RGBA));
        EXPECT_FALSE(UploadTexture(opaque, name, TextureFormat::GreyAlpha));
        EXPECT_TRUE(UploadTexture(withAlpha, name, TextureFormat::GreyAlpha));
        glDeleteTextures(1, &name);
    });
    // Refusing a picture without alpha is silent: its caller reports the failure.
    EXPECT_TRUE(messages.empty());
}

// The font is kept as grey and alpha: drawn tinted and blended over a colour, it gives the
// very pixels its RGBA upload gives.
TEST_F(TexturesTest, AGreyPictureKeptAsGreyAndAlphaDrawsAsItsRGBAUpload) {
    const wxImage font = fileImage(data + "font.png");
    EXPECT_TRUE(isGreyPicture(font));
    wxImage tinted = font.Copy();
    tinted.SetRGB(3, 3, 10, 20, 30);
    EXPECT_FALSE(isGreyPicture(tinted));
    EXPECT_FALSE(isGreyPicture(wxImage()));

    auto drawn = [&](TextureFormat format) {
        std::vector<unsigned char> pixels(64 * 64 * 4);
        inContext([&] {
            GLuint name = 0;
            glGenTextures(1, &name);
            ASSERT_TRUE(UploadTexture(font, name, format));
            if (format == TextureFormat::GreyAlpha) {
                GLint stored = 0;
                glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &stored);
                EXPECT_EQ(stored, GL_LUMINANCE8_ALPHA8);
            }
            glViewport(0, 0, 64, 64);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glClearColor(0.2f, 0.7f, 0.4f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_TEXTURE_2D);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            glColor4d(0.9, 0.5, 0.3, 0.8);
            // A corner of the glyph sheet, magnified: edges of the glyphs land between pixels.
            glBegin(GL_QUADS);
            glTexCoord2d(0, 0.75), glVertex2d(-1, -1);
            glTexCoord2d(0.25, 0.75), glVertex2d(1, -1);
            glTexCoord2d(0.25, 1), glVertex2d(1, 1);
            glTexCoord2d(0, 1), glVertex2d(-1, 1);
            glEnd();
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            glDeleteTextures(1, &name);
        });
        return pixels;
    };
    const std::vector<unsigned char> asRGBA = drawn(TextureFormat::RGBA);
    const std::vector<unsigned char> asGrey = drawn(TextureFormat::GreyAlpha);
    EXPECT_EQ(asGrey, asRGBA);
    bool varied = false;
    for (std::size_t p = 4; p < asRGBA.size(); p += 4) varied = varied || !std::equal(&asRGBA[p], &asRGBA[p] + 4, &asRGBA[0]);
    EXPECT_TRUE(varied) << "the corner drawn holds glyphs";
}

TEST_F(TexturesTest, FontReportsAMissingPictureAndLoadsOnceItIsBack) {
    GameState state;
    state.tempPath = data;
    fs::rename(data + "font.png", data + "font.hidden");
    BitmapFont font(state);
    inContext([&] {
        // Frame after frame: told once.
        for (int frame = 0; frame < 3; ++frame) font.DrawString("00:01:02");
    });
    EXPECT_FALSE(font.loaded);
    expectOnlyMessage("Problem loading 'font.png'");

    fs::rename(data + "font.hidden", data + "font.png");
    inContext([&] {
        glPushMatrix();
        font.DrawString("MOVES");
        glPopMatrix();
    });
    EXPECT_TRUE(font.loaded);
    EXPECT_NE(font.glyphTexture, 0u);
}

} // namespace
} // namespace morvik::render_test
