#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures that come with the app, by their path below the install folder.
// A missing picture gives a null pixmap.
QString assetPath(const QString& relative);
QPixmap assetPixmap(const QString& relative);
QIcon assetIcon(const QString& relative);
// Starts decoding the pictures on threads of their own, so that they are ready by the time a
// screen asks for them with assetPixmap() or assetIcon(); each is handed out once, to the first
// that asks, and a picture asked for again is decoded there and then.
void preloadAssets(const QStringList& relatives);
// Every picture asked for since the start that the install folder does not hold, in the order
// first asked for (each is also logged once as a warning).
QStringList missingAssets();

// A centred label showing a picture from the install folder scaled to the given width, or
// narrower when the label has less room (nothing shown when the picture is missing).
QLabel* pictureLabel(const QString& relative, int width);
