#pragma once

namespace content {

/// "EarCategory"
void BuildEarTreatmentScene();
/// "NoseCategory"
void BuildNoseTreatmentScene();

}  // namespace content
