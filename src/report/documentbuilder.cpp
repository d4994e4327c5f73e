/*
 * Builds a paper report in a QTextDocument through one cursor that adds headings, paragraphs,
 * tables and drawings in call order, and lets a handler owned by the document paint the drawings.
 * Block-type pieces go through startBlock, which either reuses the empty block left after a table
 * or inserts a new one, and which applies any pending page break. Tables leave the cursor in that
 * empty block at the document's end. A drawing is stored in the DrawingHandler's list, and its
 * index and scaled size go into the character format of an object replacement character;
 * intrinsicSize and drawObject read them back at layout and paint time. DrawingRects walks the
 * laid-out blocks to find where those objects stand.
 */
#include "report/documentbuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <array>

#include "shell/kit/colours.h"
#include "shell/kit/qtext.h"

namespace vireloft::report {
namespace {

// The drawing's scaled size, read back by intrinsicSize and DrawingRects; UserProperty + 1 and + 2
// are taken in the header, so these start at + 3.
constexpr int DrawingWidthProperty = QTextFormat::UserProperty + 3;   // document pixels
constexpr int DrawingHeightProperty = QTextFormat::UserProperty + 4;  // document pixels
constexpr double CellPadding = 3.0;                                   // document pixels
constexpr double ListIndent = 14.0;                                   // document pixels

QString qs(const std::string& text) { return shell::qs(text); }

// Scales whichever size the font carries: the point size, or else the pixel size rounded (pixel
// size 13 by 0.9 gives 11.7, so 12). Bold is always set from the argument, so the default clears
// bold.
QFont sized(QFont font, double factor, bool bold = false) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else {
    font.setPixelSize(qRound(font.pixelSize() * factor));
  }
  font.setBold(bold);
  return font;
}

// Whether a cell holds a number (it then stands at the right of its column).
bool numeric(const std::string& text) {
  if (text.empty()) return false;
  const char first = text.front();
  // The first character must be a digit or a minus sign, and the rest only digits, commas, dots or
  // minus signs. So "1,234.5" and a lone "-" count, while ".5" and "7.34 gpm" do not.
  if (!(first == '-' || (first >= '0' && first <= '9'))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-';
  });
}

}  // namespace

DrawingHandler::DrawingHandler(QTextDocument& document) : QObject(&document) {
  setObjectName(QStringLiteral("ReportDrawings"));
}

DrawingHandler& DrawingHandler::of(QTextDocument& document) {
  // The constructor makes the handler a direct child of the document, so a later call finds it and
  // the handler is registered with the layout once.
  auto* handler = document.findChild<DrawingHandler*>(QString(), Qt::FindDirectChildrenOnly);
  if (!handler) {
    handler = new DrawingHandler(document);
    document.documentLayout()->registerHandler(DrawingObjectType, handler);
  }
  return *handler;
}

int DrawingHandler::add(Drawing drawing) {
  drawings_.push_back(std::move(drawing));
  // The new drawing's index, stored as DrawingIndexProperty; the first drawing after clear() gets
  // 0.
  return static_cast<int>(drawings_.size()) - 1;
}

QSizeF DrawingHandler::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  return {format.doubleProperty(DrawingWidthProperty),
          format.doubleProperty(DrawingHeightProperty)};
}

void DrawingHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                const QTextFormat& format) {
  const int index = format.intProperty(DrawingIndexProperty);
  // An index outside the list, for example one from before clear(), draws nothing.
  if (index < 0 || index >= static_cast<int>(drawings_.size())) return;
  const Drawing& drawing = drawings_[static_cast<std::size_t>(index)];
  if (!drawing.paint || drawing.size.isEmpty()) return;
  painter->save();
  painter->translate(rect.topLeft());
  // Maps the natural size onto the laid-out rect: a 600x240 drawing laid out at 300x120 is scaled
  // by 0.5 both ways. The clip keeps the paint code within its natural box.
  painter->scale(rect.width() / drawing.size.width(), rect.height() / drawing.size.height());
  painter->setClipRect(QRectF(QPointF(0, 0), drawing.size), Qt::IntersectClip);
  drawing.paint(*painter);
  painter->restore();
}

DocumentBuilder::DocumentBuilder(QTextDocument& document, const QFont& font, const QSizeF& pageSize)
    : document_(document), font_(font), page_(pageSize) {
  // The handler's list is cleared with the document, so drawing indices start again at 0. The
  // emptied document has one empty block, which blockFree_ starts out claiming.
  document_.clear();
  document_.setDefaultFont(font);
  document_.setDocumentMargin(0);
  DrawingHandler::of(document_).clear();
  cursor_ = QTextCursor(&document_);
}

