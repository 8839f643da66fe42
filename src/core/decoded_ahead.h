#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace morvik {

// A picture a window is going to read: its file and whether it is flipped top to bottom after
// decoding (as the textures want it).
struct PictureRequest {
    std::string path;
    bool mirrored = false;
    bool operator==(const PictureRequest&) const = default;
};

// Pictures decoded ahead of need on a worker thread: while one window idles, the pictures of
// the window or board size that comes next are decoded, and reading them later only takes
// them from here. `Picture` is the decoded form; `decode` runs on the worker thread and must
// touch nothing but the picture it makes.
template <class Picture> class DecodedAhead {
public:
    using Decode = std::function<bool(const PictureRequest&, int pictureSet, Picture&)>;

    explicit DecodedAhead(Decode decode) : decode(std::move(decode)) {}
    DecodedAhead(const DecodedAhead&) = delete;
    DecodedAhead& operator=(const DecodedAhead&) = delete;
    // Stops the worker first: it never outlives the pictures' owner.
    ~DecodedAhead() { stop(); }

    // Decodes the pictures in the picture set `pictureSet`, in their order. A batch still
    // running is stopped first, and pictures of it not taken are dropped. `whenDone` runs on the
    // worker thread once every picture of the batch is decoded, never for a batch stopped
    // before; it must not stop or start this object.
    void start(std::vector<PictureRequest> pictures, int pictureSet, std::function<void()> whenDone = {}) {
        stop();
        std::lock_guard lock(mutex);
        batch = std::move(pictures);
        set = pictureSet;
        finishedWork = std::move(whenDone);
        done = 0;
        stopping = false;
        worker = std::thread([this] { work(); });
    }

    // Moves the picture asked for into `picture` when the batch names it and it decoded,
    // waiting for the worker to get to it. False at once for a picture the batch does not name
    // (or another set), and false for one that did not decode: the caller then decodes it
    // itself and reports what fails in its own words. A picture is taken once.
    bool take(const PictureRequest& request, int pictureSet, Picture& picture) {
        std::unique_lock lock(mutex);
        if (pictureSet != set) return false;
        const auto named = std::find(batch.begin(), batch.end(), request);
        if (named == batch.end()) return false;
        const std::size_t index = std::size_t(named - batch.begin());
        progressed.wait(lock, [&] { return done > index; });
        const auto found = decoded.find(index);
        if (found == decoded.end()) return false;
        picture = std::move(found->second);
        decoded.erase(found);
        return true;
    }

    // Ends the worker after the picture it is decoding and drops every picture not taken.
    void stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        decoded.clear();
        batch.clear();
        finishedWork = nullptr;
        done = 0;
    }

    // Drops the pictures not taken when the worker is through its batch; a batch still being
    // decoded (one its owner asked for since) stays.
    void dropIfFinished() {
        {
            std::lock_guard lock(mutex);
            if (done < batch.size()) return;
        }
        stop();
    }

    // Calls `visit` for every picture decoded and not taken yet (for the memory figures).
    void forEachHeld(const std::function<void(const Picture&)>& visit) const {
        std::lock_guard lock(mutex);
        for (const auto& [index, picture] : decoded) visit(picture);
    }
    std::size_t picturesHeld() const {
        std::lock_guard lock(mutex);
        return decoded.size();
    }
    // Whether the worker is done with every picture of the batch (decoded or given up).
    bool finished() const {
        std::lock_guard lock(mutex);
        return done >= batch.size();
    }

private:
    void work() {
        for (;;) {
            PictureRequest request;
            int pictureSet = 1;
            {
                std::lock_guard lock(mutex);
                if (stopping || done >= batch.size()) break;
                request = batch[done];
                pictureSet = set;
            }
            Picture picture{};
            const bool ok = decode(request, pictureSet, picture);
            std::lock_guard lock(mutex);
            if (ok && !stopping) decoded.emplace(done, std::move(picture));
            // The worker lets go of its picture while the mutex is held, as every other user
            // does: a shared picture's reference count is never changed by two threads at once.
            picture = Picture{};
            ++done;
            progressed.notify_all();
        }
        std::function<void()> whenDone;
        {
            std::lock_guard lock(mutex);
            if (!stopping) whenDone = std::move(finishedWork);
            finishedWork = nullptr;
            // A stopped batch counts as done: nobody waits for it.
            done = batch.size();
            progressed.notify_all();
        }
        if (whenDone) whenDone();
    }

    const Decode decode;
    mutable std::mutex mutex;
    std::condition_variable progressed;
    std::vector<PictureRequest> batch;
    int set = 1;
    std::function<void()> finishedWork;
    // How many pictures of the batch the worker is done with.
    std::size_t done = 0;
    bool stopping = false;
    // The pictures that decoded, by their place in the batch.
    std::map<std::size_t, Picture> decoded;
    std::thread worker;
};

} // namespace morvik
