#include "core/calculators/FireplaceLiner.h"
#include "core/calculators/GasReduction.h"
#include "core/calculators/MaterialEstimates.h"
#include "core/calculators/Numbers.h"
#include "core/calculators/RoundLiner.h"
#include "core/calculators/SteadyStateEfficiency.h"

#include <QTest>

#include <cmath>
#include <limits>

using FireplaceLiner::Kind;
Q_DECLARE_METATYPE(Kind)

class tst_calculators : public QObject {
    Q_OBJECT
private slots:
    void crossSections();
    void roundLinerAreas_data();
    void roundLinerAreas();
    void linerSize_data();
    void linerSize();
    void sliderBands_data();
    void sliderBands();
    void heatShield_data();
    void heatShield();
    void thermix_data();
    void thermix();
    void thousandsRule_data();
    void thousandsRule();
    void reduction_data();
    void reduction();
    void efficiency_data();
    void efficiency();
};

void tst_calculators::crossSections() {
    const QList<double> areas{50.2654824,  63.6172511625, 78.53981625, 95.0331776625,
                              113.0973354, 153.93803985,  201.0619296};
    QCOMPARE(FireplaceLiner::candidateDiameters(), (QList<int>{8, 9, 10, 11, 12, 14, 16}));
    for (int i = 0; i < areas.size(); ++i)
        QCOMPARE(FireplaceLiner::crossSection(FireplaceLiner::candidateDiameters()[i]), areas[i]);
}

void tst_calculators::roundLinerAreas_data() {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("area");
    // Inside areas of round liners in sq in, worked by hand to four places.
    QTest::newRow("3 in") << 3.0 << 7.0686;
    QTest::newRow("5.5 in") << 5.5 << 23.7583;
    QTest::newRow("6 in") << 6.0 << 28.2743;
    QTest::newRow("18 in") << 18.0 << 254.4690;
}

void tst_calculators::roundLinerAreas() {
    QFETCH(double, diameter);
    QFETCH(double, area);
    QVERIFY2(std::abs(RoundLiner::area(diameter) - area) < 0.00005,
             qPrintable(QString::number(RoundLiner::area(diameter))));
}

void tst_calculators::linerSize_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("pxb");
    QTest::addColumn<double>("pxc");
    QTest::addColumn<double>("py");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<QString>("shown");
    QTest::newRow("single 24x25 1:12") << Kind::SingleSided << 24.0 << 0.0 << 0.0 << 25.0 << 12.0 << "8 inch";
    QTest::newRow("single 24x26 1:12") << Kind::SingleSided << 24.0 << 0.0 << 0.0 << 26.0 << 12.0 << "9 inch";
    QTest::newRow("single 36x30 1:10") << Kind::SingleSided << 36.0 << 0.0 << 0.0 << 30.0 << 10.0 << "12 inch";
    QTest::newRow("single 36x30 1:12") << Kind::SingleSided << 36.0 << 0.0 << 0.0 << 30.0 << 12.0 << "11 inch";
    QTest::newRow("double 36x30 1:10") << Kind::DoubleSided << 36.0 << 0.0 << 0.0 << 30.0 << 10.0 << "Custom Liner";
    QTest::newRow("double 36x30 1:12") << Kind::DoubleSided << 36.0 << 0.0 << 0.0 << 30.0 << 12.0 << "16 inch";
    QTest::newRow("corner 1:10") << Kind::Corner << 30.0 << 20.0 << 0.0 << 24.0 << 10.0 << "14 inch";
    QTest::newRow("corner 1:12") << Kind::Corner << 30.0 << 20.0 << 0.0 << 24.0 << 12.0 << "12 inch";
    QTest::newRow("three 1:10") << Kind::ThreeSided << 30.0 << 20.0 << 20.0 << 24.0 << 10.0 << "16 inch";
    QTest::newRow("three 1:12") << Kind::ThreeSided << 30.0 << 20.0 << 20.0 << 24.0 << 12.0 << "14 inch";
    QTest::newRow("free 1:10") << Kind::FreeStanding << 30.0 << 20.0 << 0.0 << 24.0 << 10.0 << "Custom Liner";
    QTest::newRow("free 1:12") << Kind::FreeStanding << 30.0 << 20.0 << 0.0 << 24.0 << 12.0 << "16 inch";
    QTest::newRow("just above 16 inch") << Kind::SingleSided << 201.5 << 0.0 << 0.0 << 10.0 << 10.0 << "Custom Liner";
    QTest::newRow("tie takes the smaller") << Kind::SingleSided << 502.654824 << 0.0 << 0.0 << 1.0 << 10.0 << "8 inch";
    QTest::newRow("empty inputs") << Kind::Corner << 0.0 << 0.0 << 0.0 << 0.0 << 10.0 << "8 inch";
    QTest::newRow("negative area") << Kind::SingleSided << -30.0 << 0.0 << 0.0 << 30.0 << 10.0 << "8 inch";
}

