/*
 * Runs the same check for each class named by ALL_SCREENS: one data row per class, holding a
 * function that pushes it onto the fixture's navigator. Seed first writes long texts into the
 * fixture's stores and reads the records back, and dataFor picks from them what a screen is opened
 * with. For each window size the test opens the screen, and layoutProblems collects its controls,
 * works out with place() where each lies and how much room it has, and turns every misfit into a
 * line of text. The lines of all sizes are gathered first and judged once at the end, against the
 * list of screens expected to fail.
 */
#include "all_screens.h"
#include "core/chasecovers/ChaseCoverStore.h"
#include "core/inspections/InspectionStore.h"
#include "core/jobsheets/JobSheetStore.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOption>
#include <QTextEdit>

#include <type_traits>

// Opens every screen on phone-sized windows, upright and turned, with long texts in the data
// it shows, and fails when a visible control runs past the window or the area that holds it,
// when two visible controls overlap (overlays aside), when a touch target is smaller than
// 48 x 48, or when a text is cut. Screens that still fail are listed in known_failing.txt.
// FLUMORA_LAYOUT_SHOTS=<folder> saves a picture of every screen at every size (and of its whole
// scrolling page).
namespace {

// Used for width and height alike, and exactly 48 passes. The message in targetProblems spells the
// number out as text, so a change here needs one there too.
const int minimumTarget = 48;
// Each size is followed by its turned twin. All four are tried within one data row, on the same
// fixture and seed.
const QList<QSize> windowSizes{{360, 640}, {640, 360}, {480, 800}, {800, 480}};

// Texts as long as real customers, addresses, components and notes get.
const QString longName = QStringLiteral("Bartholomew Worthington-Fairbanks and Sons Chimney Sweeps Ltd");
const QString longAddress = QStringLiteral("12345 North Old Stagecoach Turnpike Road, Rear Entrance");
const QString longCity = QStringLiteral("Manchester-by-the-Sea");
const QString longEmail = QStringLiteral("bartholomew.worthington-fairbanks@chimneysweeps.example.com");
const QString longComponent = QStringLiteral("Masonry Chimney Serving the Basement Oil Boiler and Water Heater");
const QString longNote =
    QStringLiteral("Crown cracked on the north side, water staining in the attic around the chase; flue tiles spalled "
                   "at the second joint below the thimble. Recommend a stainless liner and a new crown before winter.");
const QString longItem = QStringLiteral("Chimney crown condition, wash and drip edge, including cracks and spalling");

// Everything a screen may show: one inspection with a finding, one job sheet, two chase covers
// and the orderer's company, all with long texts.
struct Seed {
    // The row as the store gives it back, so it carries the ID. It stays empty if no row matches
    // the inserted id.
    Record inspection;
    Record jobSheet;
    Record oneHole;
    Record twoHole;

