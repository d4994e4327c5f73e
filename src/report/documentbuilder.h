#pragma once
// Building a report as a QTextDocument laid out for paper, piece by piece:
//   - a heading keeps with what follows it: it never stands alone at the foot of a page;
//   - a table's first row is its header (QTextTableFormat::setHeaderRowCount): the layout repeats
//     it at the top of every page the table runs on, and it never stands alone at the foot of a
//     page, since it keeps with the table's first row;
//   - a drawing is a text object that its own paint code draws when the page is painted, so that
//     on a printer or in a PDF it stays vector graphics; it is scaled to fit the page, and it
//     moves whole to the next page where it would run over the foot of one (it never splits),
//     its title with it.
// KeepTogether (documentprinting.h) turns the keeps into page breaks once the document is laid
// out on its pages.
//
//   DocumentBuilder build(document, font, pageSize);
//   build.heading(2, "Hydronic Circuit Simulator");
//   build.rows({{"System flow", "7.34", "gpm"}});
//   build.table({"Result", "Unit", "Branch 1"}, {{"Flow rate", "gpm", "7.34"}});
//   build.drawing({"The circuit", QSizeF(600, 240), [](QPainter& p) { ... }});

#include <QFont>
#include <QObject>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <functional>
#include <string>
#include <vector>

#include "report/reportcontent.h"

class QTextDocument;

namespace vireloft::report {

// A picture drawn by code: `paint` draws it in QRectF(QPointF(0, 0), size), in document pixels
// (96 to the inch), with fonts sized in pixels (a point size would be taken at the device's
// resolution and then scaled again).
struct Drawing {
  QString title;  // printed under it
  QSizeF size;    // its natural size, document pixels
  std::function<void(QPainter&)> paint;
};

// The marks the pagination reads.
inline constexpr int KeepWithNextProperty = QTextFormat::UserProperty + 1;  // a block: bool
inline constexpr int DrawingObjectType = QTextFormat::UserObject + 1;
inline constexpr int DrawingIndexProperty = QTextFormat::UserProperty + 2;  // a drawing: int

// Draws the drawings of a document: the text object handler of DrawingObjectType.
class DrawingHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // The handler of `document`, made and registered with its layout on first use.
  static DrawingHandler& of(QTextDocument& document);

  int add(Drawing drawing);
  void clear() { drawings_.clear(); }
  const std::vector<Drawing>& drawings() const { return drawings_; }

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  explicit DrawingHandler(QTextDocument& document);
  std::vector<Drawing> drawings_;
};

class DocumentBuilder {
 public:
  // Builds into `document`, emptied first, in `font` (its size in points, taken at 96 dpi), for
  // pages of `pageSize` document pixels (DocumentPageSize).
  DocumentBuilder(QTextDocument& document, const QFont& font, const QSizeF& pageSize);

  // A heading, level 1 (the report's title) to 4, kept with what follows it.
  void heading(int level, const QString& text);
  // The next block starts a new page.
  void pageBreak() { breakBefore_ = true; }
  void paragraph(const QString& text);
  // A paragraph in smaller, grey type.
  void note(const QString& text);
  // A formula on a line of its own, indented.
  void formula(const QString& text);
  void bullets(const QStringList& items);
  // A caption and a line to write on: "Signature ____".
  void signatureLine(const QString& caption);

  // A list: label | value | unit, the value right-aligned; no header row. A list without units
  // (the title block) gives the value the unit's room.
  void rows(const std::vector<Row>& rows);
  // A table with `columns` as its header row, repeated on every page it runs on.
  void table(const std::vector<std::string>& columns,
             const std::vector<std::vector<std::string>>& cells);
  // A drawing and its title, scaled down to fit the page's width and `maximumHeight` (a share of
  // the page's height).
  void drawing(const Drawing& drawing, double maximumHeight = 0.6);

  QTextDocument& document() { return document_; }

 private:
  // A block of its own for the next paragraph, with `format` (a pending page break added).
  void startBlock(QTextBlockFormat format, const QTextCharFormat& text);
  QTextTableFormat tableFormat() const;

  QTextDocument& document_;
  QTextCursor cursor_;
  QFont font_;
  QSizeF page_;
  bool blockFree_ = true;  // the block at the cursor is empty and may take the next paragraph
  bool breakBefore_ = false;
};

// Where the layout put each drawing of `document` (document pixels, pages stacked from the top),
// in the order of the text. The document must be laid out (PaginateDocument).
std::vector<QRectF> DrawingRects(QTextDocument& document);

}  // namespace vireloft::report
