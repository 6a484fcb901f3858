/*
 * Writes a backend reply to the debug log, as its dumped fields, its masked body or both, in the
 * layout that the style selects.
 */
#include "backend/ReplyLog.h"

#include "backend/FieldDump.h"
#include "backend/ServerResponse.h"
#include "foundation/util/Logger.h"

namespace Server {

void LogReply(ReplyLog style, std::string_view method, std::string_view url, const ServerResponse& reply) {
    constexpr const char* DUMPED = "{0} {1} Complete: Dumped Response\n{2}";
    // A lambda, so that the body is masked just for the styles that print it. A reply without a
    // body is shown as an empty text.
    const auto body = [&] { return FieldDump::Body(reply.Body().value_or("")); };

    switch (style) {
        case ReplyLog::Dump:
        case ReplyLog::DumpOrBody: Logger::DebugFormat(DUMPED, method, url, reply.Dump()); break;
        case ReplyLog::ShortDump:
            Logger::DebugFormat("{0} {1} Complete:  Response\n{2}", method, url, reply.Dump());
            break;
        case ReplyLog::DumpThenBody:
            Logger::DebugFormat("{0} {1} Complete: Dumped Response\n{2}\n{3}", method, url, reply.Dump(), body());
            break;
        case ReplyLog::BodyThenDump:
            // The placeholders are numbered, so {3} puts the body before the dump although the
            // arguments keep their usual order.
            Logger::DebugFormat("{0} {1} Complete: Body: {3}\nDumped Response\n{2}", method, url, reply.Dump(), body());
            break;
        case ReplyLog::BodyAsDump: Logger::DebugFormat(DUMPED, method, url, body()); break;
        case ReplyLog::Body: Logger::Debug(body()); break;
    }
    // ParseError means that there are no fields, so a body of "{}" counts as well.
    if (reply.ParseError() && (style == ReplyLog::DumpOrBody || style == ReplyLog::DumpThenBody)) {
        Logger::DebugFormat("Body: \n{0}", body());
    }
}

}  // namespace Server
