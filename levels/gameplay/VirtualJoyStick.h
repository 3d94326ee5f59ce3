#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

// The drag of a virtual joystick, shared between the component that reads the pointer (the source) and
// its readers. Screen pixels; every value is zero while no source is set.
class VirtualJoyStickSharedData : public engine::DataAsset {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual engine::Vector2 GetMouseDown() const = 0;
        virtual engine::Vector2 GetCurrent() const = 0;
        virtual bool GetDragging() const = 0;
    };

    float DragSize = 200.0f;
    bool Clamp = true;
    bool MouseDownFollow = false;

    engine::Vector2 MouseDown() const;
    engine::Vector2 CurrentMouse() const;
    bool Dragging() const;
    // Current - press point while dragging, else zero.
    engine::Vector2 RawDragVector() const;
    // The drag's direction scaled by its length / DragSize (clamped to [0, 1] with Clamp); zero for a
    // drag not longer than 1e-5.
    engine::Vector2 NormalizedDrag() const;
    // With Clamp, the current point pulled back onto the circle of DragSize around the press point.
    engine::Vector2 ClampedCurrentMouse() const { return GetClampedCurrentMouse(); }
    engine::Vector2 GetClampedCurrentMouse() const;
    void SetSource(Source* value) { source = value; }

    static void Reflect(engine::TypeBuilder<VirtualJoyStickSharedData>& t);

private:
    engine::Ref<Source> source; // run time
};

// Reads the primary pointer into its shared data: a press anywhere starts a drag, a release ends it.
// With MouseDownFollow the press point trails the finger at DragSize.
class VirtualJoyStick : public engine::Behaviour, public VirtualJoyStickSharedData::Source {
public:
    engine::Vector2 GetMouseDown() const override { return m_MouseDown; }
    engine::Vector2 GetCurrent() const override { return m_Current; }
    bool GetDragging() const override { return m_Dragging; }

    static void Reflect(engine::TypeBuilder<VirtualJoyStick>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<VirtualJoyStickSharedData> data;
    engine::Vector2 m_Current;
    engine::Vector2 m_MouseDown;
    bool m_Dragging = false;
};

// Draws the press point and the knob of the shared drag while dragging, in the canvas's units (anchored
// at its lower-left corner).
class VirtualJoyStickVisual : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<VirtualJoyStickVisual>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<VirtualJoyStickSharedData> data;
    engine::Ref<engine::Image> mouseDownImage;
    engine::Ref<engine::Image> mouseCurrImage;
    engine::Ref<engine::Canvas> parentCanvas;                  // run time
    engine::Ref<engine::RectTransform> mouseDownRectTransform; // run time
    engine::Ref<engine::RectTransform> mouseCurrRectTransform; // run time
};
