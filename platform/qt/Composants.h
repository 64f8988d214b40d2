#pragma once
// The components built in with their CMake options: the web engine and the media player.

namespace platform::qt {

// Before the QApplication: what Chromium needs as root, and the media back-end that plays on
// Debian without further plug-ins. Variables the user set stay.
void PrepareComposants();
// Qt WebEngine is built in and can start here (its helper process, its sandbox).
bool MoteurWebPresent();
bool LecteurMediaPresent();

} // namespace platform::qt