void tst_calculators::linerSize() {
    QFETCH(Kind, kind);
    QFETCH(double, px);
    QFETCH(double, pxb);
    QFETCH(double, pxc);
    QFETCH(double, py);
    QFETCH(double, divisor);
    QFETCH(QString, shown);
    const double area = FireplaceLiner::openingArea(kind, {px, pxb, pxc, py});
    QCOMPARE(FireplaceLiner::linerSizeText(area, divisor).value_or("(kept)"), shown);
}

void tst_calculators::sliderBands_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("kind");
    QTest::newRow("0") << 0.0 << "Single Sided";
    QTest::newRow("199") << 199.0 << "Single Sided";
    QTest::newRow("200") << 200.0 << "Double Sided";
    QTest::newRow("399") << 399.0 << "Double Sided";
    QTest::newRow("400") << 400.0 << "Corner Fireplace";
    QTest::newRow("599") << 599.0 << "Corner Fireplace";
    QTest::newRow("600") << 600.0 << "Three Sided";
    QTest::newRow("799") << 799.0 << "Three Sided";
    QTest::newRow("799.5") << 799.5 << "Three Sided";
    QTest::newRow("800") << 800.0 << "Free Standing";
    QTest::newRow("801") << 801.0 << "";
}

void tst_calculators::sliderBands() {
    QFETCH(double, value);
    QFETCH(QString, kind);
    const auto found = FireplaceLiner::kindAtSliderValue(value);
    QCOMPARE(found ? FireplaceLiner::kindName(*found) : QString(), kind);
}

void tst_calculators::heatShield_data() {
    QTest::addColumn<QString>("px");
    QTest::addColumn<QString>("py");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("buckets");
    QTest::addColumn<QString>("message");
    QTest::newRow("2.34 rounds up") << "8"
                                    << "12"
                                    << "20"
                                    << "3 Buckets"
                                    << "";
    QTest::newRow("whole quotient kept") << "20.5"
                                         << "20.5"
                                         << "25"
                                         << "6 Buckets"
                                         << "";
    QTest::newRow("one bucket") << "1"
                                << "1"
                                << "1"
                                << "1 Buckets"
                                << "";
    QTest::newRow("blanks read as 0") << " "
                                      << "12"
                                      << "20"
                                      << "2 Buckets"
                                      << "";
    QTest::newRow("negative") << "-8"
                              << "-12"
                              << "20"
                              << "-2 Buckets"
                              << "";
    QTest::newRow("minus zero shows 0") << "-1"
                                        << "0"
                                        << "1"
                                        << "0 Buckets"
                                        << "";
    QTest::newRow("h empty") << "8"
                             << "12"
                             << ""
                             << ""
                             << "Please enter all numbers";
    QTest::newRow("px letters") << "ab"
                                << "12"
                                << "20"
                                << ""
                                << "Numbers Only Please";
    QTest::newRow("empty before letters") << "ab"
                                          << ""
                                          << "20"
                                          << ""
                                          << "Please enter all numbers";
}

void tst_calculators::heatShield() {
    QFETCH(QString, px);
    QFETCH(QString, py);
    QFETCH(QString, h);
    QFETCH(QString, buckets);
    QFETCH(QString, message);
    const auto result = MaterialEstimates::heatShieldBuckets(px, py, h);
    QCOMPARE(result.buckets, buckets);
    QCOMPARE(result.message, message);
}

void tst_calculators::thermix_data() {
    QTest::addColumn<QStringList>("hwdl");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2.89 rounds up") << QStringList{"8", "12", "6", "20"} << "3";
    QTest::newRow("unit after length") << QStringList{"8", "12", "6", "20ft"} << "3";
    QTest::newRow("inch marks") << QStringList{"8 in", "12 in", "6 in", "20"} << "3";
    QTest::newRow("liner larger than flue") << QStringList{"6", "6", "8", "10"} << "0";
    QTest::newRow("clearly negative") << QStringList{"6", "6", "8", "100"} << "-3";
    QTest::newRow("length empty") << QStringList{"8", "12", "6", ""} << "Numbers Only!";
    QTest::newRow("length letters") << QStringList{"8", "12", "6", "ft"} << "Numbers Only!";
}

