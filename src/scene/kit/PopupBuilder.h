#pragma once

#include "presentation/frames/MonoFrame.h"
#include "scene/kit/Panel.h"

// Builds one popup: its component, and a Panel with a cross that closes it.
//
//     void BuildQuitGamePopup(PopupBuilder<QuitGamePopup> popup) {
//         popup.Title("LABEL.QUIT");
//         popup.Paragraph("LABEL.SAVE_AND_EXIT");
//         popup.Button(Tone::Confirm, "BT.YES").Calls(&QuitGamePopup::OnQuitButtonClicked, "OnQuitButtonClicked");
//     }
//
//     AddPopup(hud, &BuildQuitGamePopup);
template <class T>
class PopupBuilder : public Panel {
public:
    explicit PopupBuilder(Object& root)
        : Panel(Container(root)),
          frame(root.Add<T>()),
          screen(AsWidget(root).Fill()),
          cross(CloseButton().Calls(frame, &MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked")) {
        frame.solidZone = Inside();
        frame.solidZoneMargin = float4(SOLID_MARGIN);
    }

    T* operator->() const { return &frame; }

    // For a popup that must close through an operation of its own.
    template <class Method>
    void CrossCalls(Method method, std::string_view operation) const {
        cross->onClick.Clear();
        cross.Calls(frame, method, operation);
    }

    // For a popup that is no sheet: build it on `screen` instead.
    void WithoutPanel() const {
        frame.solidZone = nullptr;
        Inside().SetActive(false);
    }

    T& frame;
    const Widget<> screen;  // the whole of it, over the sheet
    const Widget<RippleButton> cross;

private:
    // Wide enough that the hole in the dim layer stays hidden while the popup pops up.
    static constexpr float SOLID_MARGIN = 88;
};

// Popups are templates, because the stack copies one that has to show twice.
template <class T>
void AddPopup(Object& hud, void (*build)(PopupBuilder<T>)) {
    Template(TypeName(typeid(T)), [build](Object& root) {
        root.SetActive(false);
        build(PopupBuilder<T>(root));
    }).Instantiate(&hud);
}
