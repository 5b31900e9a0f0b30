#include "game/minigames/colouring/PictureGallery.h"

#include <SDL.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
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
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_) SDL_WaitThread(thread_, nullptr);  // what was sent is written before the end
    }
    void send(std::string file, std::vector<std::uint32_t> pixels, int w, int h) {
        bool alone = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            waiting_[file] = {std::move(pixels), w, h};
            if (!thread_) thread_ = SDL_CreateThread(&Writer::start, "picture writer", this);
            alone = !thread_;
        }
        if (alone) writeAll();  // no thread could be started: written here, at once
        wake_.notify_all();
    }
    bool flush() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
        const bool ok = !failed_;
        failed_ = false;
        return ok;
    }
    std::string folder;
    std::mutex folderMutex;

  private:
    struct Job {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
    };
    static int start(void* writer) {
        static_cast<Writer*>(writer)->run();
        return 0;
    }
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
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
        auto next = waiting_.begin();
        const std::string file = next->first;
        Job job = std::move(next->second);
        waiting_.erase(next);
        writing_ = true;
        lock.unlock();
        const bool ok = eng::PngFile::write(file, job.pixels, job.w, job.h);
        lock.lock();
        writing_ = false;
        failed_ = failed_ || !ok;
        if (waiting_.empty()) idle_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::map<std::string, Job> waiting_;
    bool writing_ = false, stopping_ = false, failed_ = false;
    SDL_Thread* thread_ = nullptr;
};

Writer& writer() {
    static Writer w;
    return w;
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
    writer().send(file,
                  {canvas.pixels(), canvas.pixels() + size_t(canvas.width()) * canvas.height()},
                  canvas.width(), canvas.height());
    return true;
}

bool PictureGallery::flush() {
    return writer().flush();
}

}  // namespace game