    // The fixture must be started before this runs, because everything here is written to its
    // storage. The records are then read back rather than built by hand, so screens get them in
    // the stores' own form.
    explicit Seed(Fixture& f) {
        FLUMORA_CHECK(InspectionStore::ensurePrivateCopy(f.storage()));
        InspectionStore inspections(f.storage());
        const QVariant id = inspections.insertInspection({{"Name", longName},
                                                          {"Address", longAddress},
                                                          {"City", longCity},
                                                          {"State", "MA"},
                                                          {"Zip", "01944"},
                                                          {"Telephone", "978-555-0199"},
                                                          {"Email", longEmail},
                                                          {"LevelOfInspection", "Level 2"},
                                                          {"Montha", "3"},
                                                          {"Daya", "5"},
                                                          {"Yeara", "2027"}});
        // The insert returns just the id, so the full row is found again by comparing it with each
        // row's ID.
        for (const Record& row : inspections.inspections())
            if (row.value("ID") == id)
                inspection = row;
        // The finding is keyed by inspection id, component and item. checklist() and finding()
        // hand out the same longComponent and longItem, and these must stay the same texts if the
        // screens are to come upon this finding.
        FLUMORA_CHECK(inspections.insertFinding({id.toLongLong(), longComponent, longItem}, longNote,
                                                QStringLiteral("Problem Apparent / Not Satisfactory"), {},
                                                QStringLiteral("Masonry Chimney/Flue")));

        JobSheetStore sheets = JobSheetStore::openPrivate(f.storage());
        // Address and city go into one field with a line break between them, so this text has two
        // lines even before any wrapping.
        const QVariant sheet =
            sheets.insertHeader(longName, longAddress + QStringLiteral("\n") + longCity, "978-555-0199");
        jobSheet = sheets.readOne(sheet);

        ChaseCoverStore covers(f.storage().copyTemplate(QStringLiteral("chasecovers.db")));
        // One record serves both inserts below, so it holds the keys for either kind of cover.
        const Record design{{"name", longName}, {"W", "48.25"},  {"L", "36.5"},       {"D1", "8"},      {"D2", "6"},
                            {"a1", "10.75"},    {"a2", "12"},    {"b1", "30"},        {"b2", "14.125"}, {"skirt", "4"},
                            {"collar", "3"},    {"xBend", "No"}, {"dripLedge", "Yes"}};
        FLUMORA_CHECK(covers.insertOneHole(design));
        FLUMORA_CHECK(covers.insertTwoHole(design));
        // The first two rows are taken as the one-hole and the two-hole cover. That relies on the
        // copied template holding no covers of its own and on covers() returning rows in the order
        // of the inserts. A shorter list gives an empty record from value() instead of a crash.
        const QList<Record> stored = covers.covers();
        oneHole = stored.value(0);
        twoHole = stored.value(1);
        FLUMORA_CHECK(covers.insertCompany({{"cName", longName},
                                            {"name", QStringLiteral("Bartholomew Worthington-Fairbanks")},
                                            {"address", longAddress},
                                            {"city", longCity},
                                            {"state", "MA"},
                                            {"zip", "01944"},
                                            {"phone", "978-555-0199"},
                                            {"email", longEmail}}));
    }

