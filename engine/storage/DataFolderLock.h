#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a data folder to one running game: two games saving into one folder would each
// overwrite the other's progress. The lock is an advisory lock on a file in the folder, held
// while the object lives and dropped by the system when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FileName = ".lock";

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // The lock, or null with `error` saying why: AlreadyHeldError when another process holds it.
    static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder, std::string& error);
    static constexpr const char* AlreadyHeldError = "another game is already running on this data folder";

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd = -1;
};

}  // namespace engine
