// "选择关卡": the launcher's own file chooser for level files. It lists a
// folder through levelFolder (names as bytes, so a name that is not UTF-8 is
// listed and chosen like any other) and answers the chosen file's own bytes.
// Keyboard: Enter opens a folder or chooses a level, Backspace or Alt+Up goes
// to the folder above, Tab moves between the path, the lists and the buttons.
#pragma once

#include <QByteArray>
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class LevelChooser : public QDialog {
    Q_OBJECT

public:
    explicit LevelChooser(QWidget* parent);

    // The two places offered as buttons: the shipped levels and the player's own.
    void setPlaces(const QByteArray& shippedLevels, const QByteArray& ownLevels);

    // Lists folder, with the level named selected chosen, and the focus on
    // the level list. false (the lists empty and the reason shown) when the
    // folder cannot be read.
    bool showFolder(const QByteArray& folder, const QByteArray& selected = QByteArray());

    QByteArray shownFolder() const { return folder; }
    // The selected level's path; empty when no level is selected.
    QByteArray chosenPath() const;

    QLineEdit* pathEdit;
    QPushButton* shippedButton;  // "游戏自带关卡"
    QPushButton* ownButton;      // "我的关卡"
    QListWidget* folderList;     // ".." first unless at "/", then the subfolders
    QListWidget* levelList;
    QLabel* problem;             // why a folder cannot be shown
    QDialogButtonBox* buttons;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goUp();
    void openFolderItem(QListWidgetItem* item);
    void goToTypedPath();

    QByteArray folder;
    QByteArray shippedLevels;
    QByteArray ownLevels;
};