    // The whole inspection is nested under userData, with the component beside it; the screens
    // that take an inspection directly get the bare row from dataFor instead.
    Record checklist() const { return {{"userData", inspection}, {"PartName", longComponent}}; }
    Record finding() const {
        return {{"userData", inspection},
                {"PartName", longComponent},
                {"PartType", "Masonry Chimney/Flue"},
                {"selectedPart", Record{{"label", longItem}, {"data", longItem}}}};
    }
};

// The data object each screen is opened with, as the screen before it hands it over.
Record dataFor(const QString& screen, bool checklist, bool jobSheet, bool chaseCover, const Seed& seed) {
    // The first match wins, so the order of these tests matters. The three flags come from the
    // screen's base class and cover whole families; the names catch screens outside those families
    // that need the same record.
    if (checklist || screen == QLatin1String("DeletePart"))
        return seed.checklist();
    if (jobSheet || screen.startsWith(QLatin1String("js")) || screen == QLatin1String("jobSheetDetail") ||
        screen == QLatin1String("JobSheetView"))
        return seed.jobSheet;
    // A 2 in the class name selects the two-hole cover. deleteChaseCover and addCompany have none,
    // so they are opened with the one-hole cover.
    if (chaseCover || screen == QLatin1String("deleteChaseCover") || screen == QLatin1String("addCompany"))
        return screen.contains(QLatin1Char('2')) ? seed.twoHole : seed.oneHole;
    if (screen == QLatin1String("itemDetail"))
        return seed.finding();
    static const QStringList takingInspection{
        "InspectionDetail", "inspectionComponents", "DeleteInspection", "addEditCustomer",
        "testView",         "EmailInspection",      "SendInspection"};
    if (takingInspection.contains(screen))
        return seed.inspection;
    // These screens take the inspection nested under "ins" beside an address, and the key of that
    // address differs: "user" here, "email" for the next one.
    if (screen == QLatin1String("ExportPDF"))
        return {{"user", longEmail}, {"ins", seed.inspection}};
    if (screen == QLatin1String("sendMyInspection"))
        return {{"email", longEmail}, {"ins", seed.inspection}};
    if (screen == QLatin1String("EmailMyInspection"))
        return {{"user", longEmail}, {"bn", longName}};
    if (screen == QLatin1String("NumberDetails"))
        return {{"name", longName}, {"phone", "1-800-555-0100"}, {"website", "http://maker.example/"}};
    // A screen that matches nothing above is opened with an empty record. The names are compared
    // exactly, so a renamed screen ends up here without any error.
    return {};
}

// Boxes drawn over a screen on purpose: they may cover controls, but must still fit the window.
bool isOverlay(const QWidget* w) {
    // inherits() compares class names along the meta-object chain, so subclasses count too and no
    // header of these classes is needed here.
    static const char* const classes[] = {"Toast", "FieldPopUp", "UploadAlert", "BusyIndicator", "ViewMenu"};
    for (const char* name : classes)
        if (w->inherits(name))
            return true;
    // Widgets known by their object name instead of their class. Renaming one in its screen would
    // turn it back into ordinary content that is checked for overlaps.
    static const QStringList names{"dropDownCover", "busy", "viewMenu"};
    return names.contains(w->objectName());
}

bool isControl(const QWidget* w) {
    // A scroll bar is a QAbstractSlider as well, so it has to be ruled out before the general test
    // below would accept it.
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    // A label counts once it shows text or a picture. An empty one has nothing to cut or cover, so
    // it may lie anywhere.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    // Text edits and item views are scroll areas themselves. Naming them here makes collect() stop
    // at them, while a plain QScrollArea is not a control and its contents are walked.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           w->inherits("Picture");
}

// Gives class, object name and a shortened caption, for example a 61-character caption becomes its
// first 28 characters and two dots. Line breaks are folded into spaces so that each problem stays
// on one line.
QString describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    text = text.simplified();
    if (text.size() > 30)
        text = text.left(28) + QStringLiteral("..");
    const QString name = w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName();
    return QStringLiteral("%1 %2%3").arg(QString::fromLatin1(w->metaObject()->className()), name,
                                         text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text));
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// full against allowed tells whether a control runs out of its room; visible serves the overlap
// test and decides whether a control is looked at further. Take a 48 high button at y 900 on a
// scrolling page 1200 high, in a window 640 high: full ends at 947, allowed reaches down to 1199,
// so it fits, yet visible is empty.
struct Placed {
    QWidget* widget;
    QRect full;    // in the view's coordinates
    QRect allowed; // the room its holders give it; a scrolling holder gives room downwards
    QRect visible; // the part that shows
};

// Picture strips that the user scrolls sideways on purpose, as screen/scroller: the fireplace
// kinds, which the screen's slider moves along.
const QStringList sidewaysStrips{QStringLiteral("fireplaceSelector/selector")};

// A strip opts in through the dynamic property scrollsSideways, or by being listed as view class,
// slash, object name. An unset property reads as false.
bool scrollsSideways(const QAbstractScrollArea* area, const QWidget* view) {
    const QString strip =
        QStringLiteral("%1/%2").arg(QString::fromLatin1(view->metaObject()->className()), area->objectName());
    return area->property("scrollsSideways").toBool() || sidewaysStrips.contains(strip);
}

// Narrows `room` to `r` across, and down as well unless the room may scroll.
void narrow(QRect& room, const QRect& r, bool across) {
    // Across only, the vertical extent of the room is left alone. QRect's right edge is inclusive,
    // hence the + 1: left 0 and right 359 make a width of 360.
    if (across) {
        const int left = qMax(room.left(), r.left());
        const int right = qMin(room.right(), r.right());
        room = QRect(left, room.top(), right - left + 1, room.height());
    } else {
        room &= r;
    }
}

