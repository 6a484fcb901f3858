#pragma once

#include <string>
#include <vector>

#include "foundation/events/CallBack.h"
#include "platform/objects/Component.h"

class Camera;
class ObjFly;
class ObjStore;
class SecuredLong;
struct Sprite;

// Shows a reward as a burst of icons that fly into a pop-in counter. The balance already holds the reward; the counter
// reads the balance less what is still in flight, and so climbs as the icons land.
class FlyViewManager : public Component {
public:
    Ref<Camera> targetCamera;
    const Sprite* sprite = nullptr;
    Template flyObj;  // of an object with an Image and an ObjFly
    Ref<ObjStore> storeSth;
    float storeTimeShow = 1;  // seconds that the counter stays after the last icon

    // `callBack` runs once none of this component's icons is in flight any more.
    virtual void Collect(double n, float3 position, CallBack callBack = {});

    // With nothing to collect, not even the callback runs.
    void CollectInCenter(double n, CallBack callBack = {});
    void CollectFromMousePosition(double n, CallBack callBack = {});

    float3 CenterUIPos() const;
    float3 MouseUIPos() const;

    void SetStoreText();
    void ZoomIcon();

private:
    virtual SecuredLong Balance() const = 0;

    std::string StoreUpdateText() const;
    Routine Launch(double total, float3 position, CallBack callBack);
    Routine FlyOne(double value, float3 position);
    ObjFly& GenerateFlyObj(float3 position);
    void OnReceive(ObjFly& icon, double value);
    void RemoveFlyObjToList(ObjFly& icon);
    Routine HideStoreLater();

    std::vector<Ref<ObjFly>> listFlyObj;
    double inFlight = 0;
    RoutineHandle hiding;
};
