#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/pieces/Piece.h"

// The tuning asset that lists the pieces: one for each card level, from level 1 up.
struct PieceResource {
    static constexpr std::string_view PATH = "tuning/PieceResource";

    explicit PieceResource(const DataValue& data);

    std::string id;  // the key of the deal's record
    std::vector<std::unique_ptr<Piece>> pieces;
};
