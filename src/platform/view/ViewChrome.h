#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class ViewMenu;

// The action bar of a screen (navigation area, title, action area) and its view menu, a bottom
// sheet over the screen. Which buttons and items a screen carries is its own choice.
class ViewChrome : public QFrame {
    Q_OBJECT
public:
    struct MenuItem {
        QString id;
        QString caption;
        std::function<void()> handler;
    };

    explicit ViewChrome(QWidget* view);

    QString title() const;
    void setTitle(const QString& title);

    void setActionBarVisible(bool visible);
    bool isActionBarVisible() const;

    // A bar button whose object name is id; an icon path is taken below the install folder.
    QPushButton* addNavigationButton(const QString& id, const QString& caption, const QString& iconPath,
                                     std::function<void()> onClick);
    QPushButton* addActionButton(const QString& id, const QString& caption, const QString& iconPath,
                                 std::function<void()> onClick);
    void addActionWidget(QWidget* widget);

    void setMenuItems(const QList<MenuItem>& items);
    bool hasViewMenu() const { return !m_items.isEmpty(); }
    // Shows the bottom sheet; does nothing on a screen without a view menu.
    void openViewMenu();
    void closeViewMenu();
    bool isViewMenuOpen() const;
    void raiseViewMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Steps the title down from 20 to 14 px until it fits the bar, wrapped.
    void fitTitle();
    QFont titleFont(int pixelSize) const;
    QPushButton* makeButton(const QString& id, const QString& caption, const QString& iconPath,
                            std::function<void()> onClick);

    QHBoxLayout* m_navigation;
    QLabel* m_title;
    QHBoxLayout* m_actions;
    QList<MenuItem> m_items;
    ViewMenu* m_menu = nullptr;
};
