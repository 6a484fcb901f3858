/*
 * Adds the type's name or the calling thread to a message that is already formatted, passing it as
 * an argument so its braces stay text.
 */
#include "foundation/util/Logger.h"

#include "platform/device/CurrentThread.h"
#include "platform/reflection/TypeNames.h"

std::string Logger::Tagged(const std::type_info& type, std::string_view message) {
    return Format("{0}: {1}", FullTypeName(type), message);
}

std::string Logger::WithThread(std::string_view message) {
    return Format("{0} Thread ID: {1} ({2})", message, CurrentThread::Id(), CurrentThread::Name());
}