Placed place(QWidget* w, QWidget* view) {
    // Starts larger than any window, so the first holder sets the limits. When that holder is a
    // viewport, the vertical limits stay this wide.
    const QRect unbounded(-100000, -100000, 200000, 200000);
    Placed p{w, QRect(w->mapTo(view, QPoint(0, 0)), w->size()), unbounded, view->rect()};
    bool scrolls = false;
    bool sideways = false;
    // Climbs from the direct parent up to the view, which is left out and applied after the loop.
    // Every rectangle is mapped to the view's coordinates first, otherwise the intersections would
    // mix origins.
    for (QWidget* holder = w->parentWidget(); holder && holder != view; holder = holder->parentWidget()) {
        const QRect r(holder->mapTo(view, QPoint(0, 0)), holder->size());
        p.visible &= r;
        // A scroll area's contents hang below its viewport, so the viewport is recognised by its
        // parent being the area that names it as such.
        auto* area = qobject_cast<QAbstractScrollArea*>(holder->parentWidget());
        const bool viewport = area && area->viewport() == holder;
        // Once set, this stays set for all outer holders: a control in a sideways strip is limited
        // by what lies inside the strip, and neither the strip's viewport nor anything around it
        // narrows its room.
        sideways = sideways || (viewport && scrollsSideways(area, view));
        if (!sideways)
            narrow(p.allowed, r, scrolls || viewport);
        // Set after narrowing but read together with viewport above, so the viewport and all
        // holders outside it limit the control across only. Holders inside the scrolling content
        // still limit it in both directions.
        scrolls = scrolls || viewport;
    }
    if (!sideways)
        narrow(p.allowed, view->rect(), scrolls);
    // visible began as the view's rectangle and was cut by each holder, including viewports, so
    // this leaves the part of the control really on screen at the current scroll position.
    p.visible &= p.full;
    return p;
}

// With a room whose right edge is 359, a control ending at 360 still passes and one ending at 361
// fails.
bool inside(const QRect& inner, const QRect& outer) {
    // One pixel of slack for rounding in layouts.
    return inner.left() >= outer.left() - 1 && inner.right() <= outer.right() + 1 && inner.top() >= outer.top() - 1 &&
           inner.bottom() <= outer.bottom() + 1;
}

// Does not descend into a control or an overlay, since their inner widgets would be reported as
// overlapping the very control they belong to. Overlays are tested for first, so one that is also
// a control stays out of the overlap check.
void collect(QWidget* parent, QList<QWidget*>& controls, QList<QWidget*>& overlays) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Separate windows such as popups are not part of the view's layout, and hidden widgets
        // take no touches.
        if (!w || !w->isVisible() || w->isWindow())
            continue;
        if (isOverlay(w))
            overlays << w;
        else if (isControl(w))
            controls << w;
        else
            collect(w, controls, overlays);
    }
}

// Measures the area the style reacts to, which can be smaller than the widget, and clips it to the
// widget because presses outside never arrive there.
QSize checkBoxTarget(QAbstractButton* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    // Anything that is not a QCheckBox is measured as a radio button, so callers must pass one of
    // these two kinds.
    const auto element = qobject_cast<QCheckBox*>(box) ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    return box->style()->subElementRect(element, &option, box).intersected(box->rect()).size();
}

// The style computes the handle from the option alone, so the slider's state is copied by hand;
// QSlider's own initStyleOption is protected. Only the size is returned, so the position along the
// groove does not matter to the caller.
QSize sliderHandle(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.direction = slider->layoutDirection();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    // Styles read the direction from this state flag as well as from orientation, and initFrom
    // does not set it.
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).size();
}

QSize spinArrow(QAbstractSpinBox* box) {
    // Without arrows there is nothing to hit, so the smallest passing size is returned and small()
    // finds no problem.
    if (box->buttonSymbols() == QAbstractSpinBox::NoButtons)
        return {minimumTarget, minimumTarget};
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.buttonSymbols = box->buttonSymbols();
    option.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.frame = box->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box).size();
}

