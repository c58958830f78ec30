#pragma once

#include "platform/Record.h"
#include "platform/view/View.h"

#include <QList>

#include <memory>

class BusyIndicator;
class PdfDocument;
class QLabel;
class QPushButton;

// Turns one inspection into its PDF report: checks the business profile, draws the report on
// the confirm button, saves it in InspectionsToSend/ and opens the e-mail screen with it.
// It closes itself whenever a screen above it is popped.
class ExportPDF : public View {
    Q_OBJECT
public:
    ExportPDF();
    ~ExportPDF() override;

    void creationComplete() override;

    // Draws the whole report into a new document and saves it; false when a picture that is
    // there could not be read or placed (nothing is saved then).
    [[nodiscard]] bool CreatePDF(const QList<Record>& insParts, const Record& businessInfo, const Record& record);
    // Writes the document into the report folder, then pushes the e-mail screen with it.
    // Saves the report and opens the e-mail screen; false, with a message shown, when the report
    // was not saved (the write failed, or it would replace another inspection's not yet confirmed).
    [[nodiscard]] bool savePDF(PdfDocument& pdf);

private:
    void btnYes_clickHandler();
    void btnCancel_clickHandler();

    QPushButton* m_btnYes;
    QLabel* m_lblNoBusinessName;
    QPushButton* m_btnCancel;
    QPushButton* m_btnNext;
    BusyIndicator* m_bi;

    Record I;
    Record BusinessInfo;
    QList<Record> InsParts;
    Record DataToSend;
    std::unique_ptr<PdfDocument> pdf;
    QString file;
    // The report file that the user has agreed may replace another inspection's.
    QString m_replaceConfirmed;
};
