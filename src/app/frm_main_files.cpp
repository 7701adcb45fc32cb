// frmMain's commands that open and save pictures.
#include "app/frm_main.h"

namespace qsc {

void frmMain::OpenImage() {
    // built with the area-selection and file commands
}

void frmMain::SaveImage() {
    // built with the area-selection and file commands
}

}  // namespace qsc
