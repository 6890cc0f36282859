// Levels that come to the launcher from outside: its command line, a later
// launcher that handed its file over, and files dropped on its window. A
// level outside the levels folders may be kept in 我的关卡 (asked for one
// given level, done for dropped ones); the level is then chosen in the form
// and in the tab "关卡".
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QMessageBox;
class TmainForm;

class LevelOpening : public QObject {
    Q_OBJECT

public:
    // levelsFolder: 我的关卡 (bytes, empty when there is no data folder).
    LevelOpening(TmainForm* form, const QByteArray& levelsFolder);

    // The form has chosen (and started) `level`: it is shown in the tab when
    // it lies in a levels folder, else a copy is offered.
    void opened(const QByteArray& level);
    // A later launcher's level (empty: none): chosen and started, as the
    // launcher's own command line does, and the window comes to the front.
    void handedOver(const QByteArray& level);
    // Dropped files: each level kept in 我的关卡 unless it lies in a levels
    // folder; the first is chosen. What could not be kept is reported.
    void dropped(const QList<QByteArray>& files);

    QMessageBox* offer = nullptr;  // the question "keep a copy?" while it is open

private:
    void keepCopy(const QByteArray& level);
    void choose(const QByteArray& level);

    TmainForm* form;
    QByteArray levelsFolder;
};
