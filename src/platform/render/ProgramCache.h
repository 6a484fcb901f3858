#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The linked shader program as the driver handed it out the last time, kept in the cache folder with what it was made
// from. Compiling GLSL makes Mesa first build its library of the language's built-in functions, some six megabytes
// that stay for as long as the context, and a program read back from its binary needs none of them. Whatever else lies
// under the file's name, a file of another driver, of other sources or of another program, one cut short or far too
// long, or something that cannot be read at all, only means compiling again.
class ProgramCache {
public:
    // A kept program is some tens of kilobytes; a file that goes on beyond this is not one.
    static constexpr size_t MOST_BYTES = size_t(4) << 20;

    // A mark in the cache folder that stands from just before a kept program goes to the driver until a frame has been
    // drawn with it. The driver checks a binary, but one damaged under a checksum made anew, or a bug of the driver's,
    // can still end the process there, and it would do so at every start. A start that finds a mark left so keeps
    // nothing for that driver from then on: one crash, then plain compiles, until another driver comes. A mark is
    // locked for as long as its process lives, which tells a game that runs beside this one from one that died. The
    // start also removes what a process that died while writing a program left beside it.
    class Trial {
    public:
        // Keeps nothing when `folder` is empty.
        explicit Trial(const std::filesystem::path& folder);
        Trial(const Trial&) = delete;
        Trial& operator=(const Trial&) = delete;
        // An end that is no crash is none on a kept program either.
        ~Trial();

        // What the driver was handed has drawn a frame.
        void Passed();

    private:
        friend class ProgramCache;

        // False when no mark can be made, and then nothing kept may be handed over.
        bool Begin(const std::string& driver);

        std::filesystem::path folder;
        std::string refused;  // the driver that died with a kept program, which nothing is kept for
        std::filesystem::path mark;
        int markDescriptor = -1;  // holds the lock while the mark stands
    };

    // `sources` are all that the program is compiled from; each program has a file of its own.
    ProgramCache(Trial& trial, std::string_view fileName, std::string_view sources);

    // True when `program` is linked from the kept binary. What cannot be read is named in a warning.
    bool Load(uint32_t program);
    // For a linked `program`; a failure to write it is only logged, and not again when Load has already warned.
    void Store(uint32_t program) const;

private:
    Trial& trial;
    std::filesystem::path file;
    std::string driver;
    std::string key;                    // the driver, the file's name and the sources, which the file starts with
    std::vector<std::string> uniforms;  // that the sources declare
    bool unreadable = false;            // what lay there, as Load found
};
