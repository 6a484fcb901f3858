#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/AppAnalyticsJournal.h"
#include "platform/sdk/GameMetricsJournal.h"
#include "platform/sdk/SocialJournal.h"

// Reads what has reached the three analytics back ends since the last look. A line comes without its outer braces, its
// quotes and its time: "type:design,id:Default Category:PRESTIGE,value:2.0".
class Journals {
public:
    using Lines = std::vector<std::string>;

    explicit Journals(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

    Lines Social() { return NewLines(SocialJournal::FILE_NAME); }
    Lines App() { return NewLines(AppAnalyticsJournal::FILE_NAME); }
    Lines Game() { return NewLines(GameMetricsJournal::FILE_NAME); }

    void Skip() {
        Social();
        App();
        Game();
    }

private:
    Lines NewLines(const std::string& fileName) {
        std::ifstream file(dataDir / fileName);
        file.seekg(bytesRead[fileName]);
        Lines lines;
        for (std::string line; std::getline(file, line);) {
            bytesRead[fileName] += std::ssize(line) + 1;
            std::erase(line, '"');
            lines.push_back(line.substr(1, line.rfind(",time:") - 1));
        }
        return lines;
    }

    std::filesystem::path dataDir;
    std::map<std::string, std::streamoff> bytesRead;
};
