/*
 * Checks the call stack that the log offers to its listeners during an entry. HeardStacks collects
 * one stack for each entry it hears, so the order of the logging calls in the test is the order of
 * its stacks.
 */
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

#include <gmock/gmock.h>
#include <stdexcept>

using namespace Engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

/// What listeners saw of each entry's stack.
struct HeardStacks : Object {
    std::vector<std::vector<std::string>> stacks;
    HeardStacks() {
        Log::SetEcho(false);
        Log::OnEntry().Add(this, [this](LogLevel, const std::string&) { stacks.push_back(Log::StackTrace(4)); });
    }
    // The echo is a setting of the log and not of this object, so it has to be turned on again for
    // whatever logs next.
    ~HeardStacks() override { Log::SetEcho(true); }
};

// Kept out of line so that it has a frame of its own: the test looks for its name at stack[0] and
// for the test body at stack[1].
[[gnu::noinline]] void AFunctionThatLogsAnError() {
    Log::Error("{} went wrong", "something");
}

[[gnu::noinline]] void AFunctionThatCatches() {
    try {
        throw std::runtime_error("no berries");
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

TEST(LogStack, AnErrorNamesItsCallerFirstAndNothingInsideTheLog) {
    HeardStacks heard;
    AFunctionThatLogsAnError();
    AFunctionThatCatches();
    Log::Warning("only a warning");
    ASSERT_THAT(heard.stacks, SizeIs(3));
    for (const auto& [stack, caller] :
         {std::pair{heard.stacks[0], "AFunctionThatLogsAnError"}, std::pair{heard.stacks[1], "AFunctionThatCatches"}}) {
        ASSERT_THAT(stack, SizeIs(4)) << "the stack is deeper than four calls, and four were asked for";
        EXPECT_THAT(stack[0], HasSubstr(caller));
        EXPECT_THAT(stack[1], HasSubstr("LogStack_AnErrorNamesItsCallerFirstAndNothingInsideTheLog_Test::TestBody"));
    }
    EXPECT_THAT(heard.stacks[2], IsEmpty()) << "a warning carries no stack";
    EXPECT_THAT(Log::StackTrace(4), IsEmpty()) << "outside a listener there is no entry";
}

}
