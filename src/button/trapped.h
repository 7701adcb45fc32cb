#pragma once
// How the control's routines meet an error: a step that throws ends the
// routine there, quietly, and what the routine did before it stays (a
// setter's new value, a handler's state). The layout runs each of its steps
// this way, so a failing step is skipped and the next one runs.

namespace qsc {

// Runs steps; true when they ran to the end.
template <typename Steps>
bool RunTrapped(Steps&& steps) noexcept {
    try {
        steps();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace qsc
