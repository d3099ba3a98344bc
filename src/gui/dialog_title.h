// Dialogs wide enough for their titles, which window managers cut short on a narrow dialog.
#pragma once

class QDialog;

namespace ritora {

// Gives the dialog (a message box too) at least the width its window title needs in a title bar
// beside the window manager's buttons. Call it once the title and contents are set.
void fitTitle(QDialog* dialog);

} // namespace ritora
