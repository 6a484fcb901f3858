#pragma once

#include <cstdint>

namespace Server {

// Names for the error codes. A reply gives its code as a plain number, since the backend may send others.
enum class ErrorCode : int32_t {
    ErrorNoTournamentFetched = -206,
    ErrorFacebookLoginFail = -205,
    ErrorUserNotLoggedIn = -204,
    ErrorActionInProgress = -203,
    ErrorResponseInconsistent = -202,
    ErrorNetwork = -201,
    ErrorInvalidSignature = -2,
    ErrorNotAuthenticated = -1,
    NoError = 0,
    ErrorInvalidRequest = 1,
    ErrorInvalidParams = 2,
    ErrorServerError = 3,
    ErrorUserExisted = 10,
    ErrorUserNotFound = 11,
    ErrorInvalidUserNameOrPassword = 12,
    ErrorUserNotValidated = 13,
    ErrorSessionExpired = 14,
    ErrorSessionInvalidated = 15,
    ErrorSessionInvalid = 16,
    ErrorValidationLinkInvalid = 17,
    ErrorBackupNotFound = 25,
    ErrorUnknown = 101,
    ErrorNoTournament = 200,
    ErrorNoJoinedTournament = 201,
    ErrorAlreadyJoined = 202,
    ErrorTournamentEnded = 203,
    ErrorTournamentJoinTooLate = 204,
    ErrorTournamentNotEnded = 205,
};

}  // namespace Server
