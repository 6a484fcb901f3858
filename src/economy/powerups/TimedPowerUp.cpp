/*
 * Keeps the clock of a power-up: Run starts it, Step takes time off, and a saved rest is resumed
 * through CheckResume.
 */
#include "economy/powerups/TimedPowerUp.h"

#include <cmath>

#include "economy/Tuning.h"
#include "foundation/util/Executor.h"
#include "platform/objects/Log.h"

const RecordTable& TimedPowerUp::PersistentData::Table() {
    static const auto table = RecordTable::Class<PersistentData>(
        "TimedPowerUp+PersistentData", {{"remaining", &PersistentData::remaining}, {"own", &PersistentData::own}});
    return table;
}

TimedPowerUp::TimedPowerUp(const DataValue& data)
    : AbstractPowerUp(data),
      maxDuration(float(Tuning::ReadPositive(data["maxDuration"]))),
      levelRequired(data["levelRequired"].Int(0)),
      duration(data["duration"].Float(14400)) {
    data["duration"].Require(duration > 0, "must be above 0");
}

void TimedPowerUp::ActivateOrRefresh() {
    if (activated) {
        // The time is replaced, not added to: with 3000 of 14400 seconds left it becomes 14400,
        // not 17400.
        Refresh();
    } else {
        Activate();
    }
}

void TimedPowerUp::CheckResume() {
    if (activated) return Log::Error("Something wrong");
    if (remaining > 0) ActivateInternal();
}

StoredValue TimedPowerUp::GetPersistentData() const {
    return StoredValue::From(PersistentData{{}, remaining});
}

void TimedPowerUp::BindPersistentData(const StoredValue& record) {
    const float saved = record.As<PersistentData>().remaining;
    // An infinite time would pass the test for time left and never run down.
    if (!std::isfinite(saved)) throw StoredDataError("The time left is not a time");
    remaining = saved;
    CheckResume();
}

void TimedPowerUp::Run() {
    // A resumed power-up keeps its saved time; only one with nothing left, including a value
    // slightly below 0, gets a full duration.
    if (remaining <= 0) remaining = duration;
    activated = true;
    OnActivated();
    Executor::Run(*this);
}
