#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures that come with the app, by their path below the install folder.
// A missing picture gives a null pixmap.
QString assetPath(const QString& relative);
QPixmap assetPixmap(const QString& relative);
QIcon assetIcon(const QString& relative);