void DocumentBuilder::startBlock(QTextBlockFormat format, const QTextCharFormat& text) {
  // A pending pageBreak() is used by the first block started after it, then dropped.
  if (breakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  breakBefore_ = false;
  // Reuses the empty block (the document's first one, or the one after a table) instead of leaving
  // a blank line. Both the block's format and the cursor's format are set, so the inserted text
  // takes `text`.
  if (blockFree_) {
    cursor_.setBlockFormat(format);
    cursor_.setBlockCharFormat(text);
    cursor_.setCharFormat(text);
  } else {
    cursor_.insertBlock(format, text);
  }
  blockFree_ = false;
}

void DocumentBuilder::heading(int level, const QString& text) {
  static constexpr double Sizes[] = {1.9, 1.4, 1.12, 1.0};
  // Out-of-range levels clamp: 0 becomes 1 and 7 becomes 4. Level 2 thus gets 1.4 times the size,
  // a top margin of 14 and a bottom margin of 4.
  const int l = std::clamp(level, 1, 4);
  QTextBlockFormat block;
  block.setHeadingLevel(l);
  block.setTopMargin(l == 1 ? 0 : l == 2 ? 14 : l == 3 ? 10 : 6);
  block.setBottomMargin(l == 1 ? 8 : 4);
  // Read by KeepTogether, which keeps the heading on the page of what follows it.
  block.setProperty(KeepWithNextProperty, true);
  QTextCharFormat format;
  format.setFont(sized(font_, Sizes[l - 1], true));
  startBlock(block, format);
  cursor_.insertText(text, format);
}

void DocumentBuilder::paragraph(const QString& text) {
  QTextBlockFormat block;
  block.setBottomMargin(4);
  QTextCharFormat format;
  format.setFont(font_);
  startBlock(block, format);
  cursor_.insertText(text, format);
}

void DocumentBuilder::note(const QString& text) {
  QTextBlockFormat block;
  block.setBottomMargin(4);
  QTextCharFormat format;
  format.setFont(sized(font_, 0.9));
  format.setForeground(shell::kit::reportColours().note);
  startBlock(block, format);
  cursor_.insertText(text, format);
}

void DocumentBuilder::formula(const QString& text) {
  QTextBlockFormat block;
  block.setLeftMargin(ListIndent);
  block.setTopMargin(2);
  block.setBottomMargin(4);
  QTextCharFormat format;
  format.setFont(sized(font_, 1.0, true));
  startBlock(block, format);
  cursor_.insertText(text, format);
}

void DocumentBuilder::bullets(const QStringList& items) {
  for (const QString& item : items) {
    QTextBlockFormat block;
    block.setLeftMargin(ListIndent);
    // A hanging indent: the bullet line starts at 14 - 9.8 = 4.2 pixels, and wrapped lines line up
    // at 14.
    block.setTextIndent(-ListIndent * 0.7);
    block.setBottomMargin(2);
    QTextCharFormat format;
    format.setFont(font_);
    startBlock(block, format);
    cursor_.insertText(QStringLiteral("\u2022  ") + item, format);
  }
}

void DocumentBuilder::signatureLine(const QString& caption) {
  QTextBlockFormat block;
  block.setTopMargin(22);
  QTextCharFormat format;
  format.setFont(font_);
  startBlock(block, format);
  cursor_.insertText(caption + QStringLiteral("  ") + QString(40, QLatin1Char('_')), format);
}

QTextTableFormat DocumentBuilder::tableFormat() const {
  const shell::kit::ReportColours colours = shell::kit::reportColours();
  QTextTableFormat format;
  format.setBorder(0.5);
  format.setBorderBrush(colours.rule);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(CellPadding);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setTopMargin(2);
  format.setBottomMargin(6);
  return format;
}

void DocumentBuilder::rows(const std::vector<Row>& list) {
  // An empty list inserts nothing and leaves a pending page break for the next piece.
  if (list.empty()) return;
  QTextTableFormat format = tableFormat();
  // A list of texts alone (the title block) gives its texts the room of the values and units.
  const bool texts =
      std::all_of(list.begin(), list.end(), [](const Row& r) { return r.unit.empty(); });
  // The three widths sum to 100 percent: 30/68/2 for a list without units, 58/22/20 otherwise.
  format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, texts ? 30 : 58),
                                    QTextLength(QTextLength::PercentageLength, texts ? 68 : 22),
                                    QTextLength(QTextLength::PercentageLength, texts ? 2 : 20)});
  if (breakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  breakBefore_ = false;
  QTextTable* table = cursor_.insertTable(static_cast<int>(list.size()), 3, format);
  QTextCharFormat text;
  text.setFont(font_);
  for (int r = 0; r < static_cast<int>(list.size()); ++r) {
    const Row& row = list[static_cast<std::size_t>(r)];
    const std::array<std::string, 3> cells = {row.label, row.text, row.unit};
    for (int c = 0; c < 3; ++c) {
      QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
      // Only the value column is right-aligned, and only when its text passes numeric().
      if (c == 1 && numeric(row.text)) {
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cell.setBlockFormat(right);
      }
      cell.insertText(qs(cells[static_cast<std::size_t>(c)]), text);
    }
  }
  // insertTable leaves the cursor inside the table. End is the empty block after it, which is
  // marked free so the next block reuses it.
  cursor_.movePosition(QTextCursor::End);
  blockFree_ = true;
}

