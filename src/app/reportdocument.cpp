#include "app/reportdocument.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <utility>

#include "report/documentprinting.h"
#include "shell/kit/filesaving.h"
#include "shell/kit/qtext.h"

namespace vireloft::app {
namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString titleRow(const QString& caption, const QString& value) {
  return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
      .arg(escaped(caption), escaped(value));
}

QString titleBlock(const ReportTitle& title) {
  QString html = QStringLiteral("<h1>%1</h1>\n<table cellspacing=\"0\" cellpadding=\"3\">\n")
                     .arg(escaped(QString::fromUtf8(ReportHeading)));
  if (!title.designFile.isEmpty())
    html += titleRow(QStringLiteral("Design"), QFileInfo(title.designFile).fileName());
  html += titleRow(QStringLiteral("Date"), PrintedAtText(title.printedAt));
  if (!title.preparedBy.trimmed().isEmpty())
    html += titleRow(QStringLiteral("Prepared by"), title.preparedBy.trimmed());
  if (!title.project.trimmed().isEmpty())
    html += titleRow(QStringLiteral("Project"), title.project.trimmed());
  return html + QStringLiteral("</table>\n");
}

}  // namespace

QString ReportName(const ReportTitle& title) {
  QString name = QString::fromUtf8(ReportHeading);
  if (!title.designFile.isEmpty())
    name += QStringLiteral(" - ") + QFileInfo(title.designFile).fileName();
  return name;
}

QString PrintedAtText(const QDateTime& when) {
  const QLocale locale;
  return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
         locale.toString(when.time(), QLocale::ShortFormat);
}

void BuildReportDocument(QTextDocument& document, const ReportTitle& title,
                         const std::vector<ToolReport>& tools, const QFont& font,
                         double pageWidth) {
  document.clear();
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setDefaultStyleSheet(
      QStringLiteral("h1 { font-size: x-large; } h2 { font-size: large; margin-top: 6px; }"
                     " h3 { font-size: medium; margin-top: 10px; margin-bottom: 3px; }"
                     " th { text-align: left; background-color: #e8eef4; }"));

  report::HtmlStyle style;
  style.titleLevel = 2;
  style.unitColumn = false;
  style.tableAttributes =
      "border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\""
      " style=\"border-collapse: collapse; border-color: #9aa5b1\"";

  QString html = titleBlock(title);
  std::vector<std::pair<QUrl, QImage>> pictures;
  for (std::size_t t = 0; t < tools.size(); ++t) {
    // Each tool starts a page of its own; the first follows the title block.
    html += t == 0 ? QStringLiteral("<div>\n")
                   : QStringLiteral("<div style=\"page-break-before: always\">\n");
    html += shell::qs(report::SectionHtml(tools[t].section, style));
    // The pictures of a tool stand side by side where the page is wide enough.
    if (!tools[t].pictures.empty()) html += QStringLiteral("<p>");
    for (const QImage& picture : tools[t].pictures) {
      const QString name = QStringLiteral("picture:%1").arg(pictures.size() + 1);
      pictures.emplace_back(QUrl(name), picture);
      const QSizeF natural = picture.deviceIndependentSize();
      const double scale = natural.width() > pageWidth ? pageWidth / natural.width() : 1.0;
      html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"> ")
                  .arg(name)
                  .arg(qRound(natural.width() * scale))
                  .arg(qRound(natural.height() * scale));
    }
    if (!tools[t].pictures.empty()) html += QStringLiteral("</p>\n");
    html += QStringLiteral("</div>\n");
  }
  document.setHtml(html);
  for (const auto& [url, picture] : pictures)
    document.addResource(QTextDocument::ImageResource, url, picture);
}

bool PrintReport(QPagedPaintDevice& device, const ReportTitle& title,
                 const std::vector<ToolReport>& tools, const QFont& font, QString* failure) {
  QTextDocument document;
  BuildReportDocument(document, title, tools, font,
                      report::DocumentPageSize(device.pageLayout()).width());
  return report::PrintDocument(document, device, ReportName(title), failure);
}

bool WriteReportPdf(const QString& path, QPageSize::PageSizeId paper, const ReportTitle& title,
                    const std::vector<ToolReport>& tools, const QFont& font, QString* failure) {
  // The whole report is made in memory; the file is written only once it is complete.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(report::ReportPageLayout(paper));
    writer.setTitle(ReportName(title));
    writer.setCreator(QStringLiteral("Vireloft"));
    if (!PrintReport(writer, title, tools, font, failure)) return false;
  }
  QString problem = shell::kit::saveFile(path, pdf.data());
  if (problem.isEmpty()) return true;
  problem[0] = problem[0].toUpper();  // a sentence of its own in the message
  if (failure) *failure = problem + QLatin1Char('.');
  return false;
}

}  // namespace vireloft::app
