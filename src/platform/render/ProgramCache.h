#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The linked shader program as the driver handed it out the last time, kept in the cache folder with what it was made
// from. Compiling GLSL makes Mesa first build its library of the language's built-in functions, some six megabytes
// that stay for as long as the context, and a program read back from its binary needs none of them. Whatever else lies
// under the file's name, a file of another driver, of other sources or of another program, one cut short, or something
// that cannot be read at all, only means compiling again.
class ProgramCache {
public:
    // Keeps nothing when `folder` is empty. `sources` are all that the program is compiled from; each program has a
    // file of its own.
    ProgramCache(const std::filesystem::path& folder, std::string_view fileName, std::string_view sources);

    // True when `program` is linked from the kept binary. What cannot be read is named in a warning.
    bool Load(uint32_t program);
    // For a linked `program`; a failure to write it is only logged, and not again when Load has already warned.
    void Store(uint32_t program) const;

private:
    std::filesystem::path file;
    std::string key;                    // the driver, the file's name and the sources, which the file starts with
    std::vector<std::string> uniforms;  // that the sources declare
    bool unreadable = false;            // what lay there, as Load found
};
