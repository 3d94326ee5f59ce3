// Semantics shared by code events (Event) and listener lists (WiredEvent), and where they differ.
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Registered by address with its Hit method, so a probe and its log must outlive the raises.
struct Probe {
    std::string name;
    Log* log;
    void Hit(int) { log->push_back(name); }
};

// Gives both list kinds the same two static functions, so one script runner and one set of typed
// tests can drive either. The result of Remove is dropped here.
struct EventOps {
    using List = Event<int>;
    static void Add(List& list, const Delegate<void(int)>& d) { list.Add(d); }
    static void Remove(List& list, const Delegate<void(int)>& d) { list.Remove(d); }
};
struct WiredOps {
    using List = WiredEvent<int>;
    static void Add(List& list, const Delegate<void(int)>& d) { list.AddListener(d); }
    static void Remove(List& list, const Delegate<void(int)>& d) { list.RemoveListener(d); }
};

std::string Joined(const Log& log) {
    std::string text;
    for (const std::string& entry : log)
        text += entry;
    return text;
}

// Runs a script such as "+A +B -A" of adds and removes of probes A, B, C, then one raise.
template <class Ops> std::string RunScript(const std::string& script) {
    Log log;
    // Delegates keep the address of a probe, and std::map does not move its elements when others
    // are inserted.
    std::map<char, Probe> probes;
    for (const char name : std::string("ABC"))
        probes[name] = Probe{std::string(1, name), &log};
    typename Ops::List list;
    std::istringstream words(script);
    std::string word;
    // Words are split at spaces: the first character picks the operation, with anything but a plus
    // sign meaning removal, and the second names the probe.
    while (words >> word) {
        // A fresh delegate each time: removal must find registrations by receiver and function.
        const Delegate<void(int)> d(&probes.at(word[1]), &Probe::Hit);
        if (word[0] == '+')
            Ops::Add(list, d);
        else
            Ops::Remove(list, d);
    }
    // The only raise comes after the whole script, so the log spells the surviving registrations
    // in calling order.
    list.Invoke(0);
    return Joined(log);
}

} // namespace

TEST(ListenerLists, AddAndRemoveScripts) {
    struct Case {
        const char* script;
        const char* event; // code event: removal takes the latest registration
        const char* wired; // listener list: removal takes every registration
    };
    // For "+A +B +A -A" the event drops only the last A and calls A, then B. The listener list
    // drops both and calls B alone. Removing something unregistered changes neither.
    const std::vector<Case> cases = {
        {"", "", ""},
        {"+A +B +C", "ABC", "ABC"},
        {"+A +A", "AA", "AA"},
        {"+A +B +A -A", "AB", "B"},
        {"+A +B +A +B -A", "ABB", "BB"},
        {"+A +B -A +A", "BA", "BA"},
        {"+A -B", "A", "A"},
        {"-A", "", ""},
        {"+A -A -A +B", "B", "B"},
        {"+A +A -A -A", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunScript<EventOps>(c.script), c.event) << "Event: " << c.script;
        EXPECT_EQ(RunScript<WiredOps>(c.script), c.wired) << "WiredEvent: " << c.script;
    }
}

template <class Ops> class ListenerListSemantics : public ::testing::Test {
protected:
    using List = typename Ops::List;
    using Handler = Delegate<void(int)>;

    // The name is captured by value, while the log is reached through the fixture. Each call makes
    // a distinct handler, so a test that wants to remove one must keep the returned delegate.
    Handler Named(const std::string& name) {
        return Handler([this, name](int) { log.push_back(name); });
    }

    List list;
    Log log;
};

using ListKinds = ::testing::Types<EventOps, WiredOps>;
TYPED_TEST_SUITE(ListenerListSemantics, ListKinds);

// A raise works on the handlers present when it began: second still runs although first has just
// removed it, and late does not run although it has just been added.
TYPED_TEST(ListenerListSemantics, ChangesDuringARaiseTakeEffectNextRaise) {
    using D = typename TestFixture::Handler;
    const D late = this->Named("late");
    const D second = this->Named("second");
    const D first([this, &late, &second](int) {
        this->log.push_back("first");
        TypeParam::Remove(this->list, second);
        TypeParam::Add(this->list, late);
    });
    TypeParam::Add(this->list, first);
    TypeParam::Add(this->list, second);

    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"first", "second"}));
    this->log.clear();
    // Taken out so that the next raise does not edit the list again; late is then the sole
    // registration.
    TypeParam::Remove(this->list, first);
    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"late"}));
}

// The outer raise holds h1 and h2. Its h1 adds a third handler and raises again, so the inner
// raise calls three handlers at depth 1. The outer one then resumes with its own two and ends with
// h2@0.
TYPED_TEST(ListenerListSemantics, NestedRaiseRunsToItsEndWithItsOwnSnapshot) {
    using D = typename TestFixture::Handler;
    const D added = this->Named("added");
    const D outer([this, &added](int depth) {
        this->log.push_back("h1@" + std::to_string(depth));
        if (depth == 0) {
            TypeParam::Add(this->list, added);
            this->list.Invoke(1);
        }
    });
    const D tail([this](int depth) { this->log.push_back("h2@" + std::to_string(depth)); });
    TypeParam::Add(this->list, outer);
    TypeParam::Add(this->list, tail);

    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"h1@0", "h1@1", "h2@1", "added", "h2@0"}));
}

