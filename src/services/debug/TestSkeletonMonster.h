#pragma once

#include <vector>

#include "platform/objects/Component.h"

class Dropdown;
class Figure;
class SkeletalAnimation;
class Text;
class Toggle;

// Browses every monster and cannon with its animations, in the SkeletalAnimation of its own object.
class TestSkeletonMonster : public Component {
public:
    Ref<Text> textNameMonster;
    Ref<Toggle> toggleIsLoop;
    Ref<Dropdown> dropdownSelectAnimation;

    void ClickArrow(int direct);  // 0 for the previous figure, anything else for the next

    // Both play what the controls say.
    void ChangeAnimation(int) { Play(); }
    void ChangeLoopAnimation(bool) { Play(); }

private:
    void Awake() override;
    void Start() override { ShowFigure(); }

    void ShowFigure();
    void Play() const;

    std::vector<const Figure*> listSkeletonData;
    int indexMonster = 0;
    Ref<SkeletalAnimation> currentSkeletonAnimation;
};
