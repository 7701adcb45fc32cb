#pragma once
// SkinButton1, the "Donate" button on the main window's toolbar: made from the
// main window's stored settings (":/forms/frmMain.json") at its stored place.
#include <QString>

class QWidget;

namespace qsc {

class SkinButton;

// Creates SkinButton1 on the toolbar at its stored position and size (twips,
// scaled by the real DPI) and reads its stored settings. A missing or
// malformed form file leaves a new control of the default look in place.
SkinButton* PlaceDonateButton(QWidget* toolbar,
                              const QString& formPath = QStringLiteral(":/forms/frmMain.json"));

}  // namespace qsc
