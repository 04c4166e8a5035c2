/*
 * Confines file access to one folder and turns failed system calls into FileError. Reading,
 * writing, moving and deleting first put their paths through Resolve, then run each disk step
 * through Attempt, which relies on errno for the reason. A write fills and flushes a temporary
 * file, renames it over the target and flushes the folder, in that order.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t PRIVATE_FILE = 0600;
constexpr mode_t PRIVATE_FOLDER = 0700;

// In the order of Files::Step.
constexpr std::array VERBS{"read",  "create", "write",  "flush", "rename",
                           "flush", "delete", "create", "list",  "unprotect"};

// Owns one open file and closes it at the end of the scope. It cannot be copied, as two owners
// would close the same number twice; -1 means that nothing is open.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (mNumber >= 0)
            close(mNumber);
    }

    bool Open(const fs::path& path, int flags) {
        // O_CLOEXEC keeps the descriptor out of programs that this process starts. The mode
        // matters only when O_CREAT makes a file.
        mNumber = open(path.c_str(), flags | O_CLOEXEC, PRIVATE_FILE);
        return mNumber >= 0;
    }

    bool ReadAll(std::string& text) const {
        std::array<char, 16384> block;
        ssize_t count = 0;
        // A read that a signal interrupts is tried again. A count of 0 is the end of the file, and
        // a negative one is a failure.
        while ((count = TEMP_FAILURE_RETRY(read(mNumber, block.data(), block.size()))) > 0)
            text.append(block.data(), count);
        return count == 0;
    }

    bool WriteAll(std::string_view text) const {
        while (!text.empty()) {
            // The system may take less than it is offered: if 4096 of 10000 bytes go first, the
            // next turn offers the other 5904.
            const ssize_t count = TEMP_FAILURE_RETRY(write(mNumber, text.data(), text.size()));
            if (count < 0)
                return false;
            text.remove_prefix(count);
        }
        return true;
    }

    bool Sync() const { return fsync(mNumber) == 0; }

private:
    int mNumber = -1;
};

// The normal form of "/data/saves/" keeps its last slash and so has an empty file name; its parent
// path is "/data/saves". Contains needs this, as the empty last element would match no real name.
fs::path Tidy(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// "game.json" gives "game.tmp", and "game.tmp" gives "game.tmp.tmp", so the temporary file is
// never the target itself. Both end in the extension that RemoveUnfinishedWrites looks for.
fs::path TemporaryNameOf(fs::path file) {
    return file.extension() == ".tmp" ? file += ".tmp" : file.replace_extension(".tmp");
}

bool Remove(const fs::path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

Files::Files(const Path& folder) : mFolder(Tidy(fs::absolute(folder))) {}

bool Files::Contains(const Path& path) const {
    // System calls end a path at its first NUL, so the name checked here would not be the name
    // opened.
    if (mFolder.empty() || path.native().find('\0') != std::string::npos)
        return false;
    const Path whole = Tidy(mFolder / path);
    // Compares whole elements, not characters: "/data/save2" is not inside "/data/save". A whole
    // path replaces mFolder in the join and is judged by itself, and Tidy has already worked out
    // any "..".
    return std::mismatch(mFolder.begin(), mFolder.end(), whole.begin(), whole.end()).first == mFolder.end();
}

bool Files::Exists(const Path& file) const {
    std::error_code ignored;
    return Contains(file) && fs::is_regular_file(Resolve(file), ignored);
}

bool Files::FolderExists(const Path& folder) const {
    std::error_code ignored;
    return Contains(folder) && fs::is_directory(Resolve(folder), ignored);
}

std::string Files::ReadText(const Path& file) const {
    const Path path = Resolve(file);
    std::string text;
    Descriptor input;
    Attempt(Step::Read, path, [&] { return input.Open(path, O_RDONLY) && input.ReadAll(text); });
    return text;
}

std::vector<uint8_t> Files::ReadBytes(const Path& file) const {
    const std::string text = ReadText(file);
    return {text.begin(), text.end()};
}

std::vector<Files::Path> Files::List(const Path& folder) const {
    const Path path = Resolve(folder);
    std::vector<Path> files;
    Attempt(Step::List, path, [&] {
        std::error_code error;
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
            if (Exists(entry->path()))
                files.push_back(entry->path());
        // The iterator reports through `error`, but Attempt reads errno, so the code is copied
        // over. A missing folder counts as an empty list.
        errno = error.value();
        return !error || errno == ENOENT;
    });
    std::ranges::sort(files);
    return files;
}

void Files::WriteText(const Path& file, std::string_view text) {
    const Path path = Resolve(file);
    const Path temporary = Resolve(TemporaryNameOf(path));
    CreateFolder(path.parent_path());
    try {
        WriteAndSync(temporary, text);
        Move(temporary, path);
    } catch (const FileError&) {
        // Calls Remove and not Delete, which could throw and hide the first error. After a rename
        // that worked, the temporary name is gone, which Remove accepts.
        Remove(temporary);
        throw;
    }
}

void Files::WriteBytes(const Path& file, std::span<const uint8_t> bytes) {
    WriteText(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Files::CreateFolder(const Path& folder) {
    std::error_code ignored;
    Path path;
    // Walks down from the root and makes each level that is missing. The parent is flushed each
    // time, so that the new entry outlasts a power cut before anything is put in it.
    for (const Path& name : Resolve(folder)) {
        path /= name;
        if (fs::is_directory(path, ignored))
            continue;
        Attempt(Step::CreateFolder, path, [&] { return mkdir(path.c_str(), PRIVATE_FOLDER) == 0; });
        SyncFolder(path.parent_path());
    }
}

void Files::Move(const Path& from, const Path& to) {
    const Path source = Resolve(from);
    const Path target = Resolve(to);
    Attempt(Step::Rename, source, [&] { return rename(source.c_str(), target.c_str()) == 0; });
    SyncFolder(target.parent_path());
}

void Files::Copy(const Path& from, const Path& to) {
    WriteText(to, ReadText(from));
}

void Files::Delete(const Path& file) {
    const Path path = Resolve(file);
    Attempt(Step::Delete, path, [&] { return Remove(path); });
}

int Files::RemoveUnfinishedWrites() {
    int removed = 0;
    std::error_code error;
    // An error in the walk ends it without an exception, and the count covers what was removed
    // until then. With no folder set the answer is 0.
    for (fs::recursive_directory_iterator entry(mFolder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && entry->path().extension() == ".tmp" && Remove(entry->path()))
            ++removed;
    return removed;
}

void Files::MakeWritable(const Path& file) {
    const Path path = Resolve(file);
    Attempt(Step::MakeWritable, path, [&] {
        struct stat facts {};
        // Only adds the owner's write bit and keeps the others: 0444 becomes 0644.
        return stat(path.c_str(), &facts) == 0 && chmod(path.c_str(), facts.st_mode | S_IWUSR) == 0;
    });
}

// Resolving a resolved path gives the same path, so methods can pass their results on to others
// that resolve again.
Files::Path Files::Resolve(const Path& path) const {
    if (!Contains(path))
        throw FileError(fmt::format("{} is outside the folder \"{}\"", path.c_str(), mFolder.c_str()));
    return Tidy(mFolder / path);
}

// `call` answers whether it worked, and leaves the reason in errno when it did not.
void Files::Attempt(Step step, const Path& path, const std::function<bool()>& call) const {
    // A number other than 0 takes the place of errno and `call` is not run, so a test gets the
    // same kind of error as from a real failure.
    int reason = mSaboteur ? mSaboteur(step, path) : 0;
    if (reason == 0) {
        if (call())
            return;
        reason = errno;
    }
    throw FileError(
        fmt::format("Cannot {} {}: {}", VERBS[static_cast<size_t>(step)], path.c_str(), std::strerror(reason)));
}

void Files::WriteAndSync(const Path& file, std::string_view text) {
    Descriptor output;
    // O_EXCL refuses a name that exists, so what an earlier write left behind is removed first.
    Attempt(Step::Create, file, [&] { return Remove(file) && output.Open(file, O_WRONLY | O_CREAT | O_EXCL); });
    Attempt(Step::Write, file, [&] { return output.WriteAll(text); });
    // Must come before the rename in WriteText: otherwise a power cut could leave the final name
    // on a file whose content never reached the disk.
    Attempt(Step::SyncFile, file, [&] { return output.Sync(); });
}

void Files::SyncFolder(const Path& folder) {
    Descriptor entries;
    // Some file systems cannot flush a folder, and say so with EINVAL.
    Attempt(Step::SyncFolder, folder,
            [&] { return entries.Open(folder, O_RDONLY | O_DIRECTORY) && (entries.Sync() || errno == EINVAL); });
}
