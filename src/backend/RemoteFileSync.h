#pragma once

#include <optional>
#include <string>

#include "foundation/util/Singletons.h"
#include "platform/reflection/TypeInfo.h"

namespace vek {

template <class T>
using OnDataFetched = Delegate<void(const T&)>;

// Fetches a small file of key=value lines, keeps it in the preferences, and fills the fields of a Reflected type T
// from it: bool, float and int, each also as an optional, and std::string. A value that does not fit its field is
// logged and skipped.
class RemoteFileSync : public MonoSingleton<RemoteFileSync> {
public:
    // A file that does not read, such as one with a key on two lines or one that is not UTF-8, is refused like a
    // failed download and leaves the stored text as it was. After a failure it tries again every `tryToResend` game
    // seconds until it succeeds; with 0 it gives up, and never calls back.
    template <class T>
    void FetchData(std::string url, OnDataFetched<T> callback, float tryToResend) {
        const Action onStored = [this, callback] {
            if (callback) callback(*GetData<T>());
        };
        StartRoutine(FetchDataSync(std::move(url), KeyOf(T::Type()), onStored, tryToResend));
    }

    // From the last file stored for T; nothing before the first. Throws when a key stands on two lines, which a
    // fetched file never does.
    template <class T>
    std::optional<T> GetData() const {
        if (!HasText(T::Type())) return std::nullopt;
        T target{};
        Fill(target);
        return target;
    }

private:
    // The instance is settled at Start instead.
    void Awake() override {}
    void Start() override;

    Routine FetchDataSync(std::string url, std::string key, Action onStored, float tryToResend);
    void Fill(Reflected& target) const;

    static std::string KeyOf(const TypeInfo& type) { return "RemoteFileSync_" + type.Name(); }
    static bool HasText(const TypeInfo& type);
};

}  // namespace vek
