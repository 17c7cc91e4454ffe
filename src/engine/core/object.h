#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

/// A fault in what a scene was given. It abandons the running callback and is logged; the game goes on.
/// Any other std::exception (from `vector::at`, say) is treated alike.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a decimal integer; anything else is a content error.
int ParseInt(std::string_view text);

class Object;

/// Names one object for the whole run of the program, also after it is gone.
struct ObjectId {
    std::uint32_t slot = 0, generation = 0;

    friend auto operator<=>(ObjectId, ObjectId) = default;
    /// Whether the object is there and not destroyed.
    bool IsAlive() const;
    /// The object, destroyed or not, as long as its scene lasts; null after that.
    Object* Remains() const;
};

/// What scene objects and components have in common. The memory of a destroyed one is kept until its scene ends, and
/// no callback outlasts its scene, so a callback may safely capture `this` or a reference to another of its scene.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    /// Destroyed, or going to be at the end of this frame.
    bool IsDoomed() const { return doomed_; }
    /// How the log names it.
    virtual std::string Describe() const = 0;

private:
    friend class World;
    void MarkDestroyed();

    ObjectId id_;
    bool doomed_ = false;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const char* where);
std::string TypeName(const std::type_info& type);
}  // namespace detail

template <class U, class T>
concept KindOf = std::is_convertible_v<U*, T*>;

/// A reference that tests as empty once its object is destroyed. Using an empty one is a content error.
/// Made from a reference or a pointer, so a function that takes a handle takes those too.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <KindOf<T> U>
    Handle(U* object) : object_(object), id_(object ? object->Id() : ObjectId()) {}
    template <KindOf<T> U>
    Handle(U& object) : object_(&object), id_(object.Id()) {}
    template <KindOf<T> U>
    Handle(const Handle<U>& other) : object_(other.get()), id_(other.Id()) {}
    /// For an interface, which knows no id of its own.
    Handle(T* object, ObjectId id) : object_(object), id_(id) {}

    explicit operator bool() const { return id_.IsAlive(); }
    T* get() const { return id_.IsAlive() ? object_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) detail::ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return object_;
    }
    ObjectId Id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

/// Destroys an object with its children, or one component, at the end of the frame. An empty handle is ignored.
void Destroy(Handle<Object> object, float delay = 0);
