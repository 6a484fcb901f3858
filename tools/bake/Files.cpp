/*
 * Finds, reads and replaces the files of a bake. PrepareOutput deletes whatever FindSources turns
 * up, so it has to run before new output of that extension is written. Reading and writing report
 * failure as a FatalError that begins with the file's path.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/objects/FatalError.h"

namespace fs = std::filesystem;

std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string SourceName(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

void PrepareOutput(const fs::path& folder, std::string_view extension) {
    fs::create_directories(folder);
    for (const fs::path& stale : FindSources(folder, extension)) fs::remove(stale);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw FatalError(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing pushes out what is still buffered, so that a failure on the last bytes, such as a
    // full disk, shows in the test that follows.
    stream.close();
    if (!stream) throw FatalError(file.string() + ": cannot be written");
}
