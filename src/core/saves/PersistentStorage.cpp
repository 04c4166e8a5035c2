/*
 * Builds the names of save files and moves records between memory and the persistent data folder.
 * SaveToLocal stamps a record, serializes it through CreateSaveGameBinary and data2bin, and writes
 * the bytes; ReadLocal fetches bytes from which the header's templates rebuild a record. A
 * FileError while deleting, writing or reading ends here as a log line and a false or empty
 * result.
 */
#include "core/saves/PersistentStorage.h"

#include <algorithm>
#include <set>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

// The folder tests compare text from the start, so a path with backslashes would otherwise not
// match the prefix.
std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::string FolderPrefix() {
    return ThePlatform().files.Folder().string() + "/";
}

/// The files whose last write failed. A full disk fails every retry, and is worth one warning until it has room again.
std::set<std::string>& FailingFiles() {
    static std::set<std::string> failing;
    return failing;
}

}  // namespace

std::string PersistentStorage::build_Filename(std::string_view storageName, int masterVersion) {
    return fmt::format("{}_{}_{}.bin", WithForwardSlashes(storageName), VERSION_STORAGE, masterVersion);
}

std::string PersistentStorage::build_PathFilename(std::string_view storageName, int masterVersion) {
    const std::string name = WithForwardSlashes(storageName);
    // A whole path, such as GetListExistingSave returns, passes through without a second folder or
    // version suffix.
    return name.starts_with(FolderPrefix()) ? name : FolderPrefix() + build_Filename(name, masterVersion);
}

bool PersistentStorage::IsSaveFilename(std::string_view filename, std::string_view baseStorageName, int masterVersion) {
    const std::string path = WithForwardSlashes(filename);
    // An empty storage name leaves just the suffix: for master version 1 it is "_1_1.bin", so a
    // save of master version 2 does not match.
    return path.starts_with(FolderPrefix().append(baseStorageName)) &&
           path.ends_with(build_Filename("", masterVersion));
}

bool PersistentStorage::SaveExists(std::string_view storageName, int masterVersion) {
    return ThePlatform().files.Exists(build_PathFilename(storageName, masterVersion));
}

bool PersistentStorage::Delete(std::string_view storageName, int masterVersion) {
    const std::string path = build_PathFilename(storageName, masterVersion);
    Log::Info("Deleting persistent file : {}", path);
    try {
        ThePlatform().files.Delete(path);
        return true;
    } catch (const FileError& error) {
        Log::Warning("Deleting file failed!! {}", error.what());
        return false;
    }
}

bool PersistentStorage::SaveToLocal(std::string_view storageName, int masterVersion, int minorVersion,
                                    PersistentStorageBaseData& record) {
    // Set before the record is serialized, so that the file carries it.
    record.mMinorVersion = minorVersion;
    const std::string path = build_PathFilename(storageName, masterVersion);
    try {
        ThePlatform().files.WriteBytes(path, CreateSaveGameBinary(record, true));
    } catch (const FileError& error) {
        // insert reports true only if the path was not there yet, so a run of failures warns once.
        // The erase after a successful write arms the warning again.
        if (FailingFiles().insert(path).second)
            Log::Warning("cannot SaveData : {}", error.what());
        return false;
    }
    if (FailingFiles().erase(path) > 0)
        Log::Info("{} is written again", path);
    return true;
}

// Empty for a missing file and for a failed read alike; a caller that must tell them apart asks
// SaveExists, as ReadSave does.
PersistentStorage::Bytes PersistentStorage::ReadLocal(std::string_view storageName, int masterVersion) {
    try {
        if (SaveExists(storageName, masterVersion))
            return ThePlatform().files.ReadBytes(build_PathFilename(storageName, masterVersion));
    } catch (const FileError& error) {
        Log::Warning("cannot LoadData : {}", error.what());
    }
    return {};
}

PersistentStorage::Bytes PersistentStorage::CreateSaveGameBinary(PersistentStorageBaseData& record,
                                                                 bool updateTimeStamp) {
    // Changes the caller's record as well, so memory and file hold the same time.
    if (updateTimeStamp)
        record.mUpdate_timestamp = PersistentStorageBaseData::BinaryDateNow();
    return data2bin(record);
}

PersistentStorage::Bytes PersistentStorage::data2bin(BinarySerializer::IBinarySerialiazable& record) {
    BinarySerializer::SeriaLizer tree;
    tree.Serialize(record);
    return tree.ExportAsBinary();
}
