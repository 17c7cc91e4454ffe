#pragma once

#include "engine/core/callback.h"
#include "engine/ui/canvas.h"

/// A widget that acts on touches in its object's rectangle, and on those that its descendants catch.
class Control : public Component {
public:
    /// While false it still shields what lies under it.
    bool interactable = true;
    /// How far beyond the rectangle it can be hit, in the object's own units.
    float reach = 0;

    /// Live, interactable, and in no group that is not.
    bool IsUsable() const;

    // Points are on the screen.
    virtual void OnTouchBegan(Vec2 /*point*/) {}
    virtual void OnTouchMoved(Vec2 /*point*/) {}
    /// `inside` is false too when the touch was cancelled, or taken over by a scroller.
    virtual void OnTouchEnded(bool /*inside*/) {}
};

/// It is drawn squashed while held, and greyed while not interactable; its transform and colours stay as they are.
class Button : public Control {
public:
    explicit Button(Action<> click = {}) { onClick.Add(std::move(click)); }

    /// Pressed and let go inside.
    Event<> onClick;
    Event<> onPress;
    /// Let go, wherever.
    Event<> onRelease;
    bool squashes = true;
    bool greysOut = true;

    /// The scale at which it is drawn just now.
    float Squash() const;
    void OnTouchBegan(Vec2 point) override;
    void OnTouchEnded(bool inside) override;

private:
    bool held_ = false;
    double changedAt_ = -1;
};

/// Runs across its object's rectangle. Not interactable, it serves as a progress bar.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    /// Both optional: an image that fills with the value, and a child that moves with it.
    Handle<Image> fill;
    Handle<GameObject> knob;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamps it, and tells the listeners of a change.
    void SetValue(float value);

    void OnEnable() override { Show(); }
    void OnTouchBegan(Vec2 point) override { OnTouchMoved(point); }
    void OnTouchMoved(Vec2 point) override;

private:
    void Show();
    float value_ = 0;
};

/// Slides `content`, a child, behind its object's rectangle, by drag or mouse wheel. A drag along its axis takes the
/// touch from any button inside. Add a RectMask to clip the content.
class Scroller : public Control {
public:
    enum class Axis { Horizontal, Vertical };
    explicit Scroller(Axis along) : axis(along) {}

    const Axis axis;
    Handle<GameObject> content;

    /// How far it has scrolled from the content's top or left end, in its own units.
    float Offset() const;
    /// The largest offset: by how much the content's rectangle is longer than its own.
    float Range() const;
    /// Goes there at once, as far as the range allows.
    void SetOffset(float offset);
    bool IsMoving() const { return held_ || velocity_ != 0; }

    virtual void OnWheel(float notches) = 0;
    void OnTouchBegan(Vec2 point) override;
    void OnTouchMoved(Vec2 point) override;
    void OnTouchEnded(bool /*inside*/) override { held_ = false; }

protected:
    /// The part of a vector that lies in the direction of growing offsets.
    float Along(Vec2 v) const { return axis == Axis::Vertical ? v.y : -v.x; }

    bool held_ = false;
    float velocity_ = 0;

private:
    float OffsetAtOrigin() const;
    float lastTouch_ = 0;
};

/// Scrolls freely, and glides on after a fling. Its content stays where it was placed until it is scrolled.
class ScrollView : public Scroller {
public:
    explicit ScrollView(Axis along = Axis::Vertical) : Scroller(along) {}

    /// Centres an object inside the content, as far as the range allows.
    void ScrollTo(const GameObject& item);
    void OnWheel(float notches) override;
    void OnUpdate() override;
};

/// Comes to rest on one of `pageCount` pages, evenly spaced from offset 0 to the end of the range.
class PagedView : public Scroller {
public:
    explicit PagedView(Axis along = Axis::Horizontal) : Scroller(along) {}

    int pageCount = 1;
    Event<int> onPageChanged;

    int Page() const { return page_; }
    /// Clamped to the pages that there are.
    void GoTo(int page, bool atOnce = false);

    void OnWheel(float notches) override { GoTo(page_ + (notches < 0 ? 1 : -1)); }
    void OnTouchEnded(bool inside) override;
    void OnUpdate() override;

private:
    float PageLength() const { return pageCount > 1 ? Range() / (pageCount - 1) : 0; }
    int page_ = 0;
};

/// The topmost object on any canvas that catches a touch at this point of the screen.
Handle<GameObject> WidgetAt(Vec2 screen);