void DocumentBuilder::table(const std::vector<std::string>& columns,
                            const std::vector<std::vector<std::string>>& cells) {
  // Rows shorter than `columns` leave their last cells empty; cells beyond the column count are
  // dropped by the loop bound below.
  if (columns.empty()) return;
  QTextTableFormat format = tableFormat();
  format.setHeaderRowCount(1);
  if (breakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  breakBefore_ = false;
  const int width = static_cast<int>(columns.size());
  // One more row than `cells` for the header row.
  QTextTable* table = cursor_.insertTable(static_cast<int>(cells.size()) + 1, width, format);
  QTextCharFormat header;
  header.setFont(sized(font_, 1.0, true));
  QTextCharFormat text;
  text.setFont(font_);
  const QBrush fill(shell::kit::reportColours().headerFill);
  for (int c = 0; c < width; ++c) {
    QTextTableCell cell = table->cellAt(0, c);
    QTextCharFormat cellFormat = cell.format();
    cellFormat.setBackground(fill);
    cell.setFormat(cellFormat);
    cell.firstCursorPosition().insertText(qs(columns[static_cast<std::size_t>(c)]), header);
  }
  for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
    const std::vector<std::string>& row = cells[static_cast<std::size_t>(r)];
    for (int c = 0; c < width && c < static_cast<int>(row.size()); ++c) {
      const std::string& value = row[static_cast<std::size_t>(c)];
      QTextCursor cell = table->cellAt(r + 1, c).firstCursorPosition();
      // The first column stays left-aligned even when it holds a number.
      if (c > 0 && numeric(value)) {
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cell.setBlockFormat(right);
      }
      cell.insertText(qs(value), text);
    }
  }
  cursor_.movePosition(QTextCursor::End);
  blockFree_ = true;
}

void DocumentBuilder::drawing(const Drawing& drawing, double maximumHeight) {
  if (drawing.size.isEmpty()) return;
  // The scale only shrinks, never enlarges. A 600x240 drawing on a 680x900 page with maximumHeight
  // 0.6 gives min(1, 1.13, 2.25) = 1. A 1200x600 drawing gives min(1, 0.567, 0.9) = 0.567.
  const double scale = std::min({1.0, page_.width() / drawing.size.width(),
                                 page_.height() * maximumHeight / drawing.size.height()});
  // The drawing's title keeps with it.
  if (!drawing.title.isEmpty()) {
    QTextBlockFormat block;
    block.setTopMargin(8);
    block.setBottomMargin(2);
    block.setProperty(KeepWithNextProperty, true);
    QTextCharFormat format;
    format.setFont(sized(font_, 1.0, true));
    startBlock(block, format);
    cursor_.insertText(drawing.title, format);
  }
  QTextBlockFormat block;
  block.setAlignment(Qt::AlignHCenter);
  block.setBottomMargin(6);
  QTextCharFormat plain;
  plain.setFont(font_);
  // The object gets a centred block of its own, so it is that block's first line, as KeepTogether
  // expects.
  startBlock(block, plain);
  QTextCharFormat object;
  object.setObjectType(DrawingObjectType);
  object.setProperty(DrawingIndexProperty, DrawingHandler::of(document_).add(drawing));
  object.setProperty(DrawingWidthProperty, drawing.size.width() * scale);
  object.setProperty(DrawingHeightProperty, drawing.size.height() * scale);
  // The object replacement character is the text object; its format carries the type, the index
  // and the scaled size.
  cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

std::vector<QRectF> DrawingRects(QTextDocument& document) {
  std::vector<QRectF> rects;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().objectType() != DrawingObjectType) continue;
      const QRectF blockRect = layout->blockBoundingRect(block);
      const QTextLayout* text = block.layout();
      // Line lookup and cursorToX take positions relative to the block.
      const QTextLine line = text->lineForTextPosition(fragment.position() - block.position());
      if (!line.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      const QSizeF size(format.doubleProperty(DrawingWidthProperty),
                        format.doubleProperty(DrawingHeightProperty));
      // The object stands on the line's baseline.
      const double x = line.cursorToX(fragment.position() - block.position());
      // Moves from the layout's own coordinates to the document's: the block rect's top left, less
      // the layout's offset within it.
      const QPointF origin = blockRect.topLeft() - text->boundingRect().topLeft();
      // The object's bottom sits on the baseline. An object 120 high on a line at y 0 with ascent
      // 120 has its top at the line's top.
      rects.emplace_back(origin + QPointF(x, line.y() + line.ascent() - size.height()), size);
    }
  }
  return rects;
}

}  // namespace vireloft::report