// The exception leaves Invoke at once, so the handler after the failing one is never reached. The
// counter proves that the second raise called the failing handler again and did not drop it.
TYPED_TEST(ListenerListSemantics, ThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    using D = typename TestFixture::Handler;
    int throws = 0;
    TypeParam::Add(this->list, this->Named("a"));
    TypeParam::Add(this->list, D([&throws](int) {
                       ++throws;
                       throw std::runtime_error("boom");
                   }));
    TypeParam::Add(this->list, this->Named("c"));

    EXPECT_THROW(this->list.Invoke(0), std::runtime_error);
    EXPECT_EQ(this->log, (Log{"a"}));
    // Registrations are untouched: the next raise reaches the failing handler again.
    EXPECT_THROW(this->list.Invoke(0), std::runtime_error);
    EXPECT_EQ(this->log, (Log{"a", "a"}));
    EXPECT_EQ(throws, 2);
}

// A null delegate is neither stored nor treated as a failure, whether the list is empty or filled.
TYPED_TEST(ListenerListSemantics, NullHandlersAreIgnored) {
    TypeParam::Add(this->list, nullptr);
    TypeParam::Remove(this->list, nullptr);
    TypeParam::Add(this->list, this->Named("a"));
    TypeParam::Remove(this->list, nullptr);
    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"a"}));
}

TYPED_TEST(ListenerListSemantics, HandlerMayDestroyTheListDuringARaise) {
    using D = typename TestFixture::Handler;
    // Held in an optional so that a handler can end the list's lifetime while Invoke is still
    // running on it.
    std::optional<typename TestFixture::List> owned(std::in_place);
    TypeParam::Add(*owned, D([&owned](int) { owned.reset(); }));
    TypeParam::Add(*owned, this->Named("after"));
    owned->Invoke(0);
    EXPECT_FALSE(owned.has_value());
    // The raise still goes on to the next handler, so what it iterates over must not die with the
    // list.
    EXPECT_EQ(this->log, (Log{"after"}));
}

// Receivers with a life token are engine objects; once destroyed their handlers are skipped, kept.
struct Mortal {
    Log* log;
    // The one strong reference. Resetting it expires the tokens handed out earlier while the
    // object's memory stays valid, which lets a test end the receiver's life without leaving a
    // dangling pointer.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    // Returned as a weak pointer, so a delegate that watches it does not extend the receiver's
    // life.
    std::weak_ptr<const void> LifeToken() const { return life; }
    void Hit(int) { log->push_back("mortal"); }
};

TYPED_TEST(ListenerListSemantics, DestroyedReceiverIsSkippedButStaysRegistered) {
    using D = typename TestFixture::Handler;
    Mortal mortal{&this->log};
    TypeParam::Add(this->list, D(&mortal, &Mortal::Hit));
    // Ties a plain callable to the receiver's life, so it is skipped under the same condition as
    // the member function.
    TypeParam::Add(this->list, D::Bound(mortal, [this](int) { this->log.push_back("bound"); }));
    TypeParam::Add(this->list, this->Named("plain"));
    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"mortal", "bound", "plain"}));
    this->log.clear();
    mortal.life.reset();
    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"plain"}));
    TypeParam::Remove(this->list, D(&mortal, &Mortal::Hit)); // still registered, so removable
    mortal.life = std::make_shared<int>(0);                  // stand-in for a new object at the same address
    this->list.Invoke(0);
    // The bound handler is still registered, but it watches the first token, which stays expired
    // when life gets a new object. The log was not cleared, so the second "plain" comes from this
    // last raise.
    EXPECT_EQ(this->log, (Log{"plain", "plain"}));
}

TYPED_TEST(ListenerListSemantics, ArgumentsReachEveryHandler) {
    std::vector<int> seen;
    TypeParam::Add(this->list, Delegate<void(int)>([&seen](int v) { seen.push_back(v); }));
    TypeParam::Add(this->list, Delegate<void(int)>([&seen](int v) { seen.push_back(v * 10); }));
    this->list.Invoke(4);
    // The order of the values also shows that handlers run in the order they were added.
    EXPECT_EQ(seen, (std::vector<int>{4, 40}));
}

TYPED_TEST(ListenerListSemantics, CopiesAreIndependent) {
    TypeParam::Add(this->list, this->Named("a"));
    auto copy = this->list;
    TypeParam::Add(copy, this->Named("b"));
    this->list.Invoke(0);
    EXPECT_EQ(this->log, (Log{"a"}));
    this->log.clear();
    copy.Invoke(0);
    // The copy starts with the registrations of its source, and the later add to the copy does not
    // reach back.
    EXPECT_EQ(this->log, (Log{"a", "b"}));
}