// One short side is enough: 200 x 47 is small, 48 x 48 is not.
bool small(const QSize& s) {
    return s.width() < minimumTarget || s.height() < minimumTarget;
}

// The touch target problems of one control, if it is one.
QStringList targetProblems(QWidget* w, const QRect& full) {
    // Check boxes and radio buttons are buttons too, so they must be tested before the general
    // button branch. Sizes come from the whole control and not its visible part, so a button half
    // scrolled out of view is not reported as too small.
    QStringList problems;
    auto report = [&](const QString& what, const QSize& s) {
        problems << QStringLiteral("%1: %2 %3x%4 is smaller than 48 x 48")
                        .arg(describe(w), what)
                        .arg(s.width())
                        .arg(s.height());
    };
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        const QSize s = checkBoxTarget(static_cast<QAbstractButton*>(w));
        if (small(s))
            report(QStringLiteral("touch area"), s);
    } else if (qobject_cast<QAbstractButton*>(w)) {
        if (small(full.size()))
            report(QStringLiteral("button"), full.size());
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        if (small(sliderHandle(slider)))
            report(QStringLiteral("slider handle"), sliderHandle(slider));
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
        // A spinner is measured twice, by its overall height and by its arrow, and can be reported
        // for both.
        if (full.height() < minimumTarget)
            report(QStringLiteral("spinner"), full.size());
        if (small(spinArrow(box)))
            report(QStringLiteral("spinner arrow"), spinArrow(box));
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        // Only the height counts for inputs; a narrow field is accepted.
        if (full.height() < minimumTarget)
            report(QStringLiteral("input"), full.size());
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w); edit && !edit->isReadOnly()) {
        if (full.height() < minimumTarget)
            report(QStringLiteral("input"), full.size());
    } else if (auto* list = qobject_cast<QListView*>(w)) {
        // Stops at the first row that is too low, so a long list yields one message instead of one
        // per row. Rows without a valid rectangle are passed over.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect r = list->visualRect(list->model()->index(row, 0));
            if (r.isValid() && r.height() < minimumTarget) {
                report(QStringLiteral("row %1").arg(row), r.size());
                break;
            }
        }
    }
    return problems;
}

// A text that does not fit the control that shows it.
QStringList cutProblems(QWidget* w) {
    // Returns at most one problem per control. Labels showing a picture are left out, as they have
    // no text to cut.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull() && !label->text().isEmpty()) {
        const QRect room = label->contentsRect();
        // A wrapping label is cut when its text needs more height at the present width: 40 needed
        // in a label 20 high is reported. A single-line label is cut when its size hint is wider
        // than the label, or when one line of its font is higher than the space inside the
        // margins.
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height() + 1
                                           : label->sizeHint().width() > label->width() + 1 ||
                                                 label->fontMetrics().height() > room.height() + 1;
        if (cut)
            return {QStringLiteral("%1: text cut (%2x%3 shown, %4x%5 needed)")
                        .arg(describe(w))
                        .arg(label->width())
                        .arg(label->height())
                        .arg(label->sizeHint().width())
                        .arg(label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height())};
    }
    // A button whose height depends on its width can wrap its caption, so it is judged by height.
    // The others keep one line and are judged by width in the branch below: a hint of 230 in a
    // button 200 wide is reported.
    if (auto* button = qobject_cast<QPushButton*>(w); button && button->hasHeightForWidth()) {
        if (button->heightForWidth(button->width()) > button->height() + 1)
            return {QStringLiteral("%1: caption cut (%2 high, %3 needed)")
                        .arg(describe(w))
                        .arg(button->height())
                        .arg(button->heightForWidth(button->width()))};
    } else if (button && !button->text().isEmpty()) {
        // The caption with the button's padding and icon, as the style measures it.
        const int needed = button->sizeHint().width();
        if (needed > button->width() + 1)
            return {QStringLiteral("%1: caption cut (%2 wide, %3 needed)")
                        .arg(describe(w))
                        .arg(button->width())
                        .arg(needed)};
    }
    return {};
}

