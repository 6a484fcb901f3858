#pragma once

#include "economy/powerups/AbstractPowerUp.h"
#include "foundation/util/IPeriodic.h"
#include "services/ads/Mediation.h"

// A power-up that runs for a span of game time and then switches itself off. The time left is saved, and stands still
// while the game is closed. Times are seconds.
class TimedPowerUp : public AbstractPowerUp, public IPeriodic {
public:
    using Video = Mediation::VideoHandler::Type;

    struct PersistentData : AbstractPowerUp::PersistentData {
        static const RecordTable& Table();

        SecuredFloat remaining;
    };

    const float maxDuration;  // the cap of the time left, which a gem purchase fills up to
    const int levelRequired;

    Event<AbstractPowerUp&> OnDeactivatedEvent;

    virtual Video VideoType() const = 0;

    bool Activated() const override { return activated; }
    float TimeRemaining() const override { return remaining; }  // slightly below 0 after it ran out
    float Duration() const { return duration; }                 // of one activation

    // Starts the time again at its full length.
    void Refresh() { remaining = duration; }

    // The reward of a video: a full length from now, whether it ran or not.
    void ActivateOrRefresh();

    // Starts one that was loaded with time left.
    void CheckResume();

    StoredValue GetPersistentData() const override;
    void BindPersistentData(const StoredValue& record) override;

protected:
    explicit TimedPowerUp(const DataValue& data);

    float remaining = 0;

private:
    // The kind's own work, with Activated already true; IPeriodic's OnDeactivated undoes it.
    virtual void OnActivated() = 0;

    bool IsRunning() const override { return activated; }
    void Run() override;

    void SetActivated(bool value) override { activated = value; }
    void Step(float dt) override { remaining -= dt; }
    void RaiseOnDeactivatedEvent() override { OnDeactivatedEvent(*this); }

    float duration;
    bool activated = false;
};
