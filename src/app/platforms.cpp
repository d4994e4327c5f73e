/*
 * Checks, before any window opens, whether the window system Qt would pick can start, so a failure
 * becomes one printed line. DisplayProblem takes the platform from "-platform" or QT_QPA_PLATFORM.
 * It splits a ";" list into names, drops each name's ":" options, and matches each name against
 * AvailablePlatforms, which gathers the lower-cased keys from the metadata of the plugins in Qt's
 * plugin folders. For "xcb", and when no platform is named outside a Wayland session,
 * xDisplayAccepts makes a trial connection through libxcb, loaded at run time, and closes it
 * again. Option scanning stops at "--".
 */
#include "app/platforms.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/commandline.h"

namespace vireloft::app {
namespace {

// An unset variable and one set to the empty string both give null, so callers treat them alike.
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// The value of Qt's option `name` ("-platform" or "--platform"), the last one given.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments,
                                       const std::string& name) {
  std::optional<std::string> value;
  // Starts at 1 to skip the program name and stops one short of the end because the option needs a
  // value after it, so a trailing "-platform" is ignored. Matching "-" + name also accepts the
  // double-dash form. ++i steps over the value so it is never read as an option, and each later
  // occurrence overwrites an earlier one.
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "--") break;
    if (arguments[i] == name || arguments[i] == "-" + name) value = arguments[++i];
  }
  return value;
}

// Each byte goes through unsigned char because std::tolower needs a non-negative value, so bytes
// above 127 do not become negative arguments.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Whether an X server accepts a connection, asked through the X client library that Qt's X11
// platform itself loads. When that library is missing the answer is left to Qt.
bool xDisplayAccepts(const std::optional<std::string>& display) {
  // RTLD_LOCAL keeps the library's symbols out of global lookup; the functions are reached only
  // through dlsym below. If the library cannot be loaded, true leaves the decision to Qt.
  void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (!xcb) return true;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool accepts = true;
  // If any of the three symbols is missing, accepts stays true. A null display name makes
  // xcb_connect use DISPLAY. xcb_connect can return a connection object even when it fails, so the
  // error check decides the answer, and any non-null connection is disconnected to free it.
  if (connect && hasError && disconnect) {
    void* connection = connect(display ? display->c_str() : nullptr, nullptr);
    accepts = connection && hasError(connection) == 0;
    if (connection) disconnect(connection);
  }
  // Closed only after disconnect, because the function pointers point into this library.
  dlclose(xcb);
  return accepts;
}

}  // namespace

// Folders are searched in this order: the environment path, then the option, then the "platforms"
// subfolder of each library path. Files that are not plugins have no "Keys" metadata and add
// nothing.
std::vector<std::string> AvailablePlatforms(const std::vector<std::string>& arguments) {
  QStringList folders;
  if (const char* path = environment("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders << QString::fromLocal8Bit(path);
  if (const auto path = optionValue(arguments, "-platformpluginpath"))
    folders << QString::fromStdString(*path);
  for (const QString& plugins : QCoreApplication::libraryPaths())
    folders << QDir(plugins).filePath(QStringLiteral("platforms"));
  std::vector<std::string> names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      QPluginLoader plugin(dir.filePath(file));
      const QJsonArray keys = plugin.metaData()
                                  .value(QStringLiteral("MetaData"))
                                  .toObject()
                                  .value(QStringLiteral("Keys"))
                                  .toArray();
      for (const auto& key : keys) names.push_back(lowered(key.toString().toStdString()));
    }
  }
  // unique removes only adjacent repeats, so sorting must come first. Keys found in several
  // folders collapse to one entry, and then empty keys are dropped.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  return names;
}

std::string DisplayProblem(const std::vector<std::string>& arguments) {
  const std::optional<std::string> display = optionValue(arguments, "-display");
  std::optional<std::string> platform = optionValue(arguments, "-platform");
  if (!platform) {
    if (const char* named = environment("QT_QPA_PLATFORM")) platform = named;
  }
  // With no platform named: a Wayland session is accepted as is. With neither "-display" nor
  // DISPLAY, the answer is NoDisplayText without any trial connection; otherwise the X server is
  // asked.
  if (!platform) {
    // Qt's own choice: Wayland in a Wayland session, else X11.
    if (environment("WAYLAND_DISPLAY")) return {};
    if (!display && !environment("DISPLAY")) return NoDisplayText;
    return xDisplayAccepts(display) ? std::string() : NoDisplayText;
  }

  const std::vector<std::string> available = AvailablePlatforms(arguments);
  // Qt tries the names of a list in turn; options follow a name after a colon.
  std::vector<std::string> names(1);
  for (const char c : *platform) {
    if (c == ';') {
      names.emplace_back();
    } else {
      names.back() += c;
    }
  }
  bool known = false;
  for (std::string name : names) {
    // When there is no ':', find returns npos and substr keeps the whole name; "XCB:nograb"
    // becomes "xcb".
    name = lowered(name.substr(0, name.find(':')));
    if (name.empty()) continue;
    // Where the plugins cannot be listed, every name is taken as one Qt knows.
    if (!available.empty() &&
        std::find(available.begin(), available.end(), name) == available.end())
      continue;
    known = true;
    // Any known name other than xcb ends the check with no problem. xcb does so only when its
    // trial connection succeeds; otherwise the loop moves on, so "xcb;wayland" without an X server
    // can still succeed through wayland.
    if (name != "xcb" || xDisplayAccepts(display)) return {};
  }
  // At least one name was known but none could start, which means an X server problem. If no name
  // was known, the line lists what exists, for example: vireloft: there is no platform "foo"; the
  // platforms are: wayland, xcb.
  if (known) return NoDisplayText;
  std::string line = "vireloft: there is no platform \"" + *platform + "\"; the platforms are: ";
  for (std::size_t i = 0; i < available.size(); ++i) line += (i ? ", " : "") + available[i];
  return line;
}

}  // namespace vireloft::app
