/*
 * Carries out a share within the one call, with no chooser to wait for.
 */
#include "platform/device/ShareChooser.h"

#include "platform/device/Desktop.h"
#include "platform/device/SystemMessages.h"
#include "platform/objects/EngineState.h"

ShareChooser& ShareChooser::Instance() {
    return EngineState<ShareChooser>();
}

void ShareChooser::Share(const std::string& message, const std::string& imagePath) const {
    Desktop::CopyToClipboard(message);
    SystemMessages::Instance().ShowToast(notice(imagePath));
    // Raised last, so that handlers run after the text is copied and the toast is requested.
    Completed(message);
}
