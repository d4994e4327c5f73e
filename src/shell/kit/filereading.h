#pragma once
// Reading a file the user names (a design file) without the program ever waiting on it: the path
// is opened without blocking, then checked to be a plain file before a byte is read, since a named
// pipe with no writer would hold the program and a device could give bytes without end. At most
// `maximumSize` + 1 bytes are read, so that the reader of the text can refuse one too long.

#include <QString>
#include <cstddef>
#include <string>

namespace vireloft::shell::kit {

struct FileText {
  std::string text;
  QString problem;  // why it could not be read ("It is a named pipe, not a file."); empty when read
};

FileText readFileCarefully(const QString& path, std::size_t maximumSize);

}  // namespace vireloft::shell::kit
