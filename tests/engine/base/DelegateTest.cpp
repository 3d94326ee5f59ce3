/*
 * Pins down when two delegates are equal, how they call their target, and how they report whether
 * the receiver still lives. Small receiver types supply the awkward cases: overridden methods, a
 * base at a shifted address, const access and a life token. Equality rests on receiver and
 * function for methods and free functions, while a delegate made from a lambda equals only its own
 * copies.
 */
#include "engine/base/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Base {
    virtual ~Base() = default;
    virtual void Hit(int) {}
    void Other(int) {}
};
struct Derived : Base {
    void Hit(int) override {}
};

// The second base sits at another address than the object.
struct Left {
    virtual ~Left() = default;
    int padding = 0;
};
struct Right {
    virtual ~Right() = default;
    virtual void Hit(int) {}
};
// Left comes first and has its own vtable and data, so the Right part starts at a later address
// than the object.
struct Both : Left, Right {};

struct Counter {
    int total = 0;
    void Add(int v) { total += v; }
    int Get(int v) const { return total + v; }
};

// A receiver with a life token, as the object model provides.
struct Living {
    // The only strong reference to the token, so resetting it makes every weak_ptr from
    // LifeToken() expire at once.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::weak_ptr<const void> LifeToken() const { return life; }
    void Hit(int) {}
};

void FreeA(int) {}
void FreeB(int) {}

using D = Delegate<void(int)>;

} // namespace

static_assert(HasLifeToken<Living>);
// Holds because LifeToken() is const, so a receiver reached through a const type can be tracked
// too.
static_assert(HasLifeToken<const Living>);
static_assert(!HasLifeToken<Counter>);

TEST(Delegate, EqualityByReceiverAndFunction) {
    Derived d1, d2;
    Base& asBase = d1;
    Both both;
    // Guards the "second base" case below: if both addresses were the same, that case would pass
    // without testing any pointer adjustment.
    ASSERT_NE(static_cast<const void*>(static_cast<Right*>(&both)), static_cast<const void*>(&both));
    Counter c;
    auto lambda = [](int) {};
    // Built once and then copied into both sides of a case, unlike the two separate D(lambda)
    // constructions, which must compare unequal.
    const D fromLambda(lambda);
    struct Case {
        const char* what;
        D a;
        D b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same receiver, same method", D(&d1, &Base::Hit), D(&d1, &Base::Hit), true},
        {"reference and pointer forms", D(d1, &Base::Hit), D(&d1, &Base::Hit), true},
        {"base and derived pointer to one object", D(&asBase, &Base::Hit), D(&d1, &Base::Hit), true},
        {"second base and the object", D(static_cast<Right*>(&both), &Right::Hit), D(&both, &Right::Hit),
         true},
        {"other receiver", D(&d1, &Base::Hit), D(&d2, &Base::Hit), false},
        {"other method", D(&d1, &Base::Hit), D(&d1, &Base::Other), false},
        {"other class's method", D(&c, &Counter::Add), D(&d1, &Base::Hit), false},
        {"same free function", D(&FreeA), D(&FreeA), true},
        {"other free function", D(&FreeA), D(&FreeB), false},
        {"free function vs member", D(&FreeA), D(&d1, &Base::Hit), false},
        {"copy of a lambda delegate", fromLambda, fromLambda, true},
        {"two delegates of one lambda object", D(lambda), D(lambda), false},
        {"lambda vs null", D(lambda), D(), false},
        {"null vs null", D(), D(nullptr), true},
        {"null function pointer is null", D(static_cast<void (*)(int)>(nullptr)), D(), true},
        {"empty std::function is null", D(std::function<void(int)>()), D(), true},
    };
    for (const Case& c2 : cases) {
        EXPECT_EQ(c2.a == c2.b, c2.equal) << c2.what;
    }
}

TEST(Delegate, CallsMemberFreeAndLambdaAndReturnsValues) {
    Counter c;
    D add(&c, &Counter::Add);
    add(2);
    add.Invoke(3);
    EXPECT_EQ(c.total, 5);

    // Get is const, so a delegate must accept a pointer to a const receiver; 5 from the two adds
    // plus 10 gives 15.
    const Counter& constRef = c;
    Delegate<int(int)> get(&constRef, &Counter::Get);
    EXPECT_EQ(get(10), 15);

    int seen = 0;
    Delegate<void(int)> lambda([&seen](int v) { seen = v; });
    lambda(7);
    EXPECT_EQ(seen, 7);
}

TEST(Delegate, NullDelegateFailsWhenInvokedAndNullReceiverIsRefused) {
    const D none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_THROW(none(1), NullReferenceError);
    Counter* missing = nullptr;
    // A null receiver is refused at construction, whereas an empty delegate can be built and
    // throws only when called.
    EXPECT_THROW(D(missing, &Counter::Add), ArgumentNullError);
}

TEST(Delegate, ReceiverLivenessFollowsLifeToken) {
    auto living = std::make_unique<Living>();
    const D tracked(living.get(), &Living::Hit);
    // Bound ties a lambda to a receiver, so its life is tracked although the lambda itself never
    // mentions the object.
    const D bound = D::Bound(*living, [](int) {});
    Counter plain;
    const D untracked(&plain, &Counter::Add);
    const D lambda([](int) {});

    EXPECT_TRUE(tracked.tracksReceiver());
    EXPECT_TRUE(bound.tracksReceiver());
    EXPECT_FALSE(untracked.tracksReceiver());
    EXPECT_TRUE(tracked.IsReceiverAlive());
    EXPECT_TRUE(bound.IsReceiverAlive());
    EXPECT_EQ(bound.receiver(), living.get());

    // Only the token goes; the Living object stays allocated until the test ends. Liveness is
    // therefore read from the token and not from the pointer.
    living->life.reset(); // the object's end
    EXPECT_FALSE(tracked.IsReceiverAlive());
    EXPECT_FALSE(bound.IsReceiverAlive());
    // Without a token there is nothing to expire, so these delegates go on reporting a live
    // receiver.
    EXPECT_TRUE(untracked.IsReceiverAlive());
    EXPECT_TRUE(lambda.IsReceiverAlive());
}

TEST(Delegate, BoundLambdaHasItsOwnIdentity) {
    Living living;
    // Same receiver and same lambda text, yet each Bound call gives a new identity; sharing the
    // receiver is not enough for equality.
    const D a = D::Bound(living, [](int) {});
    const D b = D::Bound(living, [](int) {});
    const D copy = a;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == copy);
    EXPECT_FALSE(a == D(&living, &Living::Hit));
}
