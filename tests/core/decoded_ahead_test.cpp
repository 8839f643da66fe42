// The worker that decodes pictures ahead: what a caller takes is what it would have decoded
// itself, it waits for a picture the worker has not reached, and neither a data folder that
// goes nor an owner that goes while the worker runs breaks anything (run under ASan too).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <thread>

#include "core/decoded_ahead.h"
#include "support/temp_dir.h"

namespace morvik {
namespace {

namespace fs = std::filesystem;

// The "decoded" picture of a file: its text, marked with the set and reversed when mirrored.
bool readPicture(const PictureRequest& request, int set, std::string& picture) {
    std::ifstream file(request.path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf() << "@" << set;
    picture = text.str();
    if (request.mirrored) std::reverse(picture.begin(), picture.end());
    return true;
}

// Waits, with a generous limit, for `done`.
// A reader that waits until the test opens the gate, so the worker stands still before its
// first picture for as long as the test needs.
DecodedAhead<std::string>::Decode readAfter(std::shared_future<void> opened) {
    return [opened](const PictureRequest& request, int set, std::string& picture) {
        opened.wait();
        return readPicture(request, set, picture);
    };
}

template <class Condition> bool eventually(Condition done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

class DecodedAheadTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const fs::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    test::TempDir folder{"morvik-decoded-ahead"};
};

TEST_F(DecodedAheadTest, TakesWhatTheCallerWouldDecodeItselfForEachRequestAndSet) {
    const std::string a = write("a.png", "first"), b = write("b.png", "second");
    const std::string missing = (folder.path() / "none.png").string();
    const std::vector<PictureRequest> batch = {{a}, {a, true}, {b}, {missing}};
    for (const int set : {1, 2}) {
        DecodedAhead<std::string> ahead(readPicture);
        ahead.start(batch, set);
        for (const PictureRequest& request : batch) {
            SCOPED_TRACE(request.path + (request.mirrored ? " mirrored" : "") + " set " + std::to_string(set));
            std::string own, taken;
            const bool decodes = readPicture(request, set, own);
            EXPECT_EQ(ahead.take(request, set, taken), decodes);
            if (decodes) {
                EXPECT_EQ(taken, own);
            }
            // Taken once: a second reader decodes for itself.
            EXPECT_FALSE(ahead.take(request, set, taken));
        }
        std::string picture;
        EXPECT_FALSE(ahead.take({b}, 3 - set, picture)) << "a picture of the other set";
        EXPECT_FALSE(ahead.take({write("c.png", "third")}, set, picture)) << "a picture the batch does not name";
    }
}

TEST_F(DecodedAheadTest, ATakeWaitsForAPictureTheWorkerHasNotReachedYet) {
    const std::string a = write("a.png", "first"), b = write("b.png", "second");
    std::promise<void> gate;
    DecodedAhead<std::string> ahead(readAfter(gate.get_future().share()));
    ahead.start({{a}, {b}}, 1);
    std::thread opener([&gate] { gate.set_value(); });
    std::string picture;
    EXPECT_TRUE(ahead.take({b}, 1, picture));
    EXPECT_EQ(picture, "second@1");
    opener.join();
}

TEST_F(DecodedAheadTest, ANewBatchDropsThePicturesOfTheOneBeforeAndReportsItsEnd) {
    const std::string a = write("a.png", "first"), b = write("b.png", "second"), c = write("c.png", "third");
    DecodedAhead<std::string> ahead(readPicture);
    std::promise<void> firstDone;
    ahead.start({{a}, {b}}, 1, [&firstDone] { firstDone.set_value(); });
    ASSERT_EQ(firstDone.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(ahead.picturesHeld(), 2u);

    ahead.start({{c}}, 1);
    ASSERT_TRUE(eventually([&] { return ahead.finished(); }));
    EXPECT_EQ(ahead.picturesHeld(), 1u);
    std::string picture;
    EXPECT_FALSE(ahead.take({a}, 1, picture));
    EXPECT_TRUE(ahead.take({c}, 1, picture));
    EXPECT_EQ(picture, "third@1");

    ahead.stop();
    EXPECT_EQ(ahead.picturesHeld(), 0u);
    EXPECT_FALSE(ahead.take({c}, 1, picture));
}

// What one window left over is dropped, but never a batch asked for since and still running.
TEST_F(DecodedAheadTest, LeftoversAreDroppedOnlyOnceTheBatchIsThrough) {
    const std::string a = write("a.png", "first"), b = write("b.png", "second");
    std::promise<void> gate;
    DecodedAhead<std::string> ahead(readAfter(gate.get_future().share()));
    ahead.start({{a}, {b}}, 1);
    ahead.dropIfFinished();
    gate.set_value();
    std::string picture;
    EXPECT_TRUE(ahead.take({b}, 1, picture)) << "the running batch stayed";
    ASSERT_TRUE(ahead.finished());
    EXPECT_EQ(ahead.picturesHeld(), 1u);
    ahead.dropIfFinished();
    EXPECT_EQ(ahead.picturesHeld(), 0u);
    EXPECT_FALSE(ahead.take({a}, 1, picture));
}

TEST_F(DecodedAheadTest, TheDataFolderGoingWhileTheWorkerRunsLeavesOnlyWholePicturesOrNone) {
    std::vector<PictureRequest> batch;
    for (int k = 0; k < 300; ++k) batch.push_back({write(std::to_string(k) + ".png", std::string(4096, char('a' + k % 26)))});
    DecodedAhead<std::string> ahead(readPicture);
    ahead.start(batch, 1);
    fs::remove_all(folder.path());
    for (std::size_t k = 0; k < batch.size(); ++k) {
        std::string picture;
        if (ahead.take(batch[k], 1, picture)) {
            EXPECT_EQ(picture, std::string(4096, char('a' + k % 26)) + "@1") << k;
        }
    }
    EXPECT_TRUE(ahead.finished());
}

TEST_F(DecodedAheadTest, AnOwnerThatGoesWhileAPictureIsDecodingWaitsForIt) {
    std::vector<PictureRequest> batch;
    for (int k = 0; k < 50; ++k) batch.push_back({write(std::to_string(k) + ".png", "picture")});
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> decoding{0};
    auto ahead = std::make_unique<DecodedAhead<std::string>>(
        [opened, &decoding](const PictureRequest& request, int set, std::string& picture) {
            ++decoding;
            opened.wait();
            return readPicture(request, set, picture);
        });
    std::atomic<int> ends{0};
    ahead->start(batch, 1, [&ends] { ++ends; });
    ASSERT_TRUE(eventually([&] { return decoding > 0; }));
    std::thread opener([&gate] { gate.set_value(); });
    ahead.reset();
    opener.join();
    // The worker stopped after the picture it was decoding; its end is reported only for a
    // batch it got through.
    EXPECT_LE(ends.load(), 1);
    if (ends.load() == 1) {
        EXPECT_EQ(decoding.load(), 50);
    }
}

} // namespace
} // namespace morvik
