#pragma once

#include <string>

// The plug-in's share method.
class TwitterAndroid {
public:
    static void tweet(const std::string& message, const std::string& imagePath);
};
