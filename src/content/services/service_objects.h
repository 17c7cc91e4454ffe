#pragma once

namespace content {

/// For the start scene: analytics, remote configuration and ads with their panels, set up from the build's settings.
/// They last for the whole run. With the scene switch on, the ads manager then loads scene 1.
void BuildServiceObjects();

/// For every scene that reads the remote flags or sends analytics. Build it first, so that it is enabled first.
void BuildRemoteFlags();

}  // namespace content
