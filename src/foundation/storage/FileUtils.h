#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class Texture;
struct Sprite;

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

    // Null when there is no such file; a blank 2 x 2 texture when it holds no picture, or no picture can be read.
    static std::unique_ptr<Texture> FileToTexture(const Path& path);

    // As PNG.
    static std::string GetSpriteBytes(const Sprite& sprite);
    static void SpriteToFile(const Sprite& sprite, const Path& path);
};