QStringList layoutProblems(View* view) {
    QList<QWidget*> controls;
    QList<QWidget*> overlays;
    collect(view, controls, overlays);
    QStringList problems;
    QList<Placed> shown;
    for (QWidget* w : std::as_const(controls)) {
        const Placed p = place(w, view);
        // Checked before the visibility test, so that a control pushed wholly out of its room is
        // still reported.
        if (!inside(p.full, p.allowed))
            problems << QStringLiteral("%1: at %2 runs past its room %3")
                            .arg(describe(w), describe(p.full), describe(p.allowed));
        // A control scrolled out of sight is checked for its room only; touch size, cut text and
        // overlaps are judged for what shows.
        if (p.visible.isEmpty())
            continue;
        shown << p;
        problems << targetProblems(w, p.full) << cutProblems(w);
    }
    // A page that is wider than its view hides its right-hand side: it does not scroll sideways.
    for (QScrollArea* area : view->findChildren<QScrollArea*>()) {
        if (!area->isVisible() || !area->widget() || scrollsSideways(area, view))
            continue;
        // Content 380 wide in a viewport 360 wide is reported, 361 is not.
        if (area->widget()->width() > area->viewport()->width() + 1)
            problems << QStringLiteral("%1: content %2 wide in a view %3 wide")
                            .arg(describe(area))
                            .arg(area->widget()->width())
                            .arg(area->viewport()->width());
    }
    // Overlays are held against the window itself, whatever holder they sit in, and are not added
    // to shown, so they take no part in the overlap test.
    for (QWidget* w : std::as_const(overlays)) {
        const Placed p = place(w, view);
        if (!inside(p.full, view->rect()))
            problems << QStringLiteral("%1: overlay at %2 runs past the window").arg(describe(w), describe(p.full));
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            // Compares what shows, so controls that would meet only in scrolled-away parts do not
            // count. More than one shared pixel is needed both ways: a button from y 100, 48 high,
            // ends at 147; a neighbour starting at 147 passes and one starting at 146 is reported.
            const QRect both = shown.at(i).visible & shown.at(j).visible;
            if (both.width() > 1 && both.height() > 1)
                problems << QStringLiteral("%1 and %2 overlap at %3")
                                .arg(describe(shown.at(i).widget), describe(shown.at(j).widget), describe(both));
        }
    return problems;
}

QSet<QString> knownFailing() {
    // The path is a string set at build time. If the file cannot be opened the set is empty, and
    // then every screen has to pass.
    QSet<QString> screens;
    QFile file(QStringLiteral(FLUMORA_LAYOUT_KNOWN_FAILING));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return screens;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Drops everything from the first # on, so "itemDetail # long item" gives itemDetail, and
        // a line that is all comment or blank gives nothing.
        const QString name = QString::fromUtf8(line).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!name.isEmpty())
            screens.insert(name);
    }
    return screens;
}

// Opens the screen; false for a class that is no screen of its own.
using Opener = std::function<bool(Fixture*, const Seed*)>;

} // namespace

// Qt Test pairs the slot with the one of the same name ending in _data, which supplies its rows;
// renaming one means renaming both.
class Layout : public QObject {
    Q_OBJECT
private slots:
    void everyScreenFitsAPhone_data();
    void everyScreenFitsAPhone();

private:
    // A null fixture only asks whether T is a screen, and nothing is opened. With a fixture, seed
    // must be given too, since it is dereferenced.
    template <class T> static bool open(Fixture* f, const Seed* seed) {
        // Has to be decided at compile time: for a class that is no View or cannot be built
        // without arguments, the push below is discarded instead of failing to compile.
        if constexpr (std::is_base_of_v<View, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if (!f)
                return true;
            const QString name = QString::fromLatin1(T::staticMetaObject.className());
            // The families are recognised by base class, so a new checklist, job sheet section or
            // chase cover screen gets its data without being named in dataFor.
            f->navigator().push<T>(
                dataFor(name, std::is_base_of_v<PartChecklistView, T>, std::is_base_of_v<JobSheetSection, T>,
                        std::is_base_of_v<ChaseCoverDetail, T> || std::is_base_of_v<ChaseCoverEditor, T> ||
                            std::is_base_of_v<ChaseCoverOrder, T>,
                        *seed));
            return true;
        }
        return false;
    }
};

