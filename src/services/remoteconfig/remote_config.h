#pragma once

#include <optional>

#include "engine/core/component.h"

namespace platform {
struct RemoteValues;
}

/// The remote game flags, each named as its key.
struct Root {
    bool nextLevelLoading = false;
    bool tattooModuleCheck = false;
    bool levelChangesCheck = false;
    bool tattooModuleSkipCheck = false;
    bool levelSelectionAd = false;
};

/// The flags of one scene. They are read when it is enabled, so a change never reaches a level in the middle.
class RemoteConfig : public Component {
public:
    static inline Handle<RemoteConfig> Instance;

    /// The running scene's flags; all false when it has no RemoteConfig or no configuration had arrived.
    static Root Flags();

    /// Empty until a configuration has been read.
    std::optional<Root> rootObject;

    void FetchData(const platform::RemoteValues& config);

    void OnCreate() override;
    void OnEnable() override;
};

/// A persistent holder with no behaviour of its own.
class RemoteConfigController : public Component {
public:
    static inline Handle<RemoteConfigController> Instance;

    void OnCreate() override;
};
