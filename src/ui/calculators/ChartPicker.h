#pragma once

#include <QList>
#include <QString>

#include <functional>

class View;

// The content of a venting chart picker: an optional picture of vent pipe and fittings, a line of
// guidance and one large button per choice.
namespace ChartPicker {
struct Choice {
    QString id;
    QString caption;
    std::function<void()> onTap;
};

void build(View* view, const QString& guidance, const QList<Choice>& choices, bool withPicture);
} // namespace ChartPicker