// The class name becomes the row's tag. The test reads it back as the screen's name and compares
// it with the class on top of the navigator and with the names in known_failing.txt.
#define LAYOUT_SCREEN(name) QTest::newRow(#name) << Opener(&Layout::open<name>);

void Layout::everyScreenFitsAPhone_data() {
    // The column name must match the variable that QFETCH declares in the test.
    QTest::addColumn<Opener>("open");
    ALL_SCREENS
}

void Layout::everyScreenFitsAPhone() {
    QFETCH(Opener, open);
    const QString screen = QString::fromLatin1(QTest::currentDataTag());
    // Asked before the fixture exists, so classes that are no screens are skipped without starting
    // the application.
    if (!open(nullptr, nullptr))
        QSKIP("not a screen");
    const QString shots = qEnvironmentVariable("FLUMORA_LAYOUT_SHOTS");
    Fixture f;
    f.start();
    const Seed seed(f);
    QStringList problems;
    bool opened = false;
    for (const QSize& size : windowSizes) {
        // The window gets its size before the screen is pushed, so the screen is laid out for that
        // size from the start and not resized while open.
        f.app().window().resize(size);
        Fixture::settle();
        open(&f, &seed);
        Fixture::settle(10);
        // The screen has to lie above the bottom one and be of the class asked for; otherwise the
        // checks would run on some other screen.
        if (f.depth() < 2 || f.currentClass() != screen) {
            // Not a screen, or one that leaves at once; what it opens instead is checked on its own.
            while (f.depth() > 1 && !f.navigator().hasQuit()) {
                // Goes back to the bottom screen so that the next size starts from the same depth.
                // A navigator that has quit ends the loop.
                f.navigator().pop();
                Fixture::settle();
            }
            continue;
        }
        // Staying open at a single size is enough for the row to be judged and not skipped.
        opened = true;
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            f.current()->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, screen, tag));
            // The whole of a scrolling page as well, for what lies below the window.
            if (auto* page = f.current()->findChild<QScrollArea*>(); page && page->widget())
                page->widget()->grab().save(QStringLiteral("%1/%2-%3-page.png").arg(shots, screen, tag));
        }
        for (const QString& problem : layoutProblems(f.current()))
            problems << tag + QStringLiteral(": ") + problem;
        f.navigator().pop();
        Fixture::settle();
    }
    if (!opened)
        QSKIP("a screen that leaves at once");
    // Each line begins with its window size, so this merges repeats within one size, while the
    // same problem at two sizes counts twice.
    problems.removeDuplicates();
    const bool known = knownFailing().contains(screen);
    // For a listed screen the details are held back unless FLUMORA_LAYOUT_ALL is set; any value
    // will do, even an empty one.
    if (!known || qEnvironmentVariableIsSet("FLUMORA_LAYOUT_ALL"))
        for (const QString& problem : std::as_const(problems))
            qWarning().noquote() << screen << problem;
    // Applies to the next check, so it must stay directly before the QVERIFY2. A listed screen
    // that has no problems left then counts as an unexpected pass, which fails the test and keeps
    // the list current.
    if (known)
        QEXPECT_FAIL("", "listed in known_failing.txt; take it off the list once it passes", Continue);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1: %2 layout problems").arg(screen).arg(problems.size())));
}

// Builds the main function with a QApplication, which widgets need. The moc file is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(Layout)
#include "tst_layout.moc"
