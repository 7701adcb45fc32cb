// SkinButton::OpenLink: the one way the program opens a web page or a file.
#include "button/skin_button.h"
#include "platform/shell/open_link.h"

namespace qsc {

namespace {

// The result codes callers see: above 32 when the opener started, the
// classic failure numbers otherwise.
int32_t ResultCode(OpenOutcome outcome) {
    switch (outcome) {
        case OpenOutcome::Started: return 42;
        case OpenOutcome::NotFound: return 2;
        case OpenOutcome::CannotStart: return 5;
        case OpenOutcome::NoHandler: return 31;
    }
    return 0;
}

}  // namespace

int32_t SkinButton::OpenLink(const QString& link) {
    try {
        return ResultCode(OpenWithDesktop(link));
    } catch (...) {
        return 0;
    }
}

}  // namespace qsc
