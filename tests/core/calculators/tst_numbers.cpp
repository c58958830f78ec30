#include "core/calculators/Numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinite = std::numeric_limits<double>::infinity();

bool sameValue(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}
} // namespace

class tst_numbers : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void readLeading_data();
    void readLeading();
    void text_data();
    void text();
    void textReadsBack_data();
    void textReadsBack();
    void fixed2_data();
    void fixed2();
};

void tst_numbers::read_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "24" << 24.0;
    QTest::newRow("blanks around") << "  24.5 \t" << 24.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("minus") << "-5" << -5.0;
    QTest::newRow("minus zero") << "-0" << -0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("capital exponent") << "2E-2" << 0.02;
    QTest::newRow("too large") << "1e400" << infinite;
    QTest::newRow("too small") << "1e-400" << 0.0;
    QTest::newRow("letters") << "abc" << notANumber;
    QTest::newRow("trailing letters") << "12 in" << notANumber;
    QTest::newRow("thousands comma") << "100,000" << notANumber;
    QTest::newRow("hexadecimal") << "0x1F" << notANumber;
    QTest::newRow("Infinity") << "Infinity" << notANumber;
    QTest::newRow("NaN text") << "NaN" << notANumber;
    QTest::newRow("sign alone") << "-" << notANumber;
    QTest::newRow("point alone") << "." << notANumber;
    QTest::newRow("exponent without digits") << "1e" << notANumber;
    QTest::newRow("inner blank") << "1 2" << notANumber;
    QTest::newRow("decimal comma") << "2,5" << notANumber;
}

void tst_numbers::read() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    const double got = Numbers::read(typed);
    QVERIFY2(sameValue(got, value), qPrintable(QString::number(got)));
}

void tst_numbers::readLeading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "20" << 20.0;
    QTest::newRow("unit after") << "20ft" << 20.0;
    QTest::newRow("blank and unit") << "  12 in" << 12.0;
    QTest::newRow("fraction") << "6.5in" << 6.5;
    QTest::newRow("exponent") << "1e2x" << 100.0;
    QTest::newRow("incomplete exponent") << "3e" << 3.0;
    QTest::newRow("second point") << "1.2.3" << 1.2;
    QTest::newRow("empty") << "" << notANumber;
    QTest::newRow("blanks") << "   " << notANumber;
    QTest::newRow("letters first") << "ft20" << notANumber;
    QTest::newRow("Infinity") << "Infinity" << notANumber;
    QTest::newRow("hexadecimal reads its zero") << "0x10" << 0.0;
}

void tst_numbers::readLeading() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    const double got = Numbers::readLeading(typed);
    QVERIFY2(sameValue(got, value), qPrintable(QString::number(got)));
}

void tst_numbers::text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("minusZeroAsZero");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << 7000.0 << false << "7000";
    QTest::newRow("fraction") << 97.5 << false << "97.5";
    QTest::newRow("shortest") << 0.1 + 0.2 << false << "0.30000000000000004";
    QTest::newRow("just below 48000") << (120000.0 - 120000.0 * ((0.4 + 0.0) + 0.2)) << false << "47999.999999999985";
    QTest::newRow("negative") << -5000.0 << false << "-5000";
    QTest::newRow("zero") << 0.0 << false << "0";
    QTest::newRow("minus zero kept") << -0.0 << false << "-0";
    QTest::newRow("minus zero as zero") << -0.0 << true << "0";
    QTest::newRow("NaN") << notANumber << false << "NaN";
    QTest::newRow("infinity") << infinite << false << "Infinity";
    QTest::newRow("below 1e21") << 999999999999999900000.0 << false << "999999999999999900000";
    QTest::newRow("1e21") << 1e21 << false << "1e+21";
    QTest::newRow("large with digits") << 1.5e22 << false << "1.5e+22";
    QTest::newRow("1e-6") << 0.000001 << false << "0.000001";
    QTest::newRow("below 1e-6") << 1.5e-7 << false << "1.5e-7";
    QTest::newRow("small negative") << -2e-7 << false << "-2e-7";
    QTest::newRow("pi") << 3.14159265 << false << "3.14159265";
}

void tst_numbers::text() {
    QFETCH(double, value);
    QFETCH(bool, minusZeroAsZero);
    QFETCH(QString, shown);
    QCOMPARE(Numbers::text(value, minusZeroAsZero ? Numbers::MinusZero::AsZero : Numbers::MinusZero::Keep), shown);
}

void tst_numbers::textReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("large") << 123456789.123456789;
    QTest::newRow("tiny") << 5e-324;
    QTest::newRow("max") << std::numeric_limits<double>::max();
    QTest::newRow("area") << 63.6172511625;
}

void tst_numbers::textReadsBack() {
    QFETCH(double, value);
    QCOMPARE(Numbers::read(Numbers::text(value)), value);
}

void tst_numbers::fixed2_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("85") << 85.0 << "85.00";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("120") << 120.0 << "120.00";
    QTest::newRow("round down") << 66.66666 << "66.67";
    QTest::newRow("exact tie goes up") << 0.125 << "0.13";
    QTest::newRow("just below tie") << 1.005 << "1.00";
    QTest::newRow("carry") << 99.999 << "100.00";
    QTest::newRow("negative") << -12.345678 << "-12.35";
    QTest::newRow("infinity") << infinite << "Infinity";
    QTest::newRow("NaN") << notANumber << "NaN";
}

void tst_numbers::fixed2() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(Numbers::fixed2(value), shown);
}

QTEST_GUILESS_MAIN(tst_numbers)
#include "tst_numbers.moc"
