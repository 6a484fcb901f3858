/*
 * Both values are macros, fixed when the program is compiled.
 */
#include "platform/device/AppVersion.h"

std::string AppVersion::Name() {
    return QUORVANT_VERSION_NAME;
}

int AppVersion::Code() {
    return QUORVANT_VERSION_CODE;
}
