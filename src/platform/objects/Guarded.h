#pragma once

#include <string>
#include <typeinfo>

// Logs and counts the exception being handled; a FatalError is thrown on instead.
void ReportCaught(const std::string& where);

// How many exceptions the running engine has caught.
int CaughtCount();

// A class's name as the source spells it.
std::string TypeName(const std::type_info& type);

// Makes one call into the game. When that throws, the exception is logged and the frame goes on.
template <class Call>
void Guarded(const char* where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportCaught(where);
    }
}
