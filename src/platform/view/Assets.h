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
// Every picture asked for since the start that the install folder does not hold, in the order
// first asked for (each is also logged once as a warning).
QStringList missingAssets();

// A centred label showing a picture from the install folder scaled to the given width, or
// narrower when the label has less room (nothing shown when the picture is missing).
QLabel* pictureLabel(const QString& relative, int width);
