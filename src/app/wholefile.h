#pragma once
// Writing a file the program makes (results as CSV or text) whole or not at all: the bytes go to a
// temporary file beside it, which takes the file's place only once all of them are written
// (QSaveFile). A file already there is left as it was when writing fails.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vireloft::app {

// Writes `bytes` to `path`; the reason, when it failed.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace vireloft::app
