// frmMain's area capture through the selection overlay.
#include "app/frm_main.h"

namespace qsc {

void frmMain::StartAreaCapture() {
    // built with the area-selection and file commands
}

}  // namespace qsc
