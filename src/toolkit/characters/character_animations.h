/*
 * Tables of animation names, one class for each character, read through ICharacterAnimations. An
 * entry that a table does not override throws when it is asked for, so a missing animation shows
 * at the call and no wrong name reaches the skeleton. FamilyCharacterAnimations stands outside the
 * hierarchy as a stock of shared strings for the tables to return. Entries that the interface
 * lacks, such as Make, can be reached only through the concrete type.
 */
#pragma once

#include "toolkit/common/not_implemented.h"

namespace Orbek::Characters {

/// What a character's skeleton calls its animations. A table overrides the entries that the character has.
class ICharacterAnimations {
public:
    virtual ~ICharacterAnimations() = default;

    // The defaults throw instead of being pure, so a table may fill in just some of them: Happy
    // returns a name from PimloAnimations but throws from TavikAnimations.
    virtual std::string Idle() const { throw NotImplementedError(); }
    virtual std::string IdleSit() const { throw NotImplementedError(); }
    virtual std::string Walk() const { throw NotImplementedError(); }
    virtual std::string Run() const { throw NotImplementedError(); }
    virtual std::string Talk() const { throw NotImplementedError(); }
    virtual std::string TalkSit() const { throw NotImplementedError(); }
    virtual std::string Say() const { throw NotImplementedError(); }
    virtual std::string Happy() const { throw NotImplementedError(); }
    virtual std::string Take() const { throw NotImplementedError(); }
};

/// The names that most of the family share.
struct FamilyCharacterAnimations {
    static constexpr const char* Idle = "Idle1";
    static constexpr const char* Walk = "Walk";
    static constexpr const char* Run = "Run";
    static constexpr const char* Jump = "";
    // Talk and Say are the same animation here, so for a table that returns both, the choice
    // between them changes nothing on screen.
    static constexpr const char* Talk = "Saying";
    static constexpr const char* Say = "Saying";
    static constexpr const char* IdleSit = "";
    static constexpr const char* TalkSit = "";
    static constexpr const char* Take = "";
    static constexpr const char* Make = "HandMake";
    static constexpr const char* HandWave = "HandWave";

    /// One of three, drawn anew each time.
    static std::string Happy();
};

// IdleSit, Run, TalkSit and Take throw unless a derived table supplies them.
class PimloAnimations : public ICharacterAnimations {
public:
    std::string Idle() const override { return FamilyCharacterAnimations::Idle; }
    std::string Walk() const override { return FamilyCharacterAnimations::Walk; }
    std::string Talk() const override { return FamilyCharacterAnimations::Talk; }
    std::string Say() const override { return FamilyCharacterAnimations::Say; }
    std::string Happy() const override { return "Minigame12/Happy4"; }
    std::string Make() const { return FamilyCharacterAnimations::Make; }
    std::string ThrowAwayPaper() const { return "ThrowAwayPaper"; }
};

class TavikAnimations : public ICharacterAnimations {
public:
    // Its own name, not the shared "Idle1".
    std::string Idle() const override { return "Idle"; }
    std::string Walk() const override { return FamilyCharacterAnimations::Walk; }
    std::string Talk() const override { return FamilyCharacterAnimations::Talk; }
    std::string Say() const override { return FamilyCharacterAnimations::Say; }
    std::string Make() const { return FamilyCharacterAnimations::Make; }
    std::string HandWave() const { return FamilyCharacterAnimations::HandWave; }
    std::string ThrowAwayPaper() const { return "ThrowAwayPaper"; }
};

}
