#pragma once

#include <vector>

#include "engine/core/callback.h"

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class LiveSet {
public:
    void Add(T& component) { members_.push_back(&component); }
    void Remove(T& component) { std::erase(members_, &component); }
    const std::vector<T*>& Members() const { return members_; }

    /// Calls `step` on each, in its name. Steps may enable and disable members.
    template <class Step>
    void ForEach(Step step) {
        visiting_ = members_;
        for (T* member : visiting_) {
            if (member->IsLive()) Guarded(member->Id(), [&] { step(*member); });
        }
    }

private:
    std::vector<T*> members_, visiting_;
};
