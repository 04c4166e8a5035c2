#pragma once

#include <functional>

#include "core/saves/PersistentStorageBaseData.h"
#include "core/serializer/SeriaLizer.h"

/// Root records as files in the persistent data folder, and as saved games on the games service.
///
/// A save is named by a storage name and a master version; a name that leads out of the folder is refused. Failures
/// are logged. A callback may be empty, and comes later, on the main loop. In demo mode the cloud is left alone, and no
/// callback comes.
class PersistentStorage {
public:
    using Bytes = BinarySerializer::Bytes;
    using Outcome = std::function<void(bool succeeded)>;

    static constexpr int VERSION_STORAGE = 1;

    static std::string build_Filename(std::string_view storageName, int masterVersion);  ///< "user_default_1_1.bin"
    /// A storage name that begins with the persistent data folder is the whole path already.
    static std::string build_PathFilename(std::string_view storageName, int masterVersion);
    static std::string GetSaveFilename(std::string_view storageName, int masterVersion) {
        return build_PathFilename(storageName, masterVersion);
    }
    static bool IsSaveFilename(std::string_view filename, std::string_view baseStorageName, int masterVersion);
    static bool SaveExists(std::string_view storageName, int masterVersion);
    static bool Delete(std::string_view storageName, int masterVersion);  ///< Whether the file is gone.

    /// Whatever happens, the file holds the old save or the new one, whole.
    static bool SaveToLocal(std::string_view storageName, int masterVersion, int minorVersion,
                            PersistentStorageBaseData& record);

    /// Null when the file is missing or unreadable.
    template <class T>
    static std::unique_ptr<T> LoadFromLocal(std::string_view storageName, int masterVersion) {
        return bin2data<T>(ReadLocal(storageName, masterVersion));
    }

    static Bytes CreateSaveGameBinary(PersistentStorageBaseData& record, bool updateTimeStamp);
    static Bytes data2bin(BinarySerializer::IBinarySerialiazable& record);

    /// Null when the bytes are refused.
    template <class T>
    static std::unique_ptr<T> bin2data(std::span<const uint8_t> bytes) {
        const auto tree = BinarySerializer::SeriaLizer::ImportFromBinary(bytes);
        return tree ? tree->Deserialize<T>() : nullptr;
    }

    static void CloudInit(Outcome callbackInit);
    static void CloudAuthenticate(Outcome callback, bool force);  ///< At once when signed in already, unless forced.
    static bool CloudIsUserAuthenticated();
    static bool CloudIsAvailable();
    static bool CloudIsUserOnline();
    static std::string GetUserName();        ///< Empty when not signed in.
    static std::string GetUserPlatformId();  ///< The device's id when not signed in.

    /// Uploads the local file, or `record` if that is empty. Answers whether the upload was started.
    static bool CloudSave(std::string_view storageName, int masterVersion, PersistentStorageBaseData& record,
                          Outcome callback);

    /// Success without a record means that there is no cloud copy. One that cannot be read is a failure.
    template <class T>
    static void CloudLoad(std::string_view storageName, int masterVersion,
                          std::function<void(bool succeeded, std::unique_ptr<T>)> callbackLoaded) {
        ReadCloud(storageName, masterVersion, [callbackLoaded](bool wasRead, const Bytes& bytes) {
            auto record = bin2data<T>(bytes);
            const bool succeeded = wasRead && (record || bytes.empty());
            if (callbackLoaded)
                callbackLoaded(succeeded, std::move(record));
        });
    }

    static void CloudDelete(std::string_view storageName, int masterVersion, Outcome callback);
    static void FetchAllSaves();  ///< Lists them in the log.

private:
    static Bytes ReadLocal(std::string_view storageName, int masterVersion);
    static void ReadCloud(std::string_view storageName, int masterVersion,
                          std::function<void(bool wasRead, const Bytes&)> callback);
};
