/*
 * Tests the order in which queued popups open, the events raised as they open and close, and the
 * rules for which popup assets get into the queue. The popup manager works through static calls,
 * so the fixture clears it around each test and gathers events and the popups' own signals in a
 * single trace. Popups close only when a test hides them, which lets a test step through the queue
 * one close at a time. The later tests feed a configuration of popup assets to the manager and
 * read back what was queued.
 */
#include "core/events/GameEventHandler.h"
#include "engine/base/Error.h"
#include "services/ServicesTypes.h"
#include "services/popups/GlobalPopupConfigSO.h"
#include "services/popups/ManualTriggerPopup.h"
#include "services/popups/PopupManagementEventCode.h"
#include "services/popups/PopupManager.h"
#include "services/popups/PopupSO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Corvane::PopupManagement;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// Records every popup event and the popups' own show events, in one trace.
class PopupQueueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterServicesTypes();
        // The queue is shared by the whole process, so popups left by an earlier test would
        // otherwise open in this one.
        PopupManager::Clear();
        Listen(PopupManagementEventCode::OnPopupShowed, "showed");
        Listen(PopupManagementEventCode::OnPopupClosed, "closed");
        Listen(PopupManagementEventCode::OnFirstPopupShowed, "first");
        Listen(PopupManagementEventCode::OnLastPopupClosed, "last");
    }
    void TearDown() override {
        PopupManager::Clear();
        // The handlers capture the fixture, so they have to be gone before it is destroyed.
        GameEventHandler::ClearAllActionEvents();
    }

    void Listen(PopupManagementEventCode code, std::string label) {
        GameEventHandler::AddActionEvent(
            code, GameEventHandler::ParamAction([this, label](const Payload& payload) {
                // The manager sends the request as the first payload value, and the popup is found
                // through it; at throws if the payload is empty.
                const auto request = payload.at(0).Get<std::shared_ptr<ShowPopupRequest>>();
                m_Trace.push_back(label + " " + NameOf(request->popup));
            }));
    }

    // Popups are named by their index in m_Popups, so the first one added is "0". Each lives in
    // its own allocation, which keeps the returned reference and the pointer held by the queue
    // valid while the vector grows.
    ManualTriggerPopup& AddPopup(int priority) {
        m_Popups.push_back(std::make_unique<ManualTriggerPopup>(priority));
        ManualTriggerPopup& popup = *m_Popups.back();
        const std::string name = std::to_string(m_Popups.size() - 1);
        // Marks the moment the popup itself has finished showing, apart from the manager's
        // "showed" event.
        popup.onEndShow.Subscribe([this, name] { m_Trace.push_back("visible " + name); });
        return popup;
    }

    // Finds the popup by address; "?" stands for one that this fixture did not create.
    std::string NameOf(const IPopup* popup) const {
        for (std::size_t i = 0; i < m_Popups.size(); ++i) {
            if (m_Popups[i].get() == popup) {
                return std::to_string(i);
            }
        }
        return "?";
    }

    std::vector<std::unique_ptr<ManualTriggerPopup>> m_Popups;
    std::vector<std::string> m_Trace;
};

// The expected order holds popup indices as text. With priorities {1, 9, 1, 9, 5} the two nines
// come first in arrival order, then the five, then the two ones: 1, 3, 4, 0, 2.
struct QueueCase {
    const char* name;
    std::vector<int> priorities; // popup i is enqueued i-th with priorities[i]
    std::vector<std::string> shownOrder;
};

