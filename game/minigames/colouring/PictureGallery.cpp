/*
 * Turns each save into a job, keyed by its file, that one background thread works through. Saving
 * a picture or its stickers copies the data into the job and returns at once, while loading and
 * changing the folder first wait until the queue is empty and the running write has ended, so they
 * never meet a half-finished job. The queue and its flags share one mutex; the folder name has
 * another, so asking for a file name never waits behind the queue.
 */
#include "game/minigames/colouring/PictureGallery.h"

#include <SDL.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/render/PngFile.h"

namespace game {
namespace {

// The pictures waiting to be written, by file, and the one thread that writes them: an SDL
// thread, so SDL tidies what it keeps for the thread (its error text) when it ends.
class Writer {
  public:
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so the thread cannot check the flag, miss the change and then
            // sleep through the wake-up that follows.
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_) SDL_WaitThread(thread_, nullptr);  // what was sent is written before the end
    }
    /// Queues the writing of a file; a write of the same file still waiting is replaced.
    void send(const std::string& file, std::function<bool()> write) {
        bool alone = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A write of this file that is already running has left the map, so the newer one
            // becomes a fresh entry and runs after it.
            waiting_[file] = std::move(write);
            // The thread starts with the first send. It is created with the mutex held, so two
            // senders cannot both start one, and its run() waits until this block lets go.
            if (!thread_) thread_ = SDL_CreateThread(&Writer::start, "picture writer", this);
            alone = !thread_;
        }
        // writeAll() takes the same mutex, which cannot be locked twice by one thread, so this
        // call has to stay outside the block above.
        if (alone) writeAll();  // no thread could be started: written here, at once
        wake_.notify_all();
    }
    bool flush() {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty map is not enough: writeOne() removes a job before running it, so writing_ must
        // be checked as well.
        idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
        const bool ok = !failed_;
        // The mark gathers failures since the last flush, whoever asked for it, and starts afresh
        // here.
        failed_ = false;
        return ok;
    }
    std::string folder;
    std::mutex folderMutex;

  private:
    static int start(void* writer) {
        static_cast<Writer*>(writer)->run();
        return 0;
    }
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // The condition is checked before sleeping, so a job sent before the thread got here
            // is still found.
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;  // stopping, and nothing left to write
            writeOne(lock);
        }
    }
    void writeAll() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!waiting_.empty()) writeOne(lock);
    }
    // Writes the first picture waiting, with the lock let go meanwhile.
    void writeOne(std::unique_lock<std::mutex>& lock) {
        // The map is sorted by file, so the next job is the first by name, not the oldest.
        auto next = waiting_.begin();
        std::function<bool()> write = std::move(next->second);
        // Taken out before the lock is released; otherwise a send of the same file could replace
        // the entry while its job runs, and the newer copy would be lost.
        waiting_.erase(next);
        writing_ = true;
        lock.unlock();
        const bool ok = write();
        lock.lock();
        writing_ = false;
        failed_ = failed_ || !ok;
        // Waiters are woken only when no job is left, since flush() would go straight back to
        // sleep otherwise.
        if (waiting_.empty()) idle_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::map<std::string, std::function<bool()>> waiting_;
    bool writing_ = false, stopping_ = false, failed_ = false;
    SDL_Thread* thread_ = nullptr;
};

Writer& writer() {
    // Built on first use and destroyed when the program ends, which is when its destructor writes
    // out what is still queued.
    static Writer w;
    return w;
}

// Writes text aside and renames it over file, as the pictures are written.
bool writeText(const std::string& file, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A failure here needs no check of its own: the stream below then cannot open. A later rename
    // overwrites ec, so the test after it sees the rename's result alone.
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string aside = file + ".writing";
    bool ok = static_cast<bool>(std::ofstream(aside, std::ios::binary | std::ios::trunc) << text);
    if (ok) fs::rename(aside, file, ec);
    if (!ok || ec) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "stickers '%s' could not be saved",
                     file.c_str());
        fs::remove(aside, ec);
        return false;
    }
    return true;
}

std::string stickersFileOf(const std::string& picture) {
    const std::string png = PictureGallery::fileOf(picture);
    // Cuts the four characters of ".png", so "unicorn.png" gives "unicorn.stickers". An empty name
    // stays empty, which callers take to mean that nothing is kept.
    return png.empty() ? png : png.substr(0, png.size() - 4) + ".stickers";
}

}  // namespace

void PictureGallery::setFolder(std::string folder) {
    writer().flush();
    std::lock_guard<std::mutex> lock(writer().folderMutex);
    writer().folder = std::move(folder);
}

std::string PictureGallery::folder() {
    std::lock_guard<std::mutex> lock(writer().folderMutex);
    return writer().folder;
}

std::string PictureGallery::fileOf(const std::string& picture) {
    const std::string dir = folder();
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / (picture + ".png")).string();
}

void PictureGallery::load(const std::string& picture, ColouringPage& page) {
    const std::string file = fileOf(picture);
    if (file.empty()) return;
    writer().flush();  // a picture still on its way is read as it will be
    bool damaged = false;
    if (auto saved = eng::PngFile::read(file, page.width(), page.height(), damaged)) {
        page.restore(*saved);
        return;
    }
    // No picture and no damage means nothing was saved yet, so the page is left as it is.
    if (!damaged) return;
    std::error_code ec;
    std::filesystem::rename(file, file + ".damaged", ec);
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "picture '%s' starts clean; its file is kept as '%s'",
                picture.c_str(), (file + ".damaged").c_str());
}

bool PictureGallery::save(const std::string& picture, ColouringPage& page) {
    const std::string file = fileOf(picture);
    if (file.empty()) return false;
    const eng::PixelCanvas& canvas = *page.canvas();
    // The pixels are copied here, on the caller's thread, so the child can go on painting while
    // the copy waits. The size is widened to size_t before multiplying, so the product is not
    // worked out in int.
    writer().send(
        file, [file, w = canvas.width(), h = canvas.height(),
               pixels = std::vector<std::uint32_t>(
                   canvas.pixels(), canvas.pixels() + size_t(canvas.width()) * canvas.height())] {
            return eng::PngFile::write(file, pixels, w, h);
        });
    // True means queued, not written; a failed write shows up in flush().
    return true;
}

void PictureGallery::saveStickers(const std::string& picture, const std::vector<KeptSticker>& all) {
    const std::string file = stickersFileOf(picture);
    if (file.empty()) return;
    std::ostringstream text;
    // One sticker per line, such as "3 12.5 -40" for number, x and y. An empty list writes an
    // empty file, which clears the stickers kept before.
    for (const KeptSticker& s : all) text << s.number << ' ' << s.x << ' ' << s.y << '\n';
    writer().send(file, [file, text = text.str()] { return writeText(file, text); });
}

std::vector<PictureGallery::KeptSticker> PictureGallery::loadStickers(const std::string& picture) {
    std::vector<KeptSticker> all;
    const std::string file = stickersFileOf(picture);
    if (file.empty()) return all;
    writer().flush();
    // A missing file leaves the stream failed, so the loop never runs and the list comes back
    // empty.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        KeptSticker s;
        // All three values must be read: "3 12.5" is skipped, and so is a blank line, while the
        // lines after them still count.
        if (fields >> s.number >> s.x >> s.y)
            all.push_back(s);
        else
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s': a sticker line '%s' is not read",
                        file.c_str(), line.c_str());
    }
    return all;
}

bool PictureGallery::flush() {
    return writer().flush();
}

}  // namespace game
