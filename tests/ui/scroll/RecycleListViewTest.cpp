/*
 * Exercises a vertical list that keeps views just for the rows meeting its viewport, by moving a
 * 300-unit-high list over rows of 50 units. The fixture builds a canvas, the list and one row
 * template; Fill then hands over the handler and the data and runs a frame, in which the rows in
 * sight are bound and measured. Tests move the list by setting its position, by calling its drag
 * methods with hand-made events, by an auto scroll or by scripted input. Results are read from the
 * view names, the item records and the handler's count of bindings.
 */
#include "ui/scroll/RecycleListView.h"
#include "engine/base/Error.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Corvane::RecycleListView;
using engine::Boxed;
using engine::PointerEventData;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Heights per datum (an int index); every view comes from one template.
class RowHandler : public RecycleListView::IHandler {
public:
    explicit RowHandler(SceneObject& prefab) : m_Prefab(&prefab) {}
    SceneObject* GetPrefab(const Boxed&) override { return m_Prefab; }
    // Sets both height and name at each binding, because a pooled view still carries those of the
    // row it showed before. ViewNames later reads the name to tell which row a view shows.
    void UpdateView(const Boxed& data, SceneObject& holder) override {
        const int index = data.Get<int>();
        // A reference cast throws std::bad_cast when the holder has no RectTransform, so a wrong
        // template fails here and not through a null pointer later.
        auto& rect = dynamic_cast<engine::RectTransform&>(holder.transform());
        // The count check comes first because operator[] on a std::map would insert a missing
        // index with height 0. An index without an entry gets 49 units.
        rect.sizeDelta(Vector2(200, heights.count(index) != 0 ? heights[index] : 49.0f));
        holder.name("Row " + std::to_string(index));
        ++updates;
    }
    // Read at binding time, so a change reaches a row when it is next bound.
    std::map<int, float> heights;
    // Counts bindings, not distinct rows: a row that leaves and comes back adds two.
    int updates = 0;

private:
    SceneObject* m_Prefab;
};

// Takes the drags the list hands on.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    // Keeps the horizontal part of the delta, cut to a whole number: (15, 5) is recorded as "drag
    // 15".
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

// Fills in the delta alone; the other event fields keep their defaults, so the drag tests depend
// on nothing but the movement.
PointerEventData Moved(float x, float y) {
    PointerEventData e;
    e.delta = Vector2(x, y);
    return e;
}

class RecycleListViewTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so m_World already exists when the first
    // scene object is created. The handler comes last because it takes the finished template.
    RecycleListViewTest() {
        RegisterUiToolkitTypes();
        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<engine::Canvas>();
        SceneObject& listObject = SceneObject::Create("List", &root.transform());
        listObject.AddComponent<engine::RectTransform>()->sizeDelta(Vector2(200, 300));
        m_List = listObject.AddComponent<RecycleListView>();
        m_Prefab = &SceneObject::Create("Row");
        auto* rect = m_Prefab->AddComponent<engine::RectTransform>();
        // Anchors and pivot at the top centre make anchoredPosition().y the offset of a row's top
        // from the list's top, positive upwards. A row 150 units down therefore reads -150.
        rect->anchorMin(Vector2(0.5f, 1));
        rect->anchorMax(Vector2(0.5f, 1));
        rect->pivot(Vector2(0.5f, 1));
        m_Prefab->SetActive(false);
        m_Handler = std::make_unique<RowHandler>(*m_Prefab);
    }
    // `count` rows of 49 units (50 with the gap), bound and measured in sight after one frame.
    void Fill(int count) {
        // The handler has to be set before the frame runs, since binding a row goes through it;
        // the last test shows a frame without one.
        m_List->Init(*m_Handler);
        std::vector<Boxed> data;
        for (int i = 0; i < count; ++i) {
            data.emplace_back(i);
        }
        m_List->AppendData(data);
        m_World.Step();
    }
    // Names come in list order, top row first, so one comparison checks both which rows have views
    // and how they are ordered.
    std::vector<std::string> ViewNames() const {
        std::vector<std::string> names;
        for (SceneObject* view : m_List->GetAllView()) {
            names.push_back(view->name());
        }
        return names;
    }
    // The item must have a view at that moment, because rectTf is followed without a check.
    float AnchoredY(int item) const {
        return m_List->Items()[static_cast<std::size_t>(item)]->rectTf->anchoredPosition().y;
    }

    engine::testing::World m_World;
    RecycleListView* m_List = nullptr;
    SceneObject* m_Prefab = nullptr;
    std::unique_ptr<RowHandler> m_Handler;
};

