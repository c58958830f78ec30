#pragma once

#include "platform/view/View.h"

class PhotoStore;
class QVBoxLayout;

// The on-screen report of one inspection: per component a heading and, per finding, the item,
// the result, the note and the photo. Read-only.
class testView : public View {
    Q_OBJECT
public:
    testView();

    void creationComplete() override;

private:
    // False when the inspection has no findings or reading them failed.
    [[nodiscard]] bool buildReport();
    QWidget* componentBlock(const QList<Record>& findings, const PhotoStore& photos, qint64 id);
    QWidget* findingBlock(const Record& finding, const PhotoStore& photos, qint64 id);
    void backBtn_clickHandler();

    QVBoxLayout* m_vgrp;
};
