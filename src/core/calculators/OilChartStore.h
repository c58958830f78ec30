#pragma once

#include "platform/Database.h"
#include "platform/Record.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The oil liner chart table OilFull of oilFull.db, read in place and never written.
class OilChartStore {
public:
    // A choice of one of the chart screen's lists: what it shows and its number.
    struct Choice {
        QString label;
        int data;
    };
    static const QList<Choice>& ventHeights();
    static const QList<Choice>& lateralLengths();
    static const QList<Choice>& efficiencies();

    // The value column for a lateral length and a vent height ("a410"); none unless both are
    // values of the fixed lists, so the column name never comes from anything else.
    static std::optional<QString> valueColumn(int lateral, int height);

    explicit OilChartStore(const QString& databasePath);
    bool isOpen() const { return m_db.isOpen(); }

    // Liner and the value column (as returnData) of the rows for the efficiency, in stored order.
    QList<Record> linerValues(int lateral, int height, int efficiency);
    bool hasRows();

private:
    Database m_db;
};
