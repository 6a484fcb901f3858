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

    // As declared by the library's header: Find<decltype(curl_easy_init)>("curl_easy_init").
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string package;
    void* handle;  // never unloaded: threads of its own may outlast whatever used it
};
