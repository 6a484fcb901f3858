#pragma once

#include <string_view>

namespace Server {

class ServerResponse;

// What an operation writes to the log about its reply. A body is always shown masked, as FieldDump::Body has it.
enum class ReplyLog {
    Dump,
    ShortDump,     // the same under a shorter heading
    DumpOrBody,    // the body as well when it could not be parsed
    DumpThenBody,  // and the body once more when it could not be parsed
    BodyThenDump,
    BodyAsDump,  // the body under the dump's heading
    Body,        // with no heading at all
};

void LogReply(ReplyLog style, std::string_view method, std::string_view url, const ServerResponse& reply);

}  // namespace Server
