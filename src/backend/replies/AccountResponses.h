/*
 * Gives names to the fields that account replies carry under "r". The classes hold no state of
 * their own: the inherited constructors parse and check the reply, and each getter looks its path
 * up anew. A refused reply has lost its "r", so callers need to look at the error before they rely
 * on these values.
 */
#pragma once

#include "backend/ServerResponse.h"

// The replies of the account operations.
namespace Server {

class RegisterResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    // The flags are numbers in the reply: 1 reads as true, 0 as false.
    bool NeedValidation() const { return Flag("r/need_validation"); }
    std::optional<std::string> Email() const { return Text("r/email"); }
    std::optional<std::string> Facebook() const { return Text("r/facebook"); }
    std::optional<std::string> FacebookName() const { return Text("r/facebook_name"); }
    bool IsNewUser() const { return Flag("r/new_user"); }
};

class CheckValidationResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    bool Validated() const { return Flag("r/validated"); }
};

// Facebook and Email give "" when the text is missing, where RegisterResponse gives an empty
// optional, so a missing text and a blank one look alike here.
class LoginResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    std::optional<std::string> TokenString() const { return Text("r/token"); }  // for later requests to carry
    bool Anonymous() const { return Flag("r/anonymous"); }
    std::string Facebook() const { return GetString("r/fb", ""); }
    std::string Email() const { return GetString("r/email", ""); }
};

class AuthResponse : public LoginResponse {
public:
    using LoginResponse::LoginResponse;
};

class CheckLoginResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    int64_t Sessions() const { return Get<int64_t>("r/sessions"); }
};

class UpdateInfoResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    std::optional<std::string> Name() const { return Text("r/name"); }
    std::optional<std::string> Country() const { return Text("r/country"); }
    std::optional<std::string> Avatar() const { return Text("r/avatar"); }
    // Int32 narrows a 64-bit number, so a count above 2147483647 would come out as another one:
    // 4294967297 reads as 1.
    int TopStage() const { return Int32("r/top_stage"); }
    int TournamentTopRank() const { return Int32("r/tournament_top_rank"); }
    int MagicTools() const { return Int32("r/magic_tools"); }
    int TournamentsJoined() const { return Int32("r/tournaments_joined"); }
};

}  // namespace Server
