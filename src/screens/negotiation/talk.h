#pragma once

// The lines of a negotiation, by their numbers in the dialogue: what the other leader says, then the replies.
namespace screens {

enum class Talk : int {
    None = -1,
    // The other leader.
    FirstContact = 0,
    FirstDeal = 1,
    DemandTribute = 2,
    AcceptTribute = 3,
    BluffIsCalled = 4,
    Renegotiate = 5,
    RenegotiatePeace = 6,
    BorderWarning = 7, ///< argument: a city near the trespassers
    BorderWar = 8,
    DontTest = 9,
    Overlook = 10,
    WillAccept = 11,
    Counter = 12,
    NoCounter = 13,
    TechTrade = 14,
    LuxuryTrade = 15,
    LoanOffer = 16,
    NoLoanOffer = 17,
    MapTrade = 18,
    NoMapTrade = 19,
    Communications = 20, ///< argument: the nation to be introduced
    GivePeaceTreaty = 21,
    PeaceTreatyThreat = 22,
    NoPeaceTreatyThreat = 23,
    PeaceTreaty = 24,
    NoPeaceTreaty = 25,
    MutualProtection = 26,
    RightOfPassage = 27,
    NoRightOfPassage = 28,
    MilitaryAlliance = 29, ///< argument: the common enemy
    TradeEmbargo = 30,     ///< argument: the target
    AllianceGreetings = 31,
    PeaceGreetings = 32,
    WarGreetings = 33,
    GiveTribute = 34,
    ReceiveGift = 35,
    Accept = 36, ///< the answers of a deal's evaluation, to `RejectMilitaryRetract`
    WeakReject = 37,
    NeutralReject = 38,
    StrongReject = 39,
    TotalReject = 40,
    RejectThreat = 41,
    RejectBrokenDeal = 42, ///< argument: the nation whose word was broken
    RejectPassageViolation = 43,
    RejectMilitaryRetract = 44,
    Thanks = 45,
    Whatever = 46,
    ProposalResponse = 47,
    CounterResponse = 48,
    RejectResponse = 49,
    UnderstandResponse = 50,
    WillRetreat = 51,
    WillReturnHome = 52,
    // The local player.
    UserAccept = 53,
    UserReject = 54,
    UserCounter = 55,
    UserThreat = 56,
    UserAskForCounter = 57,
    UserOffer = 58,
    UserAskForTreaty = 59,
    UserGift = 60,
    UserAskForExchange = 61,
    UserNeverMind = 62,
    UserProposal = 63,
    UserUnderstand = 64,
    UserAskForLoan = 65,
    UserMapTrade = 66,
    UserPeaceTreatyThreat = 67, ///< argument: the city under threat, or -1
    UserPeaceTreaty = 68,
    UserAutoRightOfPassage = 69,
    UserBorderWarning = 70,
    UserBorderWar = 71,
    UserWillGiveTribute = 72,
    UserWillNotGiveTribute = 73,
    UserWillRetreat = 74,
    UserWillReturnHome = 75,
    UserWar = 76,
    UserExit = 77,
};

inline constexpr int kFirstReply = static_cast<int>(Talk::UserAccept);
inline constexpr int kLastReply = static_cast<int>(Talk::UserExit);

constexpr bool isReply(Talk line)
{
    return static_cast<int>(line) >= kFirstReply;
}

/// A line with what it is about.
struct Spoken {
    Talk line = Talk::None;
    int argument = 0;

    friend bool operator==(const Spoken&, const Spoken&) = default;
};

} // namespace screens
