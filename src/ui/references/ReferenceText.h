#pragma once

#include "platform/Record.h"

#include <QList>
#include <QString>

class QLabel;
class QTextBrowser;
class QVBoxLayout;
class QWidget;
class View;

// Pieces the reference pages share: their read-only text areas and the small HTML subset
// (font size, underline, line breaks, bullet lists) those areas render.
namespace ReferenceText {
// The screen's content: one column with the screen margins and gaps, added as its element.
QVBoxLayout* addColumnPage(View* view);
// The rows of the page table that comes with the app under that name; a missing or damaged table
// is logged and gives no rows.
QList<Record> tableRows(const QString& name);
// The page text that comes with the app for the screen (headings, paragraphs and lists) as a
// wrapping label `txtPage`, or the sentence that says it is missing.
void addPageText(QVBoxLayout* column, const QString& screen);

// A read-only, scrolling text area with the given object name.
QTextBrowser* makeTextArea(const QString& id);
// A wrapping body label, optionally a heading.
QLabel* makeLabel(const QString& text, bool heading = false);

// Plain text at a font size in layout units, escaped; blanks and line breaks inside it are kept.
QString sized(const QString& text, int size);
QString underlined(const QString& html);
QString breaks(int count);
// Line breaks at a font size, so that the empty lines take that size's height.
QString sizedBreaks(int count, int size);
// A bullet list of plain-text items at the text area's own size.
QString bulletList(const QStringList& items);
// Puts the group of the state just entered first in the page's column and takes the other out,
// keeping it (hidden) with its selection and text.
void showGroup(QVBoxLayout* column, QWidget* shown, QWidget* hidden);

// Sends the page's usage ping.
void sendPing(const QString& page);
} // namespace ReferenceText
