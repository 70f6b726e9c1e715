#pragma once

namespace frostrow {

// Makes what serves the whole run and every scene counts on: audio, the wipe, toasts, the dialog's
// resource and the services. The current runtime must have all its ports.
void BuildLastingObjects();

}  // namespace frostrow
