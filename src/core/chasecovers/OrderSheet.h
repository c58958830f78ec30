#pragma once

#include "platform/Record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The one-page order and quote sheet of a chase cover that goes to the maker: title, diagram,
// the design's dimensions, material, the orderer's company, pick-up or shipping, the
// instructions and the maker's logo, at fixed places on a Letter page.
class OrderSheet {
public:
    enum class Holes { One, Two };
    // What the user chose on the order screen.
    struct Choices {
        bool stainless = false;
        bool pickUp = false;
        QString instructions;
    };

    // The PDF; cover is the design's row, company the orderer's row, diagram and logo the bytes
    // of the two pictures.
    static QByteArray draw(Holes holes, const Record& cover, const Record& company, const Choices& choices,
                           const QByteArray& diagram, const QByteArray& logo);

    // The sheet's file name: the design's name without blanks or characters a file name cannot
    // hold, the month (0 for January), the weekday (0 for Sunday), the year, the minutes and the
    // seconds of the local time, joined by "_", then ".pdf".
    static QString fileName(const QString& refName, const QDateTime& localTime);
};
