#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects/Component.h"

// Takes the screenshots for the stores, one for each device of a list. It never resizes the screen: before each shot it
// only has the layout applied again.
class Screenshoter : public Component {
public:
    struct Resolution {
        float Aspect() const { return float(width) / float(height); }
        std::string ToString() const;

        std::string name;
        int width = 0;
        int height = 0;
        int widthDp = width;
        int heightDp = height;
    };

    static std::vector<Resolution> DefaultResolutions();

    bool pauseOnShoot = true;
    std::filesystem::path path;
    bool folderWiseResolution = false;  // a folder for each resolution, instead of its name before the file's
    std::vector<Resolution> resolutions = DefaultResolutions();

    void LoadDefaultResolutions() { resolutions = DefaultResolutions(); }

    // The whole list. Does nothing while a series is under way.
    void Shot();

    void ApplyNewResolution() const;
    Routine IEApplyResolution(Resolution resolution) const;
    void DoCapture(const Resolution& resolution) const;
    void Capture(const std::string& namePrefix, bool folderWise) const;

private:
    void Start() override;
    void OnDisable() override { EndSeries(); }

    Routine CaptureAll();
    void EndSeries();

    std::optional<float> scaleToRestore;  // set during a series
};
