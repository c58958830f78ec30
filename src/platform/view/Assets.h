#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures that come with the app, by their path below the install folder.
// A missing picture gives a null pixmap.
QString assetPath(const QString& relative);
// A picture never shown wider than `width` (0: as wide as it is stored) is decoded at that width in
// the screen's pixels, keeping its proportions, rather than held larger than it is ever drawn.
QPixmap assetPixmap(const QString& relative, int width = 0);
QIcon assetIcon(const QString& relative, int width = 0);
// A picture to decode ahead, and the width it is shown at (0: as stored).
struct AssetRequest {
    QString relative;
    int width = 0;
};
// Starts decoding the pictures on threads of their own, so that they are ready by the time a
// screen asks for them with assetPixmap() or assetIcon() at the same width; each is handed out
// once, to the first that asks, and a picture asked for again is decoded there and then.
void preloadAssets(const QList<AssetRequest>& pictures);
// Every picture asked for since the start that the install folder does not hold, in the order
// first asked for (each is also logged once as a warning).
QStringList missingAssets();

// A centred label showing a picture from the install folder scaled to the given width, or
// narrower when the label has less room (nothing shown when the picture is missing).
QLabel* pictureLabel(const QString& relative, int width);
