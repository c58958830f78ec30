#pragma once

class BusyIndicator;
class Page;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;

// The controls the account screens build alike, each added to the page's column with its id as
// object name.
namespace AccountForm {
// A caption over a one-line text input.
QLineEdit* addField(Page* page, const char* id, const QString& caption);
QPushButton* addButton(Page* page, const char* id, const QString& caption);
// The label for the screen's messages, `alert`.
QLabel* addAlert(Page* page, const char* id = "alert");
// A busy indicator `bi` in the text colour, hidden until a request is sent.
BusyIndicator* addBusyIndicator(Page* page, const char* id = "bi");
} // namespace AccountForm