class PopupQueueOrderTest : public PopupQueueFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PopupQueueOrderTest, ShowsHighestPriorityFirstAndEqualOnesInArrivalOrder) {
    for (int priority : GetParam().priorities) {
        PopupManager::EnqueuePopup(&AddPopup(priority), false);
    }
    // A single call starts the whole run; the loop below never asks for another popup.
    PopupManager::ShowPendingPopups();
    std::vector<std::string> shown;
    // Each popup closes only when the test hides it; the next one opens on that close.
    for (std::size_t step = 0; step < m_Popups.size(); ++step) {
        const std::string prefix = "visible ";
        const auto entry = std::find_if(m_Trace.begin(), m_Trace.end(),
                                        [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        // Without this stop a queue that stalled would lead to reading past the end of the trace.
        ASSERT_NE(entry, m_Trace.end()) << "nothing shown at step " << step;
        const std::string visible = entry->substr(prefix.size());
        shown.push_back(visible);
        // Must come before Hide, because hiding opens the next popup within the same call.
        // Clearing afterwards would wipe the entry that the next step looks for.
        m_Trace.clear();
        m_Popups.at(std::stoul(visible))->Hide();
    }
    EXPECT_EQ(shown, GetParam().shownOrder);
    EXPECT_TRUE(PopupManager::GetPopupPriorityQueue().empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, PopupQueueOrderTest,
                         ::testing::Values(QueueCase{"Distinct", {10, 50, 20}, {"1", "2", "0"}},
                                           QueueCase{"AllEqual", {5, 5, 5, 5}, {"0", "1", "2", "3"}},
                                           QueueCase{"Mixed", {1, 9, 1, 9, 5}, {"1", "3", "4", "0", "2"}},
                                           QueueCase{"Negative", {-3, 0, -1}, {"1", "2", "0"}},
                                           QueueCase{"Single", {7}, {"0"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PopupQueueFixture, EventsFollowShowsAndClosesWithFirstAndLastMarked) {
    ManualTriggerPopup& low = AddPopup(1);
    ManualTriggerPopup& high = AddPopup(2);
    PopupManager::EnqueuePopup(&low, false);
    PopupManager::EnqueuePopup(&high, true);
    PopupManager::ShowPendingPopups();
    // The popup is visible before the manager announces it, and the "first" event follows the
    // ordinary one.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"visible 1", "showed 1", "first 1"}));
    m_Trace.clear();
    high.Hide();
    // The close is announced before the next popup opens. No second "first" appears, since the run
    // is still going on, and no "last", since a popup was waiting.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"closed 1", "visible 0", "showed 0"}));
    m_Trace.clear();
    low.Hide();
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"closed 0", "last 0"}));
    m_Trace.clear();
    // The close handler went with the first close: hiding again announces nothing.
    low.Hide();
    EXPECT_TRUE(m_Trace.empty());
}

TEST_F(PopupQueueFixture, ShowingFromAnEmptyQueueRaisesNothing) {
    PopupManager::ShowPendingPopups();
    EXPECT_TRUE(m_Trace.empty());
}

TEST_F(PopupQueueFixture, ContainsTheQueuedPopupsOnlyUntilShown) {
    ManualTriggerPopup& popup = AddPopup(3);
    // Has the same priority as the queued popup, so the check shows that Contains compares the
    // popups themselves and not their priorities.
    ManualTriggerPopup& other = AddPopup(3);
    PopupManager::EnqueuePopup(&popup, false);
    EXPECT_TRUE(PopupManager::Contains(&popup));
    EXPECT_FALSE(PopupManager::Contains(&other));
    // A popup leaves the queue when it opens, not when it closes.
    PopupManager::ShowPendingPopups();
    EXPECT_FALSE(PopupManager::Contains(&popup));
}

TEST_F(PopupQueueFixture, MissingRequestOrPopupIsRefusedByName) {
    try {
        PopupManager::EnqueueShowPopupRequest(nullptr);
        FAIL() << "a null request was queued";
    } catch (const engine::ArgumentNullError& error) {
        // The error text has to name the missing argument, so that a null request and a request
        // without a popup can be told apart.
        EXPECT_NE(std::string(error.what()).find("request"), std::string::npos);
    }
    try {
        PopupManager::EnqueuePopup(nullptr, false);
        FAIL() << "a request without popup was queued";
    } catch (const engine::ArgumentNullError& error) {
        EXPECT_NE(std::string(error.what()).find("popup"), std::string::npos);
    }
    // Both refusals happen before anything is stored.
    EXPECT_TRUE(PopupManager::GetPopupPriorityQueue().empty());
}

// A popup asset whose condition and promotional kind the test sets.
class TestPopupSO : public PopupSO {
public:
    TestPopupSO(int priority, bool promotional, bool available = true)
        : m_Promotional(promotional), m_Available(available) {
        // The parameter hides the inherited member of the same name, so the setter is reached
        // through this.
        this->priority(priority);
    }
    bool EvaluateCondition() override { return m_Available; }
    bool isPromotional() const override { return m_Promotional; }

private:
    bool m_Promotional;
    bool m_Available;
};

// Popups are available unless a case says otherwise, so most cases give two values.
struct PopupSpec {
    int priority;
    bool promotional;
    bool available = true;
};

// The indices in overrides and queued refer to positions in popups. A limit of -1 means no limit,
// while 0 shuts promotional popups out.
struct LimitCase {
    const char* name;
    std::vector<PopupSpec> popups; // priorities descending, so list order is queue order
    int limit;
    std::vector<std::vector<int>> overrides; // {limit, popup indices...}
    std::vector<int> queued;
};

class PopupLimitTest : public PopupQueueFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PopupLimitTest, QueuesAvailablePopupsWithinThePromotionalLimit) {
    std::vector<std::unique_ptr<TestPopupSO>> assets;
    std::vector<engine::Ref<PopupSO>> refs;
    for (const PopupSpec& popup : GetParam().popups) {
        // Each asset has its own allocation, so the references collected in this loop stay valid
        // as the vector grows.
        assets.push_back(std::make_unique<TestPopupSO>(popup.priority, popup.promotional, popup.available));
        refs.emplace_back(assets.back().get());
    }
    std::vector<PromotionalPopupLimitConfig> overrides;
    // A record such as {2, 1} becomes a limit of 2 attached to popup 1; further numbers would
    // attach more popups to that limit.
    for (const std::vector<int>& record : GetParam().overrides) {
        PromotionalPopupLimitConfig config;
        config.m_PromotionalPopupRateLimit = record.at(0);
        for (std::size_t i = 1; i < record.size(); ++i) {
            config.m_ConfiguredPopupSOs.push_back(refs.at(static_cast<std::size_t>(record[i])));
        }
        overrides.push_back(config);
    }
    GlobalPopupConfigSO config;
    config.Configure(refs, -1, overrides);
    PopupManager::EnqueueAvailablePopups(config, GetParam().limit);
    std::vector<int> queued;
    // Collects in list order, so the result tells which popups were queued and says nothing about
    // the order they would open in.
    for (std::size_t i = 0; i < assets.size(); ++i) {
        if (PopupManager::Contains(assets[i].get())) {
            queued.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(queued, GetParam().queued);
}

// An override takes effect when its own popup is reached, and that popup still gets in. With {2,
// 1}, popup 0 enters unlimited, popup 1 enters as the second and lowers the limit to 2, and popups
// 2 and 3 are turned away. With {0, 0}, popup 0 enters, popup 1 is blocked, and the plain popup 2
// passes because limits do not touch it.
INSTANTIATE_TEST_SUITE_P(
    Limits, PopupLimitTest,
    ::testing::Values(
        LimitCase{"NoLimit", {{30, true}, {20, true}, {10, false}}, -1, {}, {0, 1, 2}},
        LimitCase{"LimitOneKeepsFirstPromotional", {{30, true}, {20, true}, {10, true}}, 1, {}, {0}},
        LimitCase{"PlainPopupsAreNeverLimited",
                  {{30, true}, {20, false}, {10, true}, {5, false}},
                  1,
                  {},
                  {0, 1, 3}},
        LimitCase{"LimitZeroBlocksAllPromotional", {{30, true}, {20, false}}, 0, {}, {1}},
        LimitCase{"UnavailableOnesDoNotCount", {{30, true, false}, {20, true}, {10, true}}, 1, {}, {1}},
        LimitCase{"OverrideZeroLetsItsPopupInThenBlocks",
                  {{30, true}, {20, true}, {10, false}},
                  -1,
                  {{0, 0}},
                  {0, 2}},
        LimitCase{"OverrideOnlyLowersTheLimit",
                  {{30, true}, {20, true}, {10, true}, {5, true}},
                  2,
                  {{5, 0}},
                  {0, 1}},
        LimitCase{"OverrideLowersFromItsPopupOn",
                  {{30, true}, {20, true}, {10, true}, {5, true}},
                  -1,
                  {{2, 1}},
                  {0, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GlobalPopupConfigTest, PredefinedPopupsSortHighestFirstKeepingEqualOnesInOrder) {
    TestPopupSO a(10, false), b(50, false), c(10, false), d(20, false);
    GlobalPopupConfigSO config;
    config.Configure({engine::Ref<PopupSO>(&a), engine::Ref<PopupSO>(&b), engine::Ref<PopupSO>(&c),
                      engine::Ref<PopupSO>(&d)},
                     -1);
    std::vector<const PopupSO*> order;
    for (const auto& popup : config.predefinedPopupSOs())
        order.push_back(popup.get());
    // Popups a and c share priority 10 and keep the order in which they were configured, behind 50
    // and 20.
    EXPECT_EQ(order, (std::vector<const PopupSO*>{&b, &d, &a, &c}));
    // A popup without an override reports -1, the value for no limit.
    EXPECT_EQ(config.GetOverridePromotionalPopupRateLimit(&a), -1);
}

} // namespace
