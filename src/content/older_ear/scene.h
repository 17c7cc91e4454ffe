#pragma once

namespace content {

/// "OlderEar": the ear spa, to which no menu leads. Five tools clean the girl's ear in turn, and the end leads back to
/// the map.
void BuildOlderEarScene();

}  // namespace content
