#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// Says what could not be done, to which path, and why.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files under one folder. A path is relative to that folder, or a whole path inside it; one that leads outside
/// is refused. What fails throws `FileError`; the questions (`Contains`, `Exists`, `FolderExists`) never do.
class Files {
public:
    using Path = std::filesystem::path;

    /// Where an operation touches the disk. Writing goes through Create to SyncFolder, in this order.
    enum class Step { Read, Create, Write, SyncFile, Rename, SyncFolder, Delete, CreateFolder, List, MakeWritable };

    /// Answers 0 to let a step go ahead, or the `errno` that it is to fail with.
    using Saboteur = std::function<int(Step, const Path&)>;

    Files() = default;  ///< Has no folder: nothing exists and nothing can be written.
    explicit Files(const Path& folder);

    const Path& Folder() const { return mFolder; }  ///< Absolute, with no slash at its end.
    bool Contains(const Path& path) const;          ///< Lies in the folder, whether or not it exists.
    bool Exists(const Path& file) const;
    bool FolderExists(const Path& folder) const;

    std::string ReadText(const Path& file) const;
    std::vector<uint8_t> ReadBytes(const Path& file) const;
    /// The whole paths of the files directly in a folder, sorted. None when there is no such folder.
    std::vector<Path> List(const Path& folder = ".") const;

    /// Makes the missing folders, then replaces the file by way of its name with the extension ".tmp". Whatever
    /// happens, a power cut too, the file is the old one or the new one, whole; on return the new one is on the disk.
    void WriteText(const Path& file, std::string_view text);
    void WriteBytes(const Path& file, std::span<const uint8_t> bytes);

    void CreateFolder(const Path& folder);        ///< With those above it.
    void Move(const Path& from, const Path& to);  ///< Replaces `to`.
    void Copy(const Path& from, const Path& to);  ///< Replaces `to`, as writing does.
    void Delete(const Path& file);                ///< A file that is not there counts as deleted.
    void MakeWritable(const Path& file);
    /// Deletes the ".tmp" files that writes cut short by the end of a process left in the folder, or under it. Answers
    /// how many. Only at the start, while nothing else writes.
    int RemoveUnfinishedWrites();

    /// For tests: `saboteur` is asked before every step.
    void Sabotage(Saboteur saboteur) { mSaboteur = std::move(saboteur); }

private:
    Path Resolve(const Path& path) const;
    void Attempt(Step step, const Path& path, const std::function<bool()>& call) const;
    void WriteAndSync(const Path& file, std::string_view text);
    void SyncFolder(const Path& folder);

    Path mFolder;
    Saboteur mSaboteur;
};
