#pragma once

class QApplication;

// The program's one fixed look: Fusion with a dark office-style palette.
// There is no command to change it.
void ApplyDarkTheme(QApplication &app);
