#pragma once

// A disk that fills up under one database: while it is full, every write to that database's files fails as a full
// disk makes it fail, deep inside SQLite, and every other file is untouched. Databases opened while it lives use it;
// it has to outlive them.

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace support {

class FullDisk {
public:
    /// For the files whose names end with `fileName`, or with it and "-wal" or "-journal".
    explicit FullDisk(std::string fileName) : fileName_(std::move(fileName)) {
        if (current_)
            throw std::logic_error("one full disk at a time");
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "kwizendor-full-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &open;
        current_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        current_ = nullptr;
    }

    void fill() { full_ = true; }
    void free() { full_ = false; }
    /// Writes refused since the disk was made.
    int refused() const { return refused_; }

private:
    /// Ours in front, the real file's own state behind it.
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

    bool watches(const char* name) const {
        const std::string path = name ? name : "";
        for (const char* ending : {"", "-wal", "-journal"})
            if (path.ends_with(fileName_ + ending))
                return true;
        return false;
    }

    static int open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        FullDisk& disk = *current_;
        if (!disk.watches(name))
            return disk.real_->xOpen(disk.real_, name, file, flags, outFlags);
        auto* ours = reinterpret_cast<File*>(file);
        const int result = disk.real_->xOpen(disk.real_, name, ours->real(), flags, outFlags);
        ours->base.pMethods = result == SQLITE_OK ? disk.methodsFor(*ours->real()->pMethods) : nullptr;
        return result;
    }

    /// The real file's methods, with writes that fail while the disk is full.
    const sqlite3_io_methods* methodsFor(const sqlite3_io_methods& realMethods) {
        methods_ = realMethods;
        methods_.xClose = [](sqlite3_file* file) {
            const int result = real(file)->pMethods->xClose(real(file));
            file->pMethods = nullptr;
            return result;
        };
        methods_.xRead = [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            return real(file)->pMethods->xRead(real(file), data, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
            if (current_->full_) {
                ++current_->refused_;
                return SQLITE_FULL;
            }
            return real(file)->pMethods->xWrite(real(file), data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return real(file)->pMethods->xTruncate(real(file), size);
        };
        methods_.xSync = [](sqlite3_file* file, int flags) { return real(file)->pMethods->xSync(real(file), flags); };
        methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return real(file)->pMethods->xFileSize(real(file), size);
        };
        methods_.xLock = [](sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); };
        methods_.xUnlock = [](sqlite3_file* file, int level) {
            return real(file)->pMethods->xUnlock(real(file), level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
            return real(file)->pMethods->xCheckReservedLock(real(file), out);
        };
        methods_.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return real(file)->pMethods->xFileControl(real(file), operation, argument);
        };
        methods_.xSectorSize = [](sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
            return real(file)->pMethods->xDeviceCharacteristics(real(file));
        };
        methods_.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
        };
        methods_.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
            return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); };
        methods_.xShmUnmap = [](sqlite3_file* file, int remove) {
            return real(file)->pMethods->xShmUnmap(real(file), remove);
        };
        // Without memory-mapped pages, all that touches the files goes through these.
        methods_.iVersion = std::min(realMethods.iVersion, 2);
        return &methods_;
    }

    inline static FullDisk* current_ = nullptr;
    std::string fileName_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::atomic<bool> full_ = false;
    std::atomic<int> refused_ = 0;
};

} // namespace support
