#include "platform/controls/DateSpinner.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const int firstYear = 1900;
const int lastYear = 2999;

// A spinner that shows the month's short name in English, the language of the app's texts.
class MonthSpinBox : public QSpinBox {
public:
    MonthSpinBox() {
        setRange(1, 12);
        setWrapping(true);
    }

protected:
    QString textFromValue(int value) const override {
        return QLocale(QLocale::English).monthName(value, QLocale::ShortFormat);
    }
    int valueFromText(const QString& text) const override {
        const QLocale english(QLocale::English);
        for (int month = 1; month <= 12; ++month)
            if (english.monthName(month, QLocale::ShortFormat).compare(text, Qt::CaseInsensitive) == 0)
                return month;
        return value();
    }
    QValidator::State validate(QString& input, int&) const override {
        const QLocale english(QLocale::English);
        for (int month = 1; month <= 12; ++month) {
            const QString name = english.monthName(month, QLocale::ShortFormat);
            if (name.compare(input, Qt::CaseInsensitive) == 0)
                return QValidator::Acceptable;
            if (name.startsWith(input, Qt::CaseInsensitive))
                return QValidator::Intermediate;
        }
        return QValidator::Invalid;
    }
};

QSpinBox* styled(QSpinBox* box, const char* id) {
    box->setObjectName(QString::fromLatin1(id));
    box->setAlignment(Qt::AlignCenter);
    // The arrows are touch buttons of their own above and below the value.
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setMinimumHeight(48);
    return box;
}

QPushButton* arrow(QSpinBox* box, bool up) {
    auto* button = new QPushButton(up ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"));
    button->setObjectName(box->objectName() + (up ? QStringLiteral("Up") : QStringLiteral("Down")));
    button->setAccessibleName(up ? QStringLiteral("Next") : QStringLiteral("Previous"));
    button->setMinimumSize(48, 48);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    QObject::connect(button, &QPushButton::clicked, box, up ? &QSpinBox::stepUp : &QSpinBox::stepDown);
    return button;
}

// A spinner with its up arrow above the value and its down arrow below it.
QVBoxLayout* withArrows(QSpinBox* box) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(arrow(box, true));
    column->addWidget(box);
    column->addWidget(arrow(box, false));
    return column;
}
} // namespace

DateSpinner::DateSpinner(const QString& id, QWidget* parent)
    : QWidget(parent)
    , m_month(styled(new MonthSpinBox, monthId))
    , m_day(styled(new QSpinBox, dayId))
    , m_year(styled(new QSpinBox, yearId)) {
    setObjectName(id);
    m_day->setRange(1, 31);
    m_day->setWrapping(true);
    m_year->setRange(firstYear, lastYear);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addLayout(withArrows(m_month), 3);
    row->addLayout(withArrows(m_day), 2);
    row->addLayout(withArrows(m_year), 3);
    for (QSpinBox* box : {m_month, m_day, m_year})
        connect(box, &QSpinBox::valueChanged, this, &DateSpinner::userChanged);
    setSelectedDate(QDate::currentDate());
}

QDate DateSpinner::selectedDate() const {
    return QDate(m_year->value(), m_month->value(), m_day->value());
}

void DateSpinner::setSelectedDate(const QDate& date) {
    if (date.isValid())
        setDateParts(date.year(), date.month(), date.day());
}

void DateSpinner::setDateParts(int year, int month, int day) {
    m_programChange = true;
    m_year->setValue(qBound(firstYear, year, lastYear));
    m_month->setValue(qBound(1, month, 12));
    m_day->setMaximum(31);
    m_day->setValue(qBound(1, day, 31));
    fitDayToMonth();
    m_programChange = false;
}

void DateSpinner::fitDayToMonth() {
    const int length = QDate(m_year->value(), m_month->value(), 1).daysInMonth();
    const QSignalBlocker blocker(m_day);
    m_day->setMaximum(length);
}

void DateSpinner::userChanged() {
    if (m_programChange)
        return;
    m_programChange = true;
    fitDayToMonth();
    m_programChange = false;
    emit changed(selectedDate());
}
