/*
 * Gives each Object an id of slot and generation, and answers from one shared table whether that
 * id still has its object. Construction claims a slot, MarkDestroyed ends the life but leaves the
 * pointer for Remains, and the destructor clears the slot and raises its generation. A reused slot
 * so does not answer to the id before: after {3, 1} comes {3, 2}.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace {

struct Slot {
    Object* object = nullptr;
    // Starts at 1 so that a default ObjectId, {0, 0}, does not match a fresh first slot.
    std::uint32_t generation = 1;
    bool alive = false;
};

// These outlast every Engine, so that a handle left in a static never comes to mean another object.
std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;

const Slot* Find(ObjectId id) {
    return id.slot < slots.size() && slots[id.slot].generation == id.generation ? &slots[id.slot] : nullptr;
}

}  // namespace

int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Parsing stops at the first unusable character, so the end test rejects "12a"; empty or
    // out-of-range text sets `error`.
    if (error != std::errc() || end != text.end()) throw ContentError(fmt::format("\"{}\" is no number", text));
    return value;
}

bool ObjectId::IsAlive() const {
    const Slot* found = Find(*this);
    return found && found->alive;
}

Object* ObjectId::Remains() const {
    const Slot* found = Find(*this);
    return found ? found->object : nullptr;
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    id_ = {freeSlots.back(), slots[freeSlots.back()].generation};
    freeSlots.pop_back();
    slots[id_.slot] = {this, id_.generation, true};
}

Object::~Object() {
    slots[id_.slot] = {nullptr, id_.generation + 1, false};
    freeSlots.push_back(id_.slot);
}

void Object::MarkDestroyed() {
    doomed_ = true;
    slots[id_.slot].alive = false;
}

void detail::ThrowEmptyHandle(const char* where) {
    std::string_view type = where;
    // For text ending in "[with T = Door]", this skips the 4 characters of "T = " and drops the
    // bracket, leaving "Door".
    if (const auto at = type.find("T = "); at != type.npos) type = type.substr(at + 4, type.size() - at - 5);
    throw ContentError(fmt::format("an empty handle to a {} was used", type));
}

std::string detail::TypeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence std::free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