TEST_F(RecycleListViewTest, OnlyItemsMeetingTheBandHaveViewsAndItsEndsCount) {
    Fill(20);
    // The seventh row's top lies exactly on the viewport's bottom edge (300): it is in.
    EXPECT_EQ(ViewNames(),
              (std::vector<std::string>{"Row 0", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"}));
    // Six rows of 49 plus their gaps of 1 lie above it: 6 x 50 = 300.
    EXPECT_EQ(m_List->Items()[6]->localPos, 300.0f);
    EXPECT_EQ(m_List->Items()[6]->height, 49.0f);
    EXPECT_EQ(m_List->Items()[7]->height, 0.0f); // never measured: it counts as its gap alone
    EXPECT_EQ(AnchoredY(0), 0.0f);
    // An anchored y is the scroll position minus the row's place in the list: 0 - 3 x 50 = -150.
    EXPECT_EQ(AnchoredY(3), -150.0f);

    // The band now covers 120 to 420. Row 1 ends at 99 and is out, row 2 spans 100 to 149 and is
    // in, and row 8 starts at 400 and is in.
    m_List->Position(120.0f);
    m_World.Step();
    // Rows 0 and 1 went back to the pool, and rows 7 and 8 took those two views.
    EXPECT_EQ(ViewNames(),
              (std::vector<std::string>{"Row 2", "Row 3", "Row 4", "Row 5", "Row 6", "Row 7", "Row 8"}));
    EXPECT_EQ(m_List->transform().childCount(), 7);
    // Seven bindings from the first frame and one each for rows 7 and 8; rows that stay in sight
    // are not bound again.
    EXPECT_EQ(m_Handler->updates, 9);
    EXPECT_EQ(AnchoredY(2), 20.0f);
    EXPECT_EQ(m_List->LastFirstItemInVP, 2);
}

TEST_F(RecycleListViewTest, AVerticalDragScrollsAndTheReleaseGlidesOffByOneUnitPerFrame) {
    Fill(20);
    // The begin event settles the direction but does not scroll: its 12 units are missing from the
    // 4 + 6 + 10 = 20 checked below.
    PointerEventData begin = Moved(1, 12);
    m_List->OnBeginDrag(begin);
    EXPECT_TRUE(m_List->isDragging);
    for (float step : {4.0f, 6.0f, 10.0f}) {
        PointerEventData e = Moved(0, step);
        m_List->OnDrag(e);
    }
    EXPECT_EQ(m_List->Position(), 20.0f);
    // The velocity is the last drag step, not a sum or an average.
    EXPECT_EQ(m_List->endDragVelocity, 10.0f);
    PointerEventData release = Moved(0, 0);
    m_List->OnEndDrag(release);

    std::vector<float> positions;
    for (int frame = 0; frame < 11; ++frame) {
        m_World.Step(1, 1.0 / 60.0);
        positions.push_back(m_List->Position());
    }
    // The velocity loses one unit before it is added: 10 becomes 9 and 20 becomes 29, then 8 gives
    // 37. Nine frames add 9 + 8 + ... + 1 = 45, after which the list rests at 65.
    const std::vector<float> expected = {29, 37, 44, 50, 55, 59, 62, 64, 65, 65, 65};
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i], expected[i], 1e-3f) << "frame " << i;
    }
    EXPECT_EQ(m_List->endDragVelocity, 0.0f);
}

TEST_F(RecycleListViewTest, AScriptedDragThroughTheEventSystemScrollsThenGlides) {
    // The list is hit through an image of its own (the views are no raycast targets).
    m_List->GetComponentInParent<engine::Canvas>()->sceneObject().AddComponent<engine::GraphicRaycaster>();
    m_List->sceneObject().AddComponent<engine::Image>();
    SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Fill(20);
    // The list spans x 440..640 and y 810..1110 on the 1080 x 1920 screen: 80 px up in 4 moves.
    engine::InputFeed::Play(
        std::make_shared<engine::InputScript>(engine::InputScript::Parse("0 drag 540 900 540 980 4\n")));
    std::vector<float> positions;
    // One frame for the press, four for the moves, nineteen for the glide and one at rest make 25,
    // the length of the expected list.
    for (int frame = 0; frame < 25; ++frame) {
        m_World.Step(1, 1.0 / 60.0);
        positions.push_back(m_List->Position());
    }
    // Frames 1 to 4 move 20 each; the release in frame 5 starts the glide at 19 a frame, down to 1.
    std::vector<float> expected = {0, 20, 40, 60, 80};
    for (float speed = 19.0f; speed >= 1.0f; speed -= 1.0f) {
        expected.push_back(expected.back() + speed);
    }
    // The glide adds 19 + 18 + ... + 1 = 190 to the 80 dragged; the extra entry checks that the
    // list then stays put.
    expected.push_back(270.0f);
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i], expected[i], 1e-3f) << "frame " << i;
    }
    EXPECT_FALSE(m_List->isDragging);
    EXPECT_NEAR(AnchoredY(5), 270.0f - 250.0f, 1e-3f);
}

