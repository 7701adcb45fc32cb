#pragma once
// The main window's two dispatch tables: the toolbar buttons' keys and the
// capture menu's item keys, compared exactly (case-sensitive), first match
// wins, an unknown key does nothing.
#include <QString>

#include "app/main_commands.h"

namespace qsc {

// A click on a toolbar button with the given key. True when a row matched.
bool DispatchButtonClick(const QString& key, MainCommands& commands);
// A choice from the menu of the "Capture" button. True when a row matched.
bool DispatchButtonMenuClick(const QString& key, MainCommands& commands);
// Whether the button's or menu item's command waits out the capture delay
// first: the Desktop and Active Window captures do, Rectangular Area (whose
// overlay waits for the user anyway) and the other commands do not.
bool ButtonClickWaitsForDelay(const QString& key);
bool ButtonMenuClickWaitsForDelay(const QString& key);

}  // namespace qsc
