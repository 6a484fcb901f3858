#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/device/Files.h"
#include "platform/device/SaveFile.h"
#include "platform/objects/Log.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/StoredDictionary.h"

// A dictionary that is read whole from its file when it is made, and written whole on request; everything in between
// happens in memory. A file that cannot be read gives an empty store, and is moved aside by the next save. Errors of
// saving reach the caller and leave the old file whole.
template <class Value>
class ObjectSerializationDataStorage {
public:
    using Dictionary = StoredDictionary<Value>;

    explicit ObjectSerializationDataStorage(std::filesystem::path path) : file(std::move(path)) { Load(); }
    ObjectSerializationDataStorage(const ObjectSerializationDataStorage&) = delete;

    const std::filesystem::path& Path() const { return file.Path(); }
    void SetPath(std::filesystem::path path) { file = SaveFile(std::move(path)); }

    // The live dictionary, shared and not copied.
    const std::shared_ptr<Dictionary>& Data() const { return data; }
    auto begin() const { return data->begin(); }
    auto end() const { return data->end(); }

    // An absent key reads as null, and setting null removes the key.
    StoredValue operator[](std::string_view key) const { return ContainsKey(key) ? *data->Find(key) : StoredValue(); }
    void Set(std::string_view key, StoredValue value) {
        if (value) {
            data->Set(key, std::move(value));
        } else {
            Remove(key);
        }
    }

    bool ContainsKey(std::string_view key) const { return data->Find(key); }
    bool Remove(std::string_view key) { return data->Remove(key); }
    void Clear() { data->Clear(); }

    // How start-up reads an entry: hands it to `load` and tells whether that worked. When `load` throws a
    // StoredDataError, because the entry is of the wrong kind or makes no sense, that is logged, a copy of the file is
    // set aside as damaged, and the entry counts as absent from then on.
    template <class Loader>
    bool TryLoad(std::string_view key, Loader load) {
        const StoredValue* const entry = data->Find(key);
        if (!entry) return false;
        try {
            load(StoredValue(*entry));
            return true;
        } catch (const StoredDataError& error) {
            Discard(key, error.what());
            return false;
        }
    }

    template <class T>
    std::optional<T> TryLoad(std::string_view key) {
        std::optional<T> loaded;
        TryLoad(key, [&](const StoredValue& entry) { loaded = entry.As<T>(); });
        return loaded;
    }

    // The same for an entry that turns out to be bad later on.
    void Discard(std::string_view key, std::string_view problem) {
        file.ReportBadEntry(key, problem);
        Remove(key);
    }

    void Save() { file.Replace(Encode()); }
    void Save(const std::filesystem::path& path) { path == Path() ? Save() : Files::Replace(path, Encode()); }
    void Save(std::shared_ptr<Dictionary> dictionary) {
        if (!dictionary) throw std::invalid_argument("Cannot save NULL to " + Path().string());
        data = std::move(dictionary);
        Save();
    }

    // Of the dictionary as it is now, not of the file.
    void Backup(std::string_view ext) { Save(Path().string().append(ext)); }

protected:
    void Load() {
        data = std::make_shared<Dictionary>();
        try {
            const StoredValue root = Nrbf::Read(file.Read());
            if (root.Is<Dictionary>()) {
                *data = root.As<Dictionary>();
                return;
            }
        } catch (const std::exception& error) {
            Log::Info(std::string("Exception ") + error.what());
        }
        file.MarkUnreadable();
    }

private:
    std::string Encode() const { return Nrbf::Write(StoredValue::From(*data)); }

    SaveFile file;
    std::shared_ptr<Dictionary> data;
};
