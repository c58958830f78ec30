#pragma once

#include <QFrame>

class BusyIndicator;
class QLabel;
class View;

// The 300 by 300 box that covers the middle of a sending screen while files are uploaded: a busy
// indicator and two progress lines. The host writes its texts and removes it.
class UploadAlert : public QFrame {
    Q_OBJECT
public:
    static constexpr int side = 300;

    UploadAlert();

    BusyIndicator* biUpload;
    QLabel* lblFiles;
    QLabel* lblProgress;

    // Places a new box centred on the host as its last element; returns the box's index there.
    static int showOn(View* host);

    // The whole part of sent / total x 100 followed by "% / 100%"; 0 when there is no total.
    static QString percentText(qint64 sent, qint64 total);
};
