/*
 * Gives names to the fields of the tournament replies under "r", and derives durations and the
 * right to join from them. The getters read the parsed reply at each call and keep nothing. The
 * derived times use the backend's current time as sent, so they are independent of the device's
 * clock but stand still while a reply is kept.
 */
#pragma once

#include "backend/ServerResponse.h"

// The replies of the tournament operations. Times are on the backend's clock.
namespace Server {

class TournamentGetCurrentResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    std::optional<std::string> ID() const { return Text("r/id"); }
    bool Joined() const { return Flag("r/joined"); }

    double StartTime() const { return Get<double>("r/start_time"); }
    double EndTime() const { return Get<double>("r/end_time"); }
    double CurrentTime() const { return Get<double>("r/current_time"); }
    double JoinTime() const { return Get<double>("r/join_time"); }  // for how long after the start one may join

    double Duration() const { return EndTime() - StartTime(); }
    // Falls below 0 once the end has passed: an end of 1000 at time 1010 gives -10.
    double Remaining() const { return EndTime() - CurrentTime(); }
    // With a start of 100 and a join time of 50, joining is possible at 149 and no longer at 150.
    // Joined() is not considered.
    bool CanJoin() const { return CurrentTime() - StartTime() < JoinTime(); }
};

class TournamentJoinResponse : public TournamentGetCurrentResponse {
public:
    using TournamentGetCurrentResponse::TournamentGetCurrentResponse;
};

class TournamentUpdateScoreResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    int Level() const { return Int32("r/level"); }
    bool Updated() const { return Flag("r/updated"); }
    double TimeStamp() const { return Get<double>("r/time"); }
    // Tests the pointer that Get returns, so it tells that an entry is there, not that it is a
    // list.
    bool HasLeaderboard() const { return Get<FieldValue>("r/leaderboard"); }
};

class TournamentClaimRewardResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    int Rank() const { return Int32("r/rank"); }
    int JoinedLevel() const { return Int32("r/joined_level"); }
};

class TournamentGetLeaderboardResponse : public ServerResponse {
public:
    using ServerResponse::ServerResponse;

    // The list inside this reply, the same one at every call; null when anything else stands in its place.
    const List* Scores() const {
        const FieldValue* const scores = Get<FieldValue>("r/leaderboard");
        // get_ptr gives null for a value that is not a list, where a conversion would throw. The
        // pointer leads into this reply and must not outlive it.
        return scores ? scores->get_ptr<const List*>() : nullptr;
    }
    int Length() const { return Scores() ? int(Scores()->size()) : 0; }

    double TimeStamp() const { return Get<double>("r/time"); }
    std::optional<std::string> ID() const { return Text("r/id"); }
    int Rank() const { return Int32("r/rank"); }
    bool Ended() const { return Int32("r/ended") > 0; }
};

}  // namespace Server
