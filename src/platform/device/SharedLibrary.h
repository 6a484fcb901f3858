#pragma once

#include <stdexcept>
#include <string>

// A system library that is loaded when it is first needed rather than with the program. Loading one, and all that it
// needs in turn, costs milliseconds at every start, also at the many starts that never use it.
//
// A library that the machine lacks, or that lacks a function, costs only the feature that needs it: loading it throws
// Missing, which that feature takes as any other failure of its own, and the log names the package to install the
// first time.
class SharedLibrary {
public:
    class Missing : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    SharedLibrary(const char* file, std::string package);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // A function, which takes the type that its header declares: decltype(&curl_easy_init) init =
    // Find("curl_easy_init").
    class Function {
    public:
        explicit Function(void* address) : address(address) {}
        template <class Signature>
        operator Signature*() const {
            return reinterpret_cast<Signature*>(address);
        }

    private:
        void* address;
    };
    Function Find(const char* name) const;

    // For where a feature begins, since a library once loaded stays: throws Missing when a test has hidden the
    // library since.
    void Expect() const;

    // Lets a test play a machine that lacks `file`, until the running engine ends.
    static void Hide(std::string file);

private:
    [[noreturn]] void Fail(const std::string& problem, const std::string& missing) const;

    std::string file;
    std::string package;
    void* handle;  // never unloaded: threads of its own may outlast whatever used it
};
