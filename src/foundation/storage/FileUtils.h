#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

// The app's folders, as the device's plug-in names them.
class FileUtilsAndroid {
public:
    static constexpr const char* JavaClassName = "com.brisquel.kestrom.utils.FileUtils";

    static std::string GetDocumentDirectory();
    static std::string GetTemporaryDirectory();
};

// Where the game keeps its files. The plug-in is asked for each folder until it has answered once.
class FileUtils {
public:
    using Path = std::filesystem::path;

    static Path GetDocumentDirectory();
    static Path GetTemporaryDirectory();
    static Path GetDocumentPath(std::string_view name) { return GetDocumentDirectory() / name; }
    static Path GetTemporaryPath(std::string_view name) { return GetTemporaryDirectory() / name; }

    // Throws when either stream fails.
    static void CopyStream(std::istream& source, std::ostream& destination);
};
