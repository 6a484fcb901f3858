#pragma once

#include <string>

#include "backend/Fields.h"

namespace Server {

// The fields of each kind of request, in the order in which they are sent.
class RequestBuilder {
public:
    using Text = const std::string&;

    static Fields NewStatusRequest();
    static Fields NewStatsRequest(Text action);
    static Fields NewRateRequest(int stars);
    static Fields NewFeedbackRequest(Text email, Text category, Text comment);
    static Fields NewCrashRequest(Text category, Text trace);

    static Fields NewEmailRegisterRequest(Text email, Text password);
    static Fields NewFacebookRegisterRequest(Text facebook, Text token);
    static Fields NewCheckValidationRequest(Text email);
    static Fields NewLoginEmailRequest(Text email, Text password);
    static Fields NewLoginFacebookRequest(Text facebook, Text token);

    // An entry of `dataOverride` replaces the field of its name, or else goes last.
    static Fields NewAnonymousLoginRequest(const Fields& dataOverride);
    static Fields NewAuthRequest(Text token, const Fields& dataOverride);

    // Empty texts, and numbers that are not above 0, are left out.
    static Fields NewUpdateInfoRequest(Text name, Text country, Text avatar, int topStage, int magicTools);

    static Fields NewCloudRequest(const Fields& meta);

    static Fields NewTournamentGetCurrentRequest() { return Fields::object(); }
    static Fields NewTournamentJoinRequest(int topLevel, int magicTools, int currentLevel);
    static Fields NewTournamentLeaveRequest(int topLevel);
    static Fields NewTournamentUpdateScoreRequest(int level, bool fetchLeaderboard);
    static Fields NewTournamentClaimRewardRequest(int level, int rank);
    static Fields NewTournamentGetLeaderboardRequest() { return Fields::object(); }
};

}  // namespace Server
