#include "app/batchrun.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/connecteddesign.h"
#include "app/designfile.h"
#include "app/moduleset.h"
#include "app/programdesign.h"
#include "app/reportactions.h"
#include "app/resultformats.h"
#include "app/windowresults.h"
#include "shell/kit/filereading.h"
#include "shell/kit/filesaving.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace vireloft::app {
namespace {

using shell::ModuleId;

QtMessageHandler qtHandler = nullptr;

// Qt's own remarks (a runtime folder missing from the environment, a font substituted) are not
// the command line's messages: its error output holds only the lines described above. Qt's
// critical and fatal messages still come through.
void keepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (qtHandler) {
    qtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

void printError(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "vireloft: %s: %s\n", file.c_str(), message.c_str());
}

std::string str(const QString& text) { return text.toStdString(); }

// The program's five tool windows with design `design` open in them, as the FILE menu's Open
// opens it; never shown.
class DesignWindows {
 public:
  explicit DesignWindows(const Design& design) : shell_(createModuleWindow) {
    // No design host: the shell's design document touches no recent designs or recovery copy.
    shell_.setQuitHandler([] {});
    new ConnectedDesign(shell_);  // the links between the tools, as in the program; a child
    ProgramDesign(shell_).apply(design);
  }
  shell::Shell& shell() { return shell_; }

 private:
  shell::Shell shell_;
};

// The report of the design open in `windows`, read from `designFile`, written to `pdf` as the FILE
// menu's export writes it, every tool included, without the title block's free texts.
std::optional<std::string> writeReport(DesignWindows& windows, const QString& designFile,
                                       const QString& pdf) {
  shell::ModuleWindow* window = windows.shell().loadModule(ModuleId::RoomLoad);
  ReportActions* actions = ReportActions::of(*window);
  if (!actions) return "The report commands are missing.";
  actions->services().designFile = [designFile] { return designFile; };
  QString failure;
  if (actions->writeReportPdf(pdf, ReportHeader{}, &failure)) return std::nullopt;
  return str(failure);
}

// The PDF beside design file `name`: its name with ".pdf" for its suffix.
QString pdfBeside(const QString& name) {
  const QFileInfo file(name);
  return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

bool writeOutput(const CommandLine& line, const std::string& text) {
  if (line.output.empty()) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return true;
    std::fprintf(stderr, "vireloft: the results could not be written to the standard output\n");
    return false;
  }
  const QString path = QFile::decodeName(line.output.c_str());
  const QString failure = shell::kit::saveFile(path, QByteArray::fromStdString(text));
  if (failure.isEmpty()) return true;
  printError(line.output, "could not be written: " + str(failure) + ".");
  return false;
}

}  // namespace

int RunWithoutWindows(const CommandLine& line) {
  // Qt's offscreen platform, and no platform theme, which might reach for a display itself.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qtHandler = qInstallMessageHandler(keepQtQuiet);
  int argc = 1;
  char name[] = "vireloft";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  QApplication::setApplicationVersion(QString::fromStdString(VersionText()));

  bool allWell = true;
  std::vector<DesignResults> designs;
  for (const std::string& file : line.designFiles) {
    // Read as the FILE menu's Open reads it.
    const shell::kit::FileText read =
        shell::kit::readFileCarefully(QFile::decodeName(file.c_str()), MaximumDesignFileSize);
    if (!read.problem.isEmpty()) {
      printError(file, str(read.problem));
      allWell = false;
      continue;
    }
    DesignReading reading = ReadDesign(read.text);
    if (!reading.design) {
      printError(file, reading.error);
      allWell = false;
      continue;
    }
    std::vector<std::string> corrections;
    for (const design::Correction& correction : reading.corrections) {
      corrections.push_back(design::CorrectionText(correction));
      printError(file, "corrected: " + corrections.back());
    }
    DesignWindows windows(*reading.design);
    const QString path = QFile::decodeName(file.c_str());
    if (line.action == CommandLine::Action::Report) {
      const QString pdf =
          line.output.empty() ? pdfBeside(path) : QFile::decodeName(line.output.c_str());
      if (QFileInfo(pdf).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
        printError(file, "its report would replace it: name the report with --output.");
        allWell = false;
      } else if (const std::optional<std::string> failure =
                     writeReport(windows, QFileInfo(path).absoluteFilePath(), pdf)) {
        printError(QFile::encodeName(pdf).toStdString(),
                   "the report could not be written: " + *failure);
        allWell = false;
      }
    } else {
      designs.push_back({file, std::move(corrections), WindowResults(windows.shell())});
    }
  }

  if (line.action == CommandLine::Action::Results) {
    const bool severalFiles = line.designFiles.size() > 1;
    std::string out;
    if (line.format == "json") {
      out = ResultsJson(designs);
    } else if (line.format == "csv") {
      out = ResultsCsv(designs, severalFiles);
    } else {
      out = ResultsText(designs);
    }
    if (!writeOutput(line, out)) allWell = false;
  }
  return allWell ? 0 : 2;
}

}  // namespace vireloft::app
