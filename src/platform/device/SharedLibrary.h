#pragma once

#include <string>

// A system library that is loaded when it is first needed rather than with the program. Loading one, and all that it
// needs in turn, costs milliseconds at every start, also at the many starts that never use it. A library that is
// missing, or lacks a function, is a FatalError that names its package.
class SharedLibrary {
public:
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

private:
    std::string package;
    void* handle;  // never unloaded: threads of its own may outlast whatever used it
};
