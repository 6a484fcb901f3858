#pragma once

#include <string>
#include <typeinfo>

// A class's name as log lines show it: "Kestrom.TimeController", and without its namespace "TimeController".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);
