/*
 * Reads the pieces from tuning data and requires an unbroken run of levels that reaches the
 * highest card level.
 */
#include "economy/pieces/PieceResource.h"

#include "economy/Tuning.h"
#include "game/startup/Constants.h"

PieceResource::PieceResource(const DataValue& data) : id(data["id"].Text()) {
    int level = 0;
    pieces = Tuning::ReadList(data["pieces"], [&](const DataValue& entry) {
        // The first entry must say 1 and the second 2, so pieces[0] is level 1.
        entry["cardLevel"].Require(entry["cardLevel"].Int() == ++level, "must count up from 1, leaving out no level");
        return std::make_unique<Piece>(entry);
    });
    data["pieces"].Require(level >= Constants::MAX_CARD_LEVEL, "must have a piece for every card level");
}
