#pragma once

#include "app/Flumora.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

// A run through the real app, as a user taps and types, on throw-away private and shared folders
// and the install folder that a normal start finds: opens and leaves every screen, creates, edits
// and deletes an inspection (with a component, a finding and a photo), a job sheet and a chase
// cover, draws an inspection report and an order sheet, and checks that every picture the screens
// asked for was there. It reaches a server only when the service addresses are given.
// With --screenshots DIR it also writes a PNG of every screen into DIR.
class SelfTest {
public:
    static bool requested(const QStringList& arguments);

    explicit SelfTest(const QStringList& arguments);
    ~SelfTest();

    // 0 when every step passed; otherwise 1, after one line per failure on stderr.
    int run();

    // A screen class that can be opened without a data object.
    struct Screen {
        const char* name;
        std::function<void(Navigator&)> open;
    };
    static QList<Screen> everyScreen();

private:
    struct Services;

    // The steps.
    bool checkFolders();
    void showMainMenu();
    void openEveryScreen();
    void openAndLeave(const Screen& each);
    void inspectionRound();
    void jobSheetRound();
    void chaseCoverRound();
    bool openForm(const QString& step, const QString& button, const char* list);
    bool createInspection();
    bool editInspection();
    bool addComponent(int typeIndex, const QString& name, const char* checklist);
    bool recordFinding(int result, const QString& note, bool withPhoto);
    bool showGalleryPhoto(const QString& step);
    bool photoStored(const QString& step, const QString& file);
    bool finishChecklist(const QString& shot);
    bool checkComponentCards();
    bool drawReport();
    bool deleteComponent();
    bool deleteInspection();
    bool createJobSheet();
    bool editJobSheet();
    bool viewJobSheet();
    bool deleteJobSheet();
    bool createChaseCover();
    bool editChaseCover();
    bool drawOrderSheet();
    bool deleteChaseCover();
    void checkPictures();
    void returnToMainMenu();

    // Driving the screens as a finger and a keyboard do.
    View* screen() const;
    QString screenName() const;
    QWidget* control(const QString& id) const;
    bool tap(const QString& step, const QString& id);
    bool tapRow(const QString& step, const QString& listId, int index);
    bool tapRowLabelled(const QString& step, const QString& listId, const QString& label);
    bool pick(const QString& step, const QString& dropDownId, int index);
    bool type(const QString& step, const QString& id, const QString& text);
    bool clear(const QString& step, const QString& id);
    bool enter(const QString& step, const QString& field, const QString& text);
    void back();
    static void settle(int ms = 0);
    static bool waitFor(const std::function<bool()>& condition, int ms = 2000);

    // Checks: each failure is one line, which step, what was expected and what was seen.
    bool on(const QString& step, const char* className);
    bool expect(const QString& step, bool holds, const QString& expected, const QString& seen);
    int rowCount(const QString& listId) const;
    qint64 inspectionId();
    void shoot(const QString& name);

    QTemporaryDir m_dir;
    QString m_screenshots;
    bool m_screenshotsMissing = false;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Flumora> m_app;
    QStringList m_failures;
};
