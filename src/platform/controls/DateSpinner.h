#pragma once

#include <QDate>
#include <QWidget>

class QSpinBox;

// A date spinner: three touch spinners for the month (shown by name), the day and the year, each
// with an up arrow button above it and a down arrow button below it (object names: the
// spinner's name with "Up" or "Down").
// The day follows the month's length; a user change reports `changed`, a program change none.
class DateSpinner : public QWidget {
    Q_OBJECT
public:
    // Object names of the three spinners.
    static constexpr const char* monthId = "month";
    static constexpr const char* dayId = "day";
    static constexpr const char* yearId = "year";

    explicit DateSpinner(const QString& id, QWidget* parent = nullptr);

    QDate selectedDate() const;
    // An invalid date changes nothing.
    void setSelectedDate(const QDate& date);
    // Sets the date from a year, a month 1 to 12 and a day; parts out of range are brought into
    // range (a day past the month's end becomes its last day).
    void setDateParts(int year, int month, int day);

signals:
    void changed(const QDate& date);

private:
    void fitDayToMonth();
    void userChanged();

    QSpinBox* m_month;
    QSpinBox* m_day;
    QSpinBox* m_year;
    bool m_programChange = false;
};