TEST_F(RecycleListViewTest, ScrollingBackAndForthReusesThePooledViews) {
    Fill(40);
    const auto sweep = [this] {
        // Forty rows of 50 make 2000 units, so 1700 is the last position that still fills the
        // viewport of 300.
        for (float position = 0.0f; position <= 1700.0f; position += 50.0f) {
            m_List->Position(position);
            m_World.Step();
        }
        for (float position = 1700.0f; position >= 0.0f; position -= 50.0f) {
            m_List->Position(position);
            m_World.Step();
        }
    };
    sweep();
    // Going up, the row entering at the top is bound before the one leaving at the bottom is
    // returned, so the pools settle at what the band holds plus one.
    const int views = m_List->transform().childCount();
    EXPECT_EQ(views, 9);
    const int updates = m_Handler->updates;
    sweep();
    EXPECT_EQ(m_List->transform().childCount(), views); // no view made: the pools served
    // Rows 7 to 39 enter on the way down and rows 33 to 0 on the way back, about 67 bindings; the
    // bound of 60 leaves some slack.
    EXPECT_GE(m_Handler->updates, updates + 60);        // while the rows came and went both ways
    EXPECT_EQ(ViewNames(),
              (std::vector<std::string>{"Row 0", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"}));
}

TEST_F(RecycleListViewTest, DragDeltasAreInCanvasUnits) {
    m_List->GetComponentInParent<engine::Canvas>()->scaleFactor(2.0f);
    Fill(20);
    PointerEventData begin = Moved(0, 30);
    m_List->OnBeginDrag(begin);
    // With a scale factor of 2, a pointer movement of 30 is 30 / 2 = 15 units in the list. The
    // begin event again adds nothing.
    PointerEventData drag = Moved(0, 30);
    m_List->OnDrag(drag);
    EXPECT_EQ(m_List->Position(), 15.0f);
}

TEST_F(RecycleListViewTest, MostlyHorizontalDragsGoToTheOtherHandlersOnlyWhenAsked) {
    Fill(20);
    auto* other = SceneObject::Create("Pager").AddComponent<DragRecorder>();
    m_List->beginDragHandler(other);
    m_List->dragHandler(other);
    m_List->endDragHandler(other);
    // The direction is chosen at the begin event and holds until the end event, so the whole
    // gesture goes one way.
    const auto horizontalDrag = [this] {
        PointerEventData begin = Moved(20, 11); // 29 degrees above the horizontal
        m_List->OnBeginDrag(begin);
        PointerEventData drag = Moved(15, 5);
        m_List->OnDrag(drag);
        PointerEventData end = Moved(0, 0);
        m_List->OnEndDrag(end);
    };
    horizontalDrag();
    EXPECT_TRUE(other->events.empty()); // not passed on without emitDragEvents
    EXPECT_EQ(m_List->Position(), 0.0f);

    m_List->emitDragEvents = true;
    horizontalDrag();
    EXPECT_EQ(other->events, (std::vector<std::string>{"begin", "drag 15", "end"}));
    EXPECT_EQ(m_List->Position(), 0.0f);
    EXPECT_FALSE(m_List->isDragging);

    other->events.clear();
    // Four times as much vertical as horizontal movement makes this the list's own drag, even with
    // emitDragEvents still on. The position gains 20 once, from OnDrag; no frame runs, so no glide
    // follows.
    PointerEventData vertical = Moved(5, 20);
    m_List->OnBeginDrag(vertical);
    m_List->OnDrag(vertical);
    m_List->OnEndDrag(vertical);
    EXPECT_TRUE(other->events.empty()); // the list took that one
    EXPECT_EQ(m_List->Position(), 20.0f);
}

TEST_F(RecycleListViewTest, ScrollingPastEitherEndClampsTheLength) {
    Fill(10);
    struct Case {
        const char* name;
        float position;
        float expected;
    };
    const Case cases[] = {
        {"above the first item", -30.0f, 0.0f},
        {"past the end: the length (500) minus the viewport", 250.0f, 200.0f},
        {"within the list", 120.0f, 120.0f},
    };
    for (const Case& c : cases) {
        // A leftover velocity must not survive setting the position. If it did, the glide would
        // take 5 down to 4 and the case at 120 would end at 124.
        m_List->endDragVelocity = 5.0f;
        m_List->Position(c.position);
        m_World.Step();
        EXPECT_EQ(m_List->Position(), c.expected) << c.name;
    }

    m_List->ClearData();
    EXPECT_EQ(m_List->ItemCount(), 0);
    EXPECT_TRUE(m_List->GetAllView().empty());
    // Three rows take up 150 units, less than the viewport's 300, so 0 is the one position allowed
    // and 40 is pulled back to it.
    m_List->AppendData({Boxed(0), Boxed(1), Boxed(2)});
    m_World.Step();
    m_List->Position(40.0f);
    m_World.Step();
    EXPECT_EQ(m_List->Position(), 0.0f) << "content shorter than the viewport";
}

TEST_F(RecycleListViewTest, ARowAboveTheVisibleOnesThatGrowsPushesThePosition) {
    Fill(20);
    m_List->Position(120.0f);
    m_World.Step();
    ASSERT_EQ(m_List->LastFirstItemInVP, 2);
    // Row 1 is out of sight here, so the new height waits until scrolling to 90 binds the row
    // again.
    m_Handler->heights[1] = 149.0f;
    m_List->Position(90.0f);
    m_World.Step();
    // Row 1 grew from 49 to 149, and the 100 extra units are added to the requested 90.
    EXPECT_EQ(m_List->Position(), 190.0f);
    EXPECT_EQ(m_List->Items()[1]->height, 149.0f);
    // Row 2 sits where it would have been had row 1 kept its height.
    EXPECT_EQ(AnchoredY(2), -10.0f);
    EXPECT_EQ(m_List->LastFirstItemInVP, 1);
}

TEST_F(RecycleListViewTest, AnAutoScrollMovesFiveViewportsASecondUntilTheTargetMeetsTheBand) {
    Fill(20);
    // The datum is found by value: this box is a new one, equal to the one Fill put in.
    m_List->ScrollTo(Boxed(10));
    EXPECT_TRUE(m_List->autoScroll);
    std::vector<float> positions;
    for (int frame = 0; frame < 10; ++frame) {
        m_World.Step(1, 1.0 / 60.0);
        positions.push_back(m_List->Position());
    }
    // Five viewports of 300 are 1500 units a second, or 25 per frame of 1/60 s. Row 10 starts at
    // 500 once the rows above it are measured, so it touches the bottom edge at 500 - 300 = 200
    // and the scroll stops there.
    const std::vector<float> expected = {25, 50, 75, 100, 125, 150, 175, 200, 200, 200};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i], expected[i], 1e-3f) << "frame " << i;
    }
    EXPECT_FALSE(m_List->autoScroll);
    ASSERT_TRUE(m_List->Items()[10]->rectTf);

    m_List->ScrollTo(Boxed(99)); // no such datum
    EXPECT_FALSE(m_List->autoScroll);
    // Places row 4 at the top edge, 4 x 50 = 200. Row 3 ends at 199, so row 4 is the first in the
    // viewport without a further frame.
    m_List->SetPositionTO(Boxed(4));
    EXPECT_EQ(m_List->Position(), 200.0f);
    EXPECT_EQ(m_List->LastFirstItemInVP, 4);
}

TEST_F(RecycleListViewTest, InsertedDataTakeTheirPlaceAndAListWithoutHandlerRefusesToBind) {
    // Data can be added and inserted before there is a handler; it is needed when a frame binds
    // views.
    m_List->AppendData({Boxed(0), Boxed(2)});
    m_List->InsertAt(1, Boxed(1));
    EXPECT_EQ(m_List->Items()[1]->data, Boxed(1));
    // The list holds three items at this point, so index 5 is beyond its end.
    EXPECT_THROW(m_List->InsertAt(5, Boxed(5)), engine::ArgumentOutOfRangeError);
    m_World.Step(); // no handler: the frame loop logs the error and goes on
    EXPECT_FALSE(m_World.log().Texts(engine::LogLevel::Exception).empty());
    EXPECT_TRUE(m_List->GetAllView().empty());
    // The failed frame leaves the data in place: once a handler is set, the next frame binds all
    // three rows.
    m_List->Init(*m_Handler);
    m_World.Step();
    EXPECT_EQ(ViewNames(), (std::vector<std::string>{"Row 0", "Row 1", "Row 2"}));
}

} // namespace
