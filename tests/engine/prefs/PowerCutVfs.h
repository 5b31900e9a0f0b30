#pragma once
// An SQLite file system, for tests, that passes everything to the default one and remembers what
// a power cut would leave: a write reaches the disk for good only once its file is synced. cut()
// puts every file it wrote back to that state and fails every later write, as a dead machine
// would. While it lives it is the default file system, so the store opens its files through it.
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng::test {

class PowerCutVfs {
  public:
    PowerCutVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "power-cut";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &PowerCutVfs::open;
        vfs_.xDelete = &PowerCutVfs::remove;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~PowerCutVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    /// The power goes: files hold what their last sync made durable; writes fail from now on.
    void cut() {
        dead_ = true;
        for (auto& [path, disk] : disks_) {
            if (!disk.durable) {
                std::remove(path.c_str());
                continue;
            }
            std::ofstream(path, std::ios::binary | std::ios::trunc) << *disk.durable;
        }
    }

  private:
    // What one file holds for good, and the changes since its last sync, in order.
    struct Disk {
        std::optional<std::string> durable;
        struct Change {
            sqlite3_int64 offset;
            std::string bytes;  // empty: a truncation to offset
        };
        std::vector<Change> unsynced;
        void sync() {
            if (!durable) durable.emplace();
            for (const Change& c : unsynced) {
                const size_t at = static_cast<size_t>(c.offset);
                if (c.bytes.empty()) {
                    durable->resize(std::min(durable->size(), at));
                    continue;
                }
                if (durable->size() < at + c.bytes.size()) durable->resize(at + c.bytes.size());
                durable->replace(at, c.bytes.size(), c.bytes);
            }
            unsynced.clear();
        }
    };
    struct File {
        sqlite3_file base;
        PowerCutVfs* vfs;
        Disk* disk;  // null for files it need not follow (temporary ones)
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static PowerCutVfs& of(sqlite3_vfs* vfs) { return *static_cast<PowerCutVfs*>(vfs->pAppData); }
    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        PowerCutVfs& self = of(vfs);
        File& f = of(file);
        f.base.pMethods = nullptr;
        f.vfs = &self;
        f.disk = nullptr;
        const int rc = self.real_->xOpen(self.real_, name, f.real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        if (name) {
            auto [it, fresh] = self.disks_.try_emplace(name);
            std::ifstream in(name, std::ios::binary);
            // A file that was there before the test counts as durable as it was found.
            if (fresh && in)
                it->second.durable = std::string(std::istreambuf_iterator<char>(in), {});
            f.disk = &it->second;
        }
        f.base.pMethods = &kMethods;
        return SQLITE_OK;
    }
    static int remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
        PowerCutVfs& self = of(vfs);
        if (self.dead_) return SQLITE_IOERR_DELETE;
        // Kept, not erased: a file may still point at it. The removal itself counts as durable.
        self.disks_[name] = Disk{};
        return self.real_->xDelete(self.real_, name, syncDir);
    }

    static sqlite3_file* real(sqlite3_file* file) { return of(file).real(); }
    static int close(sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); }
    static int read(sqlite3_file* file, void* out, int n, sqlite3_int64 offset) {
        return real(file)->pMethods->xRead(real(file), out, n, offset);
    }
    static int write(sqlite3_file* file, const void* bytes, int n, sqlite3_int64 offset) {
        File& f = of(file);
        if (f.vfs->dead_) return SQLITE_IOERR_WRITE;
        if (f.disk)
            f.disk->unsynced.push_back(
                {offset, std::string(static_cast<const char*>(bytes), static_cast<size_t>(n))});
        return real(file)->pMethods->xWrite(real(file), bytes, n, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        File& f = of(file);
        if (f.vfs->dead_) return SQLITE_IOERR_TRUNCATE;
        if (f.disk) f.disk->unsynced.push_back({size, {}});
        return real(file)->pMethods->xTruncate(real(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        File& f = of(file);
        if (f.vfs->dead_) return SQLITE_IOERR_FSYNC;
        const int rc = real(file)->pMethods->xSync(real(file), flags);
        if (rc == SQLITE_OK && f.disk) f.disk->sync();
        return rc;
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
        return real(file)->pMethods->xFileSize(real(file), size);
    }
    static int lock(sqlite3_file* file, int level) {
        return real(file)->pMethods->xLock(real(file), level);
    }
    static int unlock(sqlite3_file* file, int level) {
        return real(file)->pMethods->xUnlock(real(file), level);
    }
    static int checkReservedLock(sqlite3_file* file, int* out) {
        return real(file)->pMethods->xCheckReservedLock(real(file), out);
    }
    static int fileControl(sqlite3_file* file, int op, void* arg) {
        return real(file)->pMethods->xFileControl(real(file), op, arg);
    }
    static int sectorSize(sqlite3_file* file) {
        return real(file)->pMethods->xSectorSize(real(file));
    }
    static int deviceCharacteristics(sqlite3_file* file) {
        return real(file)->pMethods->xDeviceCharacteristics(real(file));
    }
    // The log's index lives in shared memory, which no cut keeps; SQLite rebuilds it.
    static int shmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
        return real(file)->pMethods->xShmMap(real(file), page, size, extend, out);
    }
    static int shmLock(sqlite3_file* file, int offset, int n, int flags) {
        return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
    static int shmUnmap(sqlite3_file* file, int deleteFlag) {
        return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
    }

    static constexpr sqlite3_io_methods kMethods = {2,
                                                    &close,
                                                    &read,
                                                    &write,
                                                    &truncate,
                                                    &sync,
                                                    &fileSize,
                                                    &lock,
                                                    &unlock,
                                                    &checkReservedLock,
                                                    &fileControl,
                                                    &sectorSize,
                                                    &deviceCharacteristics,
                                                    &shmMap,
                                                    &shmLock,
                                                    &shmBarrier,
                                                    &shmUnmap,
                                                    nullptr,
                                                    nullptr};

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    std::map<std::string, Disk> disks_;
    bool dead_ = false;
};

}  // namespace eng::test
