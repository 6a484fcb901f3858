/*
 * Takes an artifact through unlocking, activation and reset, and converts its state to and from a
 * saved record. Its parameter is in the formula from Activate until Deactivate. OnUpgraded runs at
 * wake-up, activation and reset, and is also subscribed to the upgrader's event.
 */
#include "economy/artifacts/AbstractArtifact.h"

#include "economy/Tuning.h"
#include "foundation/formula/Parameter.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"

const RecordTable& AbstractArtifact::PersistentData::Table() {
    static const auto table = RecordTable::Class<PersistentData>("AbstractArtifact+PersistentData",
                                                                 {{"unlocked", &PersistentData::unlocked},
                                                                  {"unlockedTime", &PersistentData::unlockedTime},
                                                                  {"upgraderData", &PersistentData::upgraderData}});
    return table;
}

AbstractArtifact::AbstractArtifact(const DataValue& data, std::string parameterName)
    : id(data["id"].Text()),
      nameKey(data["nameKey"]),
      descriptionKey(data["descriptionKey"]),
      benefitStringKey(data["benefitStringKey"]),
      icon(Tuning::ReadSprite(data["icon"])),
      backgroundIcon(Tuning::ReadSprite(data["backgroundIcon"])),
      lockIcon(Tuning::ReadSprite(data["lockIcon"])),
      effect(data["effect"].Text()),
      effectBlend(data["effectBlend"].Text("")),
      benefitBonus(data["benefitBonus"].Double(0.1)),
      upgrader(id, data["upgrader"]),
      parameter(std::make_shared<Parameter>(std::move(parameterName))) {}

void AbstractArtifact::Unlock() {
    if (unlocked) return Logger::ErrorFormat("Artifact {0} already unlocked", Name());
    // Set before Activate, which refuses a locked artifact.
    unlocked = true;
    unlockedTime = TimeUtils::CurrentTicks();
    Activate();
}

void AbstractArtifact::Activate() {
    if (!unlocked) return Logger::ErrorFormat("Artifact {0} is not unlocked", Name());
    if (activated) return Logger::ErrorFormat("Artifact {0} already activated", Name());
    // Runs before the parameter is added, so whatever it sets is in place when the formula gets
    // the parameter.
    OnUpgraded(upgrader);
    activated = true;
    Formula().AddParameter(parameter);
}

// Keeps the unlock and the level, so Activate can bring the artifact back.
void AbstractArtifact::Deactivate() {
    if (!activated) return Logger::ErrorFormat("Artifact {0} already deactivated", Name());
    activated = false;
    Formula().RemoveParameter(parameter);
}

// Locks the artifact again at level 0 but leaves activated and the formula as they are;
// withdrawing the parameter is Deactivate's work.
void AbstractArtifact::Reset() {
    unlockedTime = 0;
    unlocked = false;
    upgrader.SetCurrentLevel(0);
    OnUpgraded(upgrader);
}

void AbstractArtifact::Wakeup() {
    upgrader.Wakeup();
    upgrader.OnUpgraded += {this, &AbstractArtifact::OnUpgraded};
    OnUpgraded(upgrader);
}

StoredValue AbstractArtifact::GetPersistentData() const {
    return StoredValue::From(PersistentData{{}, unlocked, unlockedTime, {{}, upgrader.CurrentLevel()}});
}

// Puts the saved values back without activating. An artifact restored as unlocked joins the
// formula only through Activate, which runs OnUpgraded with the restored level.
void AbstractArtifact::BindPersistentData(const StoredValue& record) {
    const auto data = record.As<PersistentData>();
    upgrader.BindPersistentData(StoredValue::From(data.upgraderData));
    unlocked = data.unlocked;
    unlockedTime = data.unlockedTime;
}