void tst_calculators::thermix() {
    QFETCH(QStringList, hwdl);
    QFETCH(QString, shown);
    QCOMPARE(MaterialEstimates::thermixBags(hwdl[0], hwdl[1], hwdl[2], hwdl[3]), shown);
}

void tst_calculators::thousandsRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("all deleted") << ""
                                 << "0";
    QTest::newRow("first digit") << "7"
                                 << "7000";
    QTest::newRow("pasted 999") << "999"
                                << "999000";
    QTest::newRow("minus alone") << "-"
                                 << "(left)";
    QTest::newRow("minus five") << "-5"
                                << "-5000";
    QTest::newRow("1000 left") << "1000"
                               << "(left)";
    QTest::newRow("more left") << "7000"
                               << "(left)";
    QTest::newRow("fraction") << "0.5"
                              << "500";
    QTest::newRow("comma left") << "100,000"
                                << "(left)";
}

void tst_calculators::thousandsRule() {
    QFETCH(QString, typed);
    QFETCH(QString, replaced);
    QCOMPARE(GasReduction::thousandsText(typed).value_or("(left)"), replaced);
}

void tst_calculators::reduction_data() {
    QTest::addColumn<QString>("btu");
    QTest::addColumn<int>("elbows90");
    QTest::addColumn<int>("elbows45");
    QTest::addColumn<bool>("liner");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one 90") << "100000" << 1 << 0 << false << "90000";
    QTest::newRow("three 90") << "100000" << 3 << 0 << false << "70000";
    QTest::newRow("two 90 one 45 liner") << "100000" << 2 << 1 << true << "55000";
    QTest::newRow("150 thousand") << "150000" << 1 << 1 << true << "97500";
    QTest::newRow("120 thousand") << "120000" << 4 << 0 << true << "47999.999999999985";
    QTest::newRow("nothing to take off") << "123456" << 0 << 0 << false << "123456";
    QTest::newRow("more than all of it") << "100000" << 9 << 0 << true << "-10000.000000000015";
    QTest::newRow("thousands comma") << "100,000" << 1 << 0 << false << "NaN";
}

void tst_calculators::reduction() {
    QFETCH(QString, btu);
    QFETCH(int, elbows90);
    QFETCH(int, elbows45);
    QFETCH(bool, liner);
    QFETCH(QString, shown);
    const double result =
        GasReduction::reduced(Numbers::read(btu), elbows90, elbows45, liner ? GasReduction::linerFraction : 0.0);
    QCOMPARE(Numbers::text(result), shown);
}

void tst_calculators::efficiency_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("offending");
    QTest::addColumn<QString>("rate");
    QTest::newRow("85 of 100") << "85"
                               << "100" << 0 << "85.00%";
    QTest::newRow("85k of 100k") << "85000"
                                 << "100000" << 0 << "85.00%";
    QTest::newRow("output 0") << "0"
                              << "100" << 0 << "0.00%";
    QTest::newRow("output empty") << ""
                                  << "100" << 0 << "0.00%";
    QTest::newRow("no upper bound") << "120"
                                    << "100" << 0 << "120.00%";
    QTest::newRow("two decimals") << "2"
                                  << "3" << 0 << "66.67%";
    QTest::newRow("input 0") << "85"
                             << "0" << 0 << "Infinity%";
    QTest::newRow("both 0") << "0"
                            << "" << 0 << "NaN%";
    QTest::newRow("85k output") << "85k"
                                << "abc" << 1 << "";
    QTest::newRow("letters in input") << "85"
                                      << "abc" << 2 << "";
}

void tst_calculators::efficiency() {
    QFETCH(QString, output);
    QFETCH(QString, input);
    QFETCH(int, offending);
    QFETCH(QString, rate);
    const auto result = SteadyStateEfficiency::rate(output, input);
    QCOMPARE(int(result.notANumber), offending);
    QCOMPARE(result.rate, rate);
}

QTEST_GUILESS_MAIN(tst_calculators)
#include "tst_calculators.moc"
