#pragma once

namespace frostrow {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutQuart, OutBounce, Step };

// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float t);

}  // namespace frostrow
