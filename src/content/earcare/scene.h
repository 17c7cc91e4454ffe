#pragma once

namespace content {

void BuildEarCareScene();

}  // namespace content
