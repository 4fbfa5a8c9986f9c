#pragma once

#include <QString>

// The four version numbers of an executable, formatted with format (always
// "%d.%d.%d.%d"). An empty fileName means the running program, whose version
// is baked in at build time; any other file has no version record that this
// platform can read, so the result is empty.
QString GetSoftwareVersion(const QString &fileName, const QString &format);

// Formats four numbers with a printf-style format of four "%d".
QString FormatVersion(const QString &format, int major, int minor, int release, int build);
