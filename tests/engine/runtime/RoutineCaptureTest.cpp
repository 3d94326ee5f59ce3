// Predicate waits whose lambdas own memory: every form the build accepts keeps each capture alive
// exactly as long as the wait and destroys it once (AddressSanitizer reports a double free, and the
// shared_ptr's use count shows a lost or kept count).
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Behaviour {};

// What the captures share with the test: the text owns heap memory, the count is read back.
struct Owned {
    std::string text = std::string(48, 't');
    std::shared_ptr<int> count = std::make_shared<int>(3);
};

// Each routine waits until frame 3 on a predicate capturing copies of both, then records the text.
using Form = Routine (*)(Owned, std::string*);

Routine NamedWait(Owned owned, std::string* seen) {
    auto ready = [text = owned.text, count = owned.count] {
        return Time::frameCount() >= *count && !text.empty();
    };
    auto wait = WaitUntil(ready);
    co_yield wait;
    *seen = owned.text;
}

Routine NamedLambda(Owned owned, std::string* seen) {
    auto ready = [text = owned.text, count = owned.count] {
        return Time::frameCount() >= *count && !text.empty();
    };
    co_yield WaitUntil(ready);
    *seen = owned.text;
}

Routine NamedLambdaWhile(Owned owned, std::string* seen) {
    auto waiting = [text = owned.text, count = owned.count] {
        return Time::frameCount() < *count || text.empty();
    };
    co_yield WaitWhile(waiting);
    *seen = owned.text;
}

Routine SharedWait(Owned owned, std::string* seen) {
    auto ready = [text = owned.text, count = owned.count] {
        return Time::frameCount() >= *count && !text.empty();
    };
    co_yield std::make_shared<WaitUntil>(ready);
    *seen = owned.text;
}

Routine ReferenceCaptures(Owned owned, std::string* seen) {
    // A lambda capturing references owns nothing: the temporary form is safe everywhere.
    co_yield WaitUntil([&owned] { return Time::frameCount() >= *owned.count && !owned.text.empty(); });
    *seen = owned.text;
}

#if ZR_YIELDED_TEMPORARY_LAMBDAS_ARE_SAFE
// Forms with a temporary lambda that owns memory, which only a compiler that destroys it once takes.
Routine NamedWaitOfATemporaryLambda(Owned owned, std::string* seen) {
    auto wait = WaitUntil(
        [text = owned.text, count = owned.count] { return Time::frameCount() >= *count && !text.empty(); });
    co_yield wait;
    *seen = owned.text;
}

// The form game code writes: the wait and its lambda made inside the co_yield.
Routine TemporaryUntil(Owned owned, std::string* seen) {
    co_yield WaitUntil(
        [text = owned.text, count = owned.count] { return Time::frameCount() >= *count && !text.empty(); });
    *seen = owned.text;
}

Routine TemporaryWhile(Owned owned, std::string* seen) {
    co_yield WaitWhile(
        [text = owned.text, count = owned.count] { return Time::frameCount() < *count || text.empty(); });
    *seen = owned.text;
}
#endif

struct FormCase {
    const char* name;
    Form form;
};

std::vector<FormCase> Forms() {
    std::vector<FormCase> forms = {
        {"named wait", &NamedWait},
        {"named lambda", &NamedLambda},
        {"named lambda, while", &NamedLambdaWhile},
        {"shared wait", &SharedWait},
        {"reference captures", &ReferenceCaptures},
    };
#if ZR_YIELDED_TEMPORARY_LAMBDAS_ARE_SAFE
    forms.push_back({"named wait of a temporary lambda", &NamedWaitOfATemporaryLambda});
    forms.push_back({"temporary lambda in the yield", &TemporaryUntil});
    forms.push_back({"temporary lambda in the yield, while", &TemporaryWhile});
#endif
    return forms;
}

} // namespace

TEST(RoutineCaptures, EachCaptureLivesAsLongAsTheWaitAndIsDestroyedOnce) {
    for (const FormCase& c : Forms()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Host& host = *SceneObject::Create("host").AddComponent<Host>();
        Owned owned;
        std::string seen;
        host.StartRoutine(c.form(owned, &seen));
        EXPECT_GE(owned.count.use_count(), 2); // the routine's copy (and its predicate's) hold it
        world.Step(2);
        EXPECT_EQ(seen, "");
        world.Step(2);
        EXPECT_EQ(seen, owned.text);
        EXPECT_EQ(host.runningRoutineCount(), 0);
        EXPECT_EQ(owned.count.use_count(), 1); // every copy is gone, none destroyed twice
    }
}

TEST(RoutineCaptures, StoppingAWaitingRoutineReleasesItsCaptures) {
    for (const FormCase& c : Forms()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Host& host = *SceneObject::Create("host").AddComponent<Host>();
        Owned owned;
        std::string seen;
        const RoutineHandle handle = host.StartRoutine(c.form(owned, &seen));
        world.Step(1);
        host.StopRoutine(handle);
        EXPECT_EQ(owned.count.use_count(), 1);
        world.Step(4);
        EXPECT_EQ(seen, "");
    }
}

// Which arguments a predicate wait takes on this compiler: named callables and temporaries that own
// nothing everywhere; temporaries that own memory only where the compiler destroys them once.
TEST(RoutineCaptures, PredicateArgumentsTheWaitsAccept) {
    std::string text = "x";
    auto owning = [text] { return !text.empty(); };
    auto referring = [&text] { return !text.empty(); };
    using Owning = decltype(owning);
    using Referring = decltype(referring);
    EXPECT_TRUE(detail::k_SafePredicateArgument<Owning&>);
    EXPECT_TRUE(detail::k_SafePredicateArgument<const Owning&>);
    EXPECT_TRUE(detail::k_SafePredicateArgument<Referring>);
    EXPECT_EQ(detail::k_SafePredicateArgument<Owning>, ZR_YIELDED_TEMPORARY_LAMBDAS_ARE_SAFE != 0);
    EXPECT_TRUE(WaitUntil(owning).Test());
    EXPECT_TRUE(WaitWhile(referring).Test());
}
