#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

// Pictures that come with the app, by their path below the install folder.
// A missing picture gives a null pixmap.
QString assetPath(const QString& relative);
QPixmap assetPixmap(const QString& relative);
QIcon assetIcon(const QString& relative);

// A centred label showing a picture from the install folder scaled to the given width, or
// narrower when the label has less room (nothing shown when the picture is missing).
QLabel* pictureLabel(const QString& relative, int width);
