#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/artifacts/AbstractArtifact.h"

// The tuning asset that lists the artifacts, each with its "kind", in the order of the artifact tab's rows.
struct ArtifactResource {
    static constexpr std::string_view PATH = "tuning/ArtifactResource";

    explicit ArtifactResource(const DataValue& data);

    std::string id;  // the key of the manager's record
    std::vector<std::unique_ptr<AbstractArtifact>> artifacts;
};
